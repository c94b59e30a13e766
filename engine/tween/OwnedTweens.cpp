#include "engine/tween/OwnedTweens.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Services.hpp"

namespace glumo {

// Defined with the tween library rather than with Component, so that engine/core never includes
// the folders built on it.
OwnedTweens Component::tweens() const {
    // Builds a new view on each call; it points at this component and so must not be kept beyond
    // it.
    return OwnedTweens(services().tweens, *this);
}

}  // namespace glumo
