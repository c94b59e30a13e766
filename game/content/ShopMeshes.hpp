#pragma once

#include <memory>

#include "engine/render/Mesh.hpp"

namespace glumo::game::content {

// A round two-step podium with a gold rim, standing on its origin, `radius` wide at its foot: the
// shop's display ball turns on it.
[[nodiscard]] std::shared_ptr<const Mesh> PedestalMesh(float radius);

}  // namespace glumo::game::content
