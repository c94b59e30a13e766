/*
 * Builds a turning display ball and switches its colour, hat and skin by catalogue name. `Build`
 * creates a root with the ball, the hats and the skins under it, all made up front, so a change of
 * look only shows or hides objects. `ShowHat` and `ShowSkin` store a checked name and hand over to
 * `Dress`, which works out the whole visible set from both names; `ShowColour` tints the ball
 * directly.
 */
#include "game/scenes/BallPreview.hpp"

#include <memory>
#include <span>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/content/CharacterMeshes.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/shop/SaveKeys.hpp"

namespace glumo::game {

namespace {

constexpr const char* kBallModel = "previewBall";
constexpr const char* kPreviewMaterial = "preview";

// The index of a name in a list of the catalogue; the list's size when it is not there.
std::size_t IndexOf(std::span<const char* const> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return i;
    }
    // One past the last index, so `Dress` matches no object for a name that is not found.
    return names.size();
}

// Accepts null and leaves an object alone that is already in the wanted state.
void Show(GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

BallPreview& BallPreview::Build(Scene& scene, std::string name, GameObject* parent,
                                const glm::vec3& localPosition, float radius) {
    GameObject& root = scene.CreateObject(std::move(name), parent);
    root.transform().localPosition = localPosition;
    auto* preview = root.AddComponent<BallPreview>();
    // White, so the meshes show their own colours; the ball draws with an instance it tints.
    auto material = std::make_shared<Material>(kPreviewMaterial);
    kit::CheckWardrobe(scene, "ball preview");
    GameObject& model =
        kit::MeshObject(scene, kBallModel, &root, content::BallMesh(radius), material, glm::vec3(0.0f));
    preview->ball = model.GetComponent<MeshRenderer>();
    preview->hats = kit::MakeHats(scene, root, radius, radius, material);
    preview->skins = kit::MakeSkins(scene, root, radius, material);
    preview->ShowColour(values::kDefaultColour);
    return *preview;
}

void BallPreview::Update() {
    // World space keeps the turn about the vertical even if the root is tilted; 30 degrees per
    // second over a 0.02 s frame gives 0.6 degrees.
    transform().Rotate({0.0f, degreesPerSecond * time().deltaTime(), 0.0f}, Space::World);
}

void BallPreview::ShowColour(std::string_view colour) {
    const auto tint = ColourTint(colour);
    // An unknown name leaves before `colour_` changes, so `colour_` keeps naming the tint in use.
    if (!tint) return;
    colour_ = colour;
    if (ball != nullptr) ball->material().SetMainColor(*tint);
}

void BallPreview::ShowHat(std::string_view hat) {
    hat_ = IndexOf(Hats(), hat) < Hats().size() ? std::string(hat) : std::string();
    Dress();
}

void BallPreview::ShowSkin(std::string_view skin) {
    skin_ = IndexOf(Skins(), skin) < Skins().size() ? std::string(skin) : std::string();
    Dress();
}

void BallPreview::ShowSaved() {
    ShowColour(store().GetString(keys::kRenk));
    ShowHat(store().GetString(keys::kHat));
    ShowSkin(store().GetString(keys::kSkin));
}

void BallPreview::Dress() {
    const std::size_t hat = IndexOf(Hats(), hat_);
    const std::size_t skin = IndexOf(Skins(), skin_);
    const bool skinned = skin < skins.size();
    if (ball != nullptr) ball->SetEnabled(!skinned);
    // Plain hats fit the bare ball only; under a skin that skin's own hat list is used instead.
    for (std::size_t i = 0; i < hats.size(); ++i) Show(hats[i], !skinned && i == hat);
    for (std::size_t s = 0; s < skins.size(); ++s) {
        Show(skins[s].skin, s == skin);
        for (std::size_t i = 0; i < skins[s].hats.size(); ++i) Show(skins[s].hats[i], s == skin && i == hat);
    }
}

}  // namespace glumo::game
