// The shop's item panels as laid out: every hat and skin row shows a picture of its item (several
// shapes in its own colours, not a dot), and no price tag covers a colour swatch or a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/common/SceneNames.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/scenes/shop/ShopItemRows.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/scenes/shop/ShopWidgets.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo::game {
namespace {

// The name is kept beside the bounds only so that a failed overlap check can say which tag covers
// which item.
struct Box {
    std::string name;
    Rect rect;
};

// Takes the smallest and largest x and y over the world corners, so the corner order does not
// matter: corners from (10, 20) to (110, 50) give min (10, 20) and size (100, 30). The object must
// have a RectTransform, as the pointer is used unchecked.
Rect BoundsOf(const GameObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
    glm::vec2 low(corners[0]);
    glm::vec2 high(corners[0]);
    for (const auto& c : corners) {
        low = glm::min(low, glm::vec2(c));
        high = glm::max(high, glm::vec2(c));
    }
    return {low, high - low};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: x from 0 to 10
// beside x from 10 to 20 gives false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// The walk starts at the object itself, so an object counts as under itself.
bool Under(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* up = &object; up != nullptr; up = up->parent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

struct ShopRowsTest : ::testing::Test, testing::RunSceneFixture {};

TEST_F(ShopRowsTest, RowsShowPicturesAndNoPriceTagCoversASwatchOrAPicture) {
    WriteFirstStartDefaults();
    ASSERT_TRUE(engine.scenes().LoadNow(kShopScene));
    Step();
    for (const char* panel : {shopnames::kColorPanel, shopnames::kHatpanel, shopnames::kSkinspanel}) {
        SCOPED_TRACE(panel);
        GameObject& shown = Object(panel);
        shown.SetActive(true);
        // The panel has just been switched on, so the layout is run before any corners are read.
        engine.ui().Layout();
        std::vector<Box> tags;
        std::vector<Box> covered;  // swatches and pictures
        for (GameObject* object : engine.scene().objects()) {
            // The list spans the whole scene, hence the filter to visible objects of this panel.
            if (!object->activeInHierarchy() || !Under(*object, shown)) continue;
            if (object->FindChild(shopui::kTagText) != nullptr)
                tags.push_back({object->name(), BoundsOf(*object)});
            if (object->name() == shopui::kRowPicture) {
                int shapes = 0;
                // Only direct children with an Image count; an Image on the picture object itself
                // does not.
                for (const Transform* child : object->transform().children())
                    shapes += child->gameObject().GetComponent<Image>() != nullptr ? 1 : 0;
                EXPECT_GE(shapes, 1) << object->parent()->name() << " has no picture";
                // The two rows for wearing nothing may show a single shape.
                if (object->parent()->name() != shopnames::kNoneHattiklandi &&
                    object->parent()->name() != shopnames::kNoneSkin) {
                    EXPECT_GE(shapes, 2) << object->parent()->name() << " shows a dot, not a picture";
                }
                // Pictures share one object name, so the row's name identifies them.
                covered.push_back({object->parent()->name() + " picture", BoundsOf(*object)});
            }
            for (const ColourItem& colour : Colours()) {
                if (object->name() == colour.name) covered.push_back({object->name(), BoundsOf(*object)});
            }
        }
        // Without these two checks, a panel where nothing was found would pass the overlap loops
        // unchecked.
        EXPECT_FALSE(tags.empty());
        EXPECT_FALSE(covered.empty());
        for (const Box& tag : tags) {
            for (const Box& item : covered) {
                EXPECT_FALSE(Overlap(tag.rect, item.rect)) << tag.name << " covers " << item.name;
            }
        }
        shown.SetActive(false);
        Step();
    }
}

}  // namespace
}  // namespace glumo::game
