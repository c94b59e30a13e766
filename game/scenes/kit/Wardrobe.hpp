#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/content/CharacterMeshes.hpp"

namespace glumo {
class GameObject;
class Material;
class Scene;
}  // namespace glumo

namespace glumo::game::kit {

// What the ball wears, the same in every scene that shows it: the look of each shop hat and skin
// (in the shop's order, SaveKeys.hpp) and how they sit on the ball.

// The look of the shop's hat or skin at that index; a straw hat or a pumpkin past the end.
[[nodiscard]] content::HatStyle HatStyleAt(std::size_t index);
[[nodiscard]] content::SkinStyle SkinStyleAt(std::size_t index);
// How far the skin at that index reaches above the ball's centre, as a share of the ball's radius.
[[nodiscard]] float SkinTopAt(std::size_t index);

// One skin object with the hats fitted on top of it, in the shop's hat order.
struct DressedSkin {
    GameObject* skin = nullptr;
    std::vector<GameObject*> hats;
};

// One hidden hat object per shop hat, named after it, under `head`, for a head of `headRadius`
// whose top is `top` above head's origin.
std::vector<GameObject*> MakeHats(Scene& scene, GameObject& head, float top, float headRadius,
                                  const std::shared_ptr<Material>& material);
// One hidden skin object per shop skin, named after it, under `ball` (of `ballRadius`), glossy,
// each carrying its own hidden fitted hats drawn with `material`.
std::vector<DressedSkin> MakeSkins(Scene& scene, GameObject& ball, float ballRadius,
                                   const std::shared_ptr<Material>& material);
// False, with an error line naming the scene, when the catalogue has items the tables above do not
// dress.
bool CheckWardrobe(Scene& scene, const char* who);

}  // namespace glumo::game::kit
