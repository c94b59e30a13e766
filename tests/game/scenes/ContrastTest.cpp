// Text anyone can read: every text of the three scenes that sits on a plate (a panel, a button, a
// translucent strip over the world) against that plate at 4.5:1 at least, 3:1 for large text, as
// WCAG 2 measures contrast. The plates are read from the scenes as drawn: each text with every
// screen around it shown, the images drawn before it under its middle laid over one another.
// Where a plate lets the world through, the world counts as white and as black, whichever is
// worse, since a theme's snow or heaven can stand behind any of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/common/SceneNames.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo::game {
namespace {

// Large text, for which 3:1 is enough: WCAG's 18 points, at the three canvas units a point the
// 1080-unit-wide canvas has on a phone of 360 points across.
constexpr int kLargeFont = 72;

double Channel(float c) {
    const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Luminance(glm::vec3 c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
double Ratio(glm::vec3 a, glm::vec3 b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
glm::vec3 Over(glm::vec4 top, glm::vec3 below) {
    return glm::vec3(top) * top.a + below * (1.0f - top.a);
}

struct Finding {
    std::string scene;
    std::string text;
    double ratio = 0.0;
    double needed = 0.0;
};

struct ContrastTest : ::testing::Test, testing::RunSceneFixture {
    // Every object under a canvas, with its own active flag as built.
    std::vector<std::pair<GameObject*, bool>> widgets;

    void Remember() {
        widgets.clear();
        for (GameObject* object : engine.scene().objects()) {
            if (object->GetComponent<RectTransform>() != nullptr)
                widgets.emplace_back(object, object->activeSelf());
        }
    }
    void Restore() {
        for (auto& [object, active] : widgets) object->SetActive(active);
    }

    // The text shown with its screens (every object above it), measured against what lies under it.
    void Measure(const std::string& scene, Text& text, std::vector<Finding>& findings, int& plated) {
        Restore();
        for (GameObject* up = &text.gameObject(); up != nullptr; up = up->parent()) up->SetActive(true);
        engine.ui().Layout();
        const auto& list = engine.ui().drawList();
        const auto self = std::find(list.begin(), list.end(), &text);
        if (self == list.end() || text.text.empty()) return;
        const auto corners = text.rectTransform()->WorldCorners();
        const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        std::vector<glm::vec4> plates;
        for (auto it = list.begin(); it != self; ++it) {
            const auto* image = dynamic_cast<const Image*>(*it);
            if (image == nullptr || image->color.a <= 0.0f) continue;
            if (image->rectTransform()->ContainsWorldPoint(middle)) plates.push_back(image->color);
        }
        if (plates.empty()) return;  // over the world alone: no plate to hold it to
        ++plated;
        double worst = 1e9;
        for (const glm::vec3 world : {glm::vec3(1.0f), glm::vec3(0.0f)}) {
            glm::vec3 under = world;
            for (const glm::vec4& plate : plates) under = Over(plate, under);
            worst = std::min(worst, Ratio(Over(text.color, under), under));
        }
        const double needed = text.fontSize >= kLargeFont ? 3.0 : 4.5;
        if (worst < needed)
            findings.push_back({scene, text.gameObject().name() + " \"" + text.text + "\"", worst, needed});
    }
};

TEST_F(ContrastTest, EveryTextOnAPlateStandsOutFromIt) {
    WriteFirstStartDefaults();
    std::vector<Finding> findings;
    for (const char* scene : {kMenuScene, kRunScene, kShopScene}) {
        ASSERT_TRUE(engine.scenes().LoadNow(scene));
        Step();
        Remember();
        std::vector<Text*> texts;
        for (GameObject* object : engine.scene().objects()) {
            if (Text* text = object->GetComponent<Text>()) texts.push_back(text);
        }
        int plated = 0;
        for (Text* text : texts) Measure(scene, *text, findings, plated);
        Restore();
        EXPECT_GT(plated, 5) << scene << ": the texts on plates were not found";
    }
    for (const Finding& f : findings) {
        ADD_FAILURE() << f.scene << ": " << f.text << " stands at " << f.ratio << ":1 against its plate; "
                      << f.needed << ":1 is needed";
    }
}

}  // namespace
}  // namespace glumo::game
