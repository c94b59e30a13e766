/*
 * Turns positions in the shop's catalogue into meshes and builds the hidden skin and hat objects
 * that hang under the ball. MakeSkins makes one object per skin and calls MakeHats for each, so
 * every skin carries its own full set of hats at its own height. The lookups take the catalogue's
 * index and fall back past the end of their tables, and CheckWardrobe reports the count mismatch
 * those fallbacks would otherwise hide.
 */
#include "game/scenes/kit/Wardrobe.hpp"

#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/log/Log.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/scenes/kit/SceneKit.hpp"

namespace glumo::game::kit {

namespace {

using content::HatStyle;
using content::SkinStyle;

// The look of each hat and skin, in the shop's order.
constexpr std::array<HatStyle, 7> kHatStyles{HatStyle::Halo,         HatStyle::Flower, HatStyle::Wizard,
                                             HatStyle::Santa,        HatStyle::Straw,  HatStyle::Cowboy,
                                             HatStyle::StrawWithBand};
constexpr std::array<SkinStyle, 3> kSkinStyles{SkinStyle::Pumpkin, SkinStyle::Orange, SkinStyle::Baseball};
// How far each skin reaches above the ball's centre, as a share of the ball's radius.
constexpr std::array<float, 3> kSkinTops{0.92f, 1.04f, 1.03f};
// A hat sits a little into the head it is on.
constexpr float kHatSink = 0.12f;

}  // namespace

HatStyle HatStyleAt(std::size_t index) {
    return index < kHatStyles.size() ? kHatStyles[index] : HatStyle::Straw;
}

SkinStyle SkinStyleAt(std::size_t index) {
    return index < kSkinStyles.size() ? kSkinStyles[index] : SkinStyle::Pumpkin;
}

float SkinTopAt(std::size_t index) {
    return index < kSkinTops.size() ? kSkinTops[index] : 1.0f;
}

std::vector<GameObject*> MakeHats(Scene& scene, GameObject& head, float top, float headRadius,
                                  const std::shared_ptr<Material>& material) {
    std::vector<GameObject*> hats;
    const auto catalogue = game::Hats();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // The hat's origin drops by 0.12 of the head's radius: with top and headRadius both 0.46
        // it lands at 0.46 - 0.0552 = 0.4048 above the head's origin.
        GameObject& hat = MeshObject(scene, catalogue[i], &head, content::HatMesh(HatStyleAt(i), headRadius),
                                     material, {0.0f, top - kHatSink * headRadius, 0.0f});
        hat.SetActive(false);
        hats.push_back(&hat);
    }
    return hats;
}

std::vector<DressedSkin> MakeSkins(Scene& scene, GameObject& ball, float ballRadius,
                                   const std::shared_ptr<Material>& material) {
    std::vector<DressedSkin> dressed;
    const auto skins = game::Skins();
    const auto glossy = content::SkinMaterial();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        GameObject& skin = MeshObject(scene, skins[i], &ball, content::SkinMesh(SkinStyleAt(i), ballRadius),
                                      glossy, glm::vec3(0.0f));
        skin.SetActive(false);
        const float top = SkinTopAt(i) * ballRadius;
        // The skin's top serves as both the height and the head radius, so hats are sized to the
        // skin as well as set on it: skin 1 on a ball of radius 0.5 gives 0.52 for both.
        dressed.push_back({&skin, MakeHats(scene, skin, top, top, material)});
    }
    return dressed;
}

bool CheckWardrobe(Scene& scene, const char* who) {
    // Only the counts are compared, in either direction, so the order of the tables has to be kept
    // in step with the catalogue by hand.
    if (game::Hats().size() == kHatStyles.size() && game::Skins().size() == kSkinStyles.size()) return true;
    scene.services().log.Error("{}: the shop has {} hats and {} skins, the scene dresses {} and {}", who,
                               game::Hats().size(), game::Skins().size(), kHatStyles.size(),
                               kSkinStyles.size());
    return false;
}

}  // namespace glumo::game::kit
