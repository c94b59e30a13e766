#pragma once

#include <nlohmann/json.hpp>

namespace glumo {
class Scene;
}

namespace glumo::app {

// The public fields of the run's and the shop's key components, by class name, for the state dump.
// References to objects and components appear as the referenced object's name (null when unset).
nlohmann::json DumpComponents(const Scene& scene);

}  // namespace glumo::app
