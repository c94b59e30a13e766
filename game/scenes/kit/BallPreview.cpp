/*
 * Shows a turning ball dressed by catalogue name and, when given a widget and a camera, keeps it
 * standing over that widget. `Build` makes the ball, hats and skins once; later changes of look
 * only tint the ball or show and hide objects. `ShowHat` and `ShowSkin` store a checked name, then
 * `Dress` derives everything visible from the two names together. `LateUpdate` turns the widget's
 * window rectangle into a world position and scale, using the radius kept by `Build`.
 */
#include "game/scenes/kit/BallPreview.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <memory>
#include <span>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/content/CharacterMeshes.hpp"
#include "game/scenes/kit/SceneKit.hpp"

namespace glumo::game {

namespace {

constexpr const char* kBallModel = "previewBall";
constexpr const char* kPreviewMaterial = "preview";

// The index of a name in a list of the catalogue; the list's size when it is not there.
std::size_t IndexOf(std::span<const char* const> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return i;
    }
    // One past the last index, so it doubles as "not found" for the checks in `ShowHat`,
    // `ShowSkin` and `Dress`.
    return names.size();
}

void Show(GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

BallPreview& BallPreview::Build(Scene& scene, std::string name, GameObject* parent,
                                const glm::vec3& localPosition, float radius) {
    GameObject& root = scene.CreateObject(std::move(name), parent);
    root.transform().localPosition = localPosition;
    auto* preview = root.AddComponent<BallPreview>();
    // `LateUpdate` divides by this to turn a wanted diameter into a scale, so the radius must be
    // above zero.
    preview->radius_ = radius;
    // White, so the hats show their own colours; the ball draws with an instance it tints.
    auto material = std::make_shared<Material>(kPreviewMaterial);
    kit::CheckWardrobe(scene, "ball preview");
    GameObject& model = kit::MeshObject(scene, kBallModel, &root, content::BallMesh(radius),
                                        content::BallMaterial(), glm::vec3(0.0f));
    preview->ball = model.GetComponent<MeshRenderer>();
    preview->hats = kit::MakeHats(scene, root, radius, radius, material);
    preview->skins = kit::MakeSkins(scene, root, radius, material);
    preview->ShowColour(values::kDefaultColour);
    return *preview;
}

void BallPreview::Update() {
    // World space keeps the axis vertical whatever the root's own rotation; at 30 degrees per
    // second a full turn takes 12 seconds.
    transform().Rotate({0.0f, degreesPerSecond * time().deltaTime(), 0.0f}, Space::World);
}

void BallPreview::LateUpdate() {
    if (spot == nullptr || view == nullptr) return;
    const glm::vec2 screen = ui().screenSize();
    const auto corners = spot->WorldCorners();  // window pixels, y up
    // Two opposite corners are enough for the rectangle; taking the minimum and maximum makes
    // their order irrelevant.
    const glm::vec2 low = glm::min(glm::vec2(corners[0]), glm::vec2(corners[2]));
    const glm::vec2 high = glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]));
    const float side = std::min(high.x - low.x, high.y - low.y);
    // The lift is a share of the smaller side: with a side of 480 pixels, a `spotLift` of 0.1
    // raises the centre by 48 pixels.
    const glm::vec2 middle = (low + high) * 0.5f + glm::vec2(0.0f, spotLift * side);
    // Guards the divisions by the screen size below and a scale of zero; written as a negation, it
    // also rejects NaN. The ball then keeps its last place.
    if (!(screen.x > 0.0f && screen.y > 0.0f && side > 0.0f)) return;

    // The point `depth` in front of the camera that the spot's middle shows, and the world size
    // that spans the wanted share of the spot there.
    const float tanHalf = std::tan(glm::radians(view->fieldOfView) * 0.5f);
    // Maps window pixels to -1..1 on each axis: in a window 1080 wide, x = 540 gives 0 and x = 810
    // gives 0.5.
    const glm::vec2 ndc = middle / screen * 2.0f - 1.0f;
    const Transform& eye = view->transform();
    // At `depth` the view reaches `tanHalf * depth` up and down from its centre, and that times
    // the aspect ratio to each side, so only the sideways term carries `screen.x / screen.y`.
    const glm::vec3 at = eye.position() + eye.forward() * depth +
                         eye.right() * (ndc.x * tanHalf * depth * screen.x / screen.y) +
                         eye.up() * (ndc.y * tanHalf * depth);
    // The wanted share of the window's height times the view's full height at `depth`. A side of
    // 480 in a window 1920 high with a share of 0.5 gives 0.125; a 60 degree view at depth 8 is
    // about 9.24 high, so the diameter is about 1.15.
    const float diameter = spotShare * side / screen.y * 2.0f * tanHalf * depth;
    transform().localPosition = at;
    transform().localScale = glm::vec3(diameter / (2.0f * radius_));
}

void BallPreview::ShowColour(std::string_view colour) {
    const auto tint = ColourTint(colour);
    // Leaves `colour_` and the tint together as they were when the name is unknown.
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
    // A saved colour that is not in the catalogue keeps the present tint, whereas an unknown hat
    // or skin is taken off.
    ShowColour(store().Get(keys::kRenk));
    ShowHat(store().Get(keys::kHat));
    ShowSkin(store().Get(keys::kSkin));
}

void BallPreview::Dress() {
    const std::size_t hat = IndexOf(Hats(), hat_);
    const std::size_t skin = IndexOf(Skins(), skin_);
    const bool skinned = skin < skins.size();
    // Only the renderer is switched off, so the ball's object stays active under a skin.
    if (ball != nullptr) ball->SetEnabled(!skinned);
    for (std::size_t i = 0; i < hats.size(); ++i) Show(hats[i], !skinned && i == hat);
    for (std::size_t s = 0; s < skins.size(); ++s) {
        // With skin 1 and hat 2, just `skins[1].skin` and `skins[1].hats[2]` are shown. With no
        // skin worn, `skin` matches no index and all of these are hidden.
        Show(skins[s].skin, s == skin);
        for (std::size_t i = 0; i < skins[s].hats.size(); ++i) Show(skins[s].hats[i], s == skin && i == hat);
    }
}

}  // namespace glumo::game
