// The display ball of the menus and the shop: it wears what it is told to as a run does (a skin
// covers the ball and takes the hat in its own fitting), ignores names it does not know, dresses
// from the save, and turns slowly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/scenes/kit/BallPreview.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

struct BallPreviewTest : ::testing::Test, testing::EngineFixture {
    BallPreview* preview = nullptr;

    void SetUp() override {
        Build([this](Scene& scene) {
            preview = &BallPreview::Build(scene, "preview", nullptr, {0, 0, 5}, 1.0f);
        });
    }
    // The names of the shown hats and skins, plain ones first, fitted ones as "skin/hat".
    std::string Worn() const {
        std::string worn;
        for (GameObject* hat : preview->hats)
            if (hat->activeSelf()) worn += hat->name() + " ";
        for (const auto& skin : preview->skins) {
            if (!skin.skin->activeSelf()) continue;
            worn += skin.skin->name() + " ";
            for (GameObject* hat : skin.hats)
                if (hat->activeSelf()) worn += skin.skin->name() + "/" + hat->name() + " ";
        }
        return worn;
    }
};

TEST_F(BallPreviewTest, WearsAsARunDoes) {
    struct Case {
        const char* hat;
        const char* skin;
        const char* worn;
        bool ballShown;
    };
    const Case cases[] = {
        {"none", "", "", true},
        {"kovboy", "", "kovboy ", true},
        {"lufi", "orange", "orange orange/lufi ", false},
        {"none", "baseball", "baseball ", false},
        {"nohat", "pumpkin", "pumpkin ", false},
        {"angel", "plaid", "angel ", true},
    };
    for (const Case& c : cases) {
        preview->ShowHat(c.hat);
        preview->ShowSkin(c.skin);
        EXPECT_EQ(Worn(), c.worn) << c.hat << " + " << c.skin;
        EXPECT_EQ(preview->ball->enabled(), c.ballShown) << c.hat << " + " << c.skin;
    }
}

TEST_F(BallPreviewTest, TintsByColourNameAndKeepsTheTintForAnUnknownName) {
    preview->ShowColour("mor4");
    EXPECT_EQ(preview->ball->material().color(), *ColourTint("mor4"));
    preview->ShowColour("plaid");
    EXPECT_EQ(preview->ball->material().color(), *ColourTint("mor4"));
    EXPECT_EQ(preview->colour(), "mor4");
}

TEST_F(BallPreviewTest, DressesFromTheSave) {
    store->Set(keys::kRenk, "sari2");
    store->Set(keys::kHat, "noel");
    store->Set(keys::kSkin, "pumpkin");
    preview->ShowSaved();
    EXPECT_EQ(preview->ball->material().color(), *ColourTint("sari2"));
    EXPECT_EQ(Worn(), "pumpkin pumpkin/noel ");
}

TEST_F(BallPreviewTest, TurnsSlowlyAboutTheVerticalAxis) {
    RunFor(1.0);
    const glm::vec3 forward = preview->transform().forward();
    const float degrees = glm::degrees(std::atan2(forward.x, forward.z));
    EXPECT_NEAR(degrees, BallPreview::kDefaultDegreesPerSecond, 1.0f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace glumo::game
