// The game-over screen as a window draws it: at 1280 x 720 every button of the panel is in the
// picture in its own colour, with nothing drawn over it (the banner included); standing and lying,
// the title, set in the real font at its drawn size, keeps clear of the close X. Needs a display
// (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "platform/gles/GlCalls.hpp"
#include "platform/gles/TextAtlas.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"

namespace glumo {
namespace {

namespace names = game::names;

TEST(GameOverWindowTest, AtLandscapeEveryButtonOfTheGameOverPanelIsInThePictureAndUncovered) {
    if (!testing::HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    Log log(Log::Options{.toStderr = false, .filePath = {}, .capture = true});
    auto store = SettingsStore::InMemory(log);
    game::WriteFirstStartDefaults(*store);
    SdlPlatform platform(log);
    ASSERT_TRUE(platform.Open(kWidth, kHeight));
    auto engine = std::make_unique<Engine>(platform.clock(), log, *store, 1);
    game::RegisterScenes(engine->scenes());
    ASSERT_TRUE(engine->scenes().LoadNow(game::kRunScene));
    // Unsteered, the ball meets the barrier that spans every lane within a few seconds.
    GameObject* screen = engine->scene().FindIncludingInactive(names::kBittiscreen);
    ASSERT_NE(screen, nullptr);
    for (int frame = 0; frame < 60 * 20 && !screen->activeInHierarchy(); ++frame)
        platform.RunFrames(*engine, 1);
    ASSERT_TRUE(screen->activeInHierarchy()) << "no game over within 20 seconds";
    platform.RunFrames(*engine, 3);
    const Picture picture = platform.Capture().value();
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);

    for (const char* name : {names::kRespawnad, names::kResapwncoin, names::kTekrar, names::kBacktomenuobejct,
                             names::kXbtnobject}) {
        SCOPED_TRACE(name);
        GameObject* object = engine->scene().FindIncludingInactive(name);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy());
        const auto corners = object->GetComponent<RectTransform>()->WorldCorners();
        const glm::vec2 low(corners[0]);
        const glm::vec2 high(corners[2]);
        EXPECT_GE(low.x, 0.0f);
        EXPECT_GE(low.y, 0.0f);
        EXPECT_LE(high.x, static_cast<float>(kWidth));
        EXPECT_LE(high.y, static_cast<float>(kHeight));
        // Near both ends of the middle row and near the bottom edge, clear of the caption and the
        // rounded corners, the picture shows the button's own face.
        const glm::vec4 face = object->GetComponent<Image>()->color * object->GetComponent<Button>()->tint();
        for (const glm::vec2 at : {glm::vec2(0.08f, 0.5f), glm::vec2(0.92f, 0.5f), glm::vec2(0.5f, 0.08f)}) {
            const glm::vec2 point = low + (high - low) * at;
            const int x = static_cast<int>(point.x);
            const int y = kHeight - 1 - static_cast<int>(point.y);  // the picture's rows go down
            const glm::u8vec4 drawn = picture.At(x, y);
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(drawn[c] / 255.0f, face[c], 0.06f) << "channel " << c << " at " << x << ", " << y;
            }
        }
    }
    engine.reset();
}

// A widget's rectangle in window pixels.
struct PixelRect {
    glm::vec2 low{0.0f};
    glm::vec2 high{0.0f};
};

PixelRect RectOf(const GameObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
    PixelRect r{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const glm::vec3& c : corners) {
        r.low = glm::min(r.low, glm::vec2(c));
        r.high = glm::max(r.high, glm::vec2(c));
    }
    return r;
}

struct Window {
    int width, height;
};

class GameOverTitleTest : public ::testing::TestWithParam<Window> {};

TEST_P(GameOverTitleTest, TheTitleAsDrawnKeepsClearOfTheCloseX) {
    if (!testing::HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
    const Window window = GetParam();
    Log log(Log::Options{.toStderr = false, .filePath = {}, .capture = true});
    auto store = SettingsStore::InMemory(log);
    game::WriteFirstStartDefaults(*store);
    SdlPlatform platform(log);
    ASSERT_TRUE(platform.Open(window.width, window.height));
    auto engine = std::make_unique<Engine>(platform.clock(), log, *store, 1);
    game::RegisterScenes(engine->scenes());
    ASSERT_TRUE(engine->scenes().LoadNow(game::kRunScene));
    GameObject* screen = engine->scene().FindIncludingInactive(names::kBittiscreen);
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    platform.RunFrames(*engine, 2);

    GameObject* title = engine->scene().FindIncludingInactive(names::kGameOverTitle);
    GameObject* close = engine->scene().FindIncludingInactive(names::kXbtnobject);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(title->activeInHierarchy());
    ASSERT_TRUE(close->activeInHierarchy());
    const PixelRect box = RectOf(*title);
    const PixelRect x = RectOf(*close);
    const float gap = 4.0f;
    EXPECT_TRUE(box.high.x + gap <= x.low.x || box.low.x >= x.high.x + gap || box.high.y + gap <= x.low.y ||
                box.low.y >= x.high.y + gap)
        << "the title's box " << box.low.x << ".." << box.high.x << " meets the X at " << x.low.x;

    // The title is set on one line within its box: its words, shaped in the real font at the size
    // they are drawn, are no wider than the box, so none of them reaches the X.
    const Text& text = *title->GetComponent<Text>();
    const float pixelsPerUnit = std::abs(title->transform().lossyScale().y);
    const int pixelSize = TextAtlas::ClampSize(static_cast<float>(text.fontSize) * pixelsPerUnit);
    GlCalls calls;
    TextAtlas atlas(log, calls);
    ASSERT_TRUE(atlas.available());
    const auto run = atlas.GetRun(text.text, pixelSize, text.bold, 0, TextAtlas::Align::Center);
    ASSERT_TRUE(run.has_value());
    const float lineHeight = atlas.Metrics(pixelSize, text.bold).height;
    EXPECT_LT(run->extent.y, lineHeight * 1.5f) << "one line";
    EXPECT_LE(run->extent.x, box.high.x - box.low.x) << "the title is wider than its box";
    EXPECT_LE(run->extent.y, box.high.y - box.low.y);
    engine.reset();
}

INSTANTIATE_TEST_SUITE_P(StandingAndLying, GameOverTitleTest,
                         ::testing::Values(Window{540, 960}, Window{960, 540}, Window{1080, 1920}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace glumo
