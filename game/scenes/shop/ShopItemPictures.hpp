#pragma once

#include "game/content/CharacterMeshes.hpp"

namespace glumo {
class GameObject;
class Scene;
}  // namespace glumo

namespace glumo::game::shopui {

// Small pictures of the shop's hats and skins for their rows, drawn by the UI's own shapes in the
// colours the item's mesh is made of, filling a square `box` (its middle the picture's middle).
// None of their shapes takes a touch.
void HatPicture(Scene& scene, GameObject& box, float side, content::HatStyle style);
void SkinPicture(Scene& scene, GameObject& box, float side, content::SkinStyle style);
// The "nothing" row's picture: an empty ring.
void NothingPicture(Scene& scene, GameObject& box, float side);

}  // namespace glumo::game::shopui
