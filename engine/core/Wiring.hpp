#pragma once

#include <string_view>
#include <vector>

namespace glumo {

class Component;

// Logs, as an error in the one format every wiring report shares, that the scene left the named
// references of `component` unset and what the component does without them:
//     KAMERA on "Main Camera": the scene left kure unset; no ball to follow
// `missing` names what is unset, fields as the component spells them (MissingRequired's answer
// fits as it is); with none missing it logs nothing. The component must be on an object.
void ReportUnwired(const Component& component, const std::vector<std::string_view>& missing,
                   std::string_view consequence);

}  // namespace glumo
