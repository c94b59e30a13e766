#include "game/presentation/skyboxharaket.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderWorld.hpp"

namespace glumo::game {

void skyboxharaket::Update() {
    const auto& sky = render().settings().skybox;
    if (sky == nullptr) return;  // a camera without a sky has nothing to turn
    sky->SetFloat(RenderSettings::kSkyRotation,
                  static_cast<float>(time().time() * static_cast<double>(skyspeed)));
}

}  // namespace glumo::game
