// Wiring reports: one line naming the component's type, its object, the references the scene left
// unset and what the component does without them; nothing when nothing is missing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Wiring.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

class Follower : public Component {};

template <class T>
class Holder : public Component {};

struct WiringTest : ::testing::Test, testing::EngineFixture {
    void TearDown() override { engine.Shutdown(); }
};

TEST_F(WiringTest, OneLineNamesTypeObjectWhatIsMissingAndWhatFollows) {
    Follower* follower = nullptr;
    Holder<int>* holder = nullptr;
    Build([&](Scene& scene) {
        follower = scene.CreateObject("Main Camera").AddComponent<Follower>();
        holder = scene.CreateObject("yol").AddComponent<Holder<int>>();
    });
    struct Case {
        const Component* component;
        std::vector<std::string_view> missing;
        const char* consequence;
        const char* line;  // empty: no line at all
    };
    const Case cases[] = {
        {follower,
         {"kure"},
         "no ball to follow",
         "Follower on \"Main Camera\": the scene left kure unset; no ball to follow"},
        {holder,
         {"k", "k.musicCheck"},
         "deaths and continues are off",
         "Holder<int> on \"yol\": the scene left k, k.musicCheck unset; deaths and continues are off"},
        {follower, {}, "nothing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log.Clear();
        ReportUnwired(*c.component, c.missing, c.consequence);
        const auto lines = log.lines();
        if (std::string_view(c.line).empty()) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(lines[0].text, c.line);
    }
}

}  // namespace
}  // namespace glumo
