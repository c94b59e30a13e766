/*
 * Builds the error line for a component's unset references, joining its run-time class name, its
 * object's name and the missing fields.
 */
#include "engine/core/Wiring.hpp"

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace glumo {

namespace {

// The class name of the component's own type, without its namespaces ("KAMERA").
std::string TypeNameOf(const Component& component) {
    // typeid on the reference yields the derived class, since Component has virtual functions.
    std::string name = typeid(component).name();
#if __has_include(<cxxabi.h>)
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter. If it fails, the raw name
    // stays.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled != nullptr) name = demangled.get();
#endif
    // Only the qualifiers before any template arguments go.
    const std::size_t end = name.find('<');
    // Searching back from the first '<' turns a::B<c::D> into B<c::D>; without one, the whole name
    // is searched.
    const std::size_t cut = name.rfind("::", end);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace

void ReportUnwired(const Component& component, const std::vector<std::string_view>& missing,
                   std::string_view consequence) {
    if (missing.empty()) return;
    component.log().Error("{} on \"{}\": the scene left {} unset; {}", TypeNameOf(component),
                          component.gameObject().name(), JoinNames(missing), consequence);
}

}  // namespace glumo
