// The share notice answers the menu's share button: at every window shape it covers none of the
// menu's buttons (the share button and its row included) and stays clear of the store's notice.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/common/SaveKeys.hpp"
#include "platform/gles/OverlayLayout.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

struct ShareNoticeTest : ::testing::Test, testing::MenuSceneFixture {};

TEST_F(ShareNoticeTest, TheNoticeCoversNoButtonOfTheMenuAtAnyShape) {
    WriteFirstStartDefaults();
    game::WriteFirstStartMarker(*store);
    store->Set(game::keys::kMustVote, game::values::kIki);
    LoadMenu();
    for (const glm::vec2 screen : {glm::vec2(540, 960), glm::vec2(960, 540), glm::vec2(1080, 2400),
                                   glm::vec2(1920, 1080), glm::vec2(800, 800)}) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        engine.ui().SetScreenSize(screen);
        RunFor(0.5);  // the groups settle into the shape's layout
        engine.ui().Layout();
        const Rect notice = OverlayLayout::Notice(screen);
        EXPECT_GE(notice.min.y, 0.0f);
        EXPECT_LE(notice.max().y, screen.y);
        EXPECT_FALSE(Overlap(notice, OverlayLayout::StoreNotice(screen))) << "the two notices overlap";
        int buttons = 0;
        for (GameObject* object : engine.scene().objects()) {
            const Button* button = object->GetComponent<Button>();
            if (button == nullptr || !object->activeInHierarchy()) continue;
            const auto corners = object->GetComponent<RectTransform>()->WorldCorners();
            const glm::vec2 low = glm::min(glm::vec2(corners[0]), glm::vec2(corners[2]));
            const glm::vec2 high = glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]));
            ++buttons;
            EXPECT_FALSE(Overlap(notice, Rect{low, high - low}))
                << object->name() << " lies under the notice";
        }
        EXPECT_GE(buttons, 8) << "play, shop, sound, share, community, rate and the two corners";
    }
}

}  // namespace
}  // namespace glumo
