// The community and rating buttons open their addresses through the web opener, and the push
// handlers write one line per event without the token or the message's contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/SimulatedPushClient.hpp"
#include "game/services/Bildirim.hpp"
#include "game/services/discord.hpp"
#include "game/services/starVote.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

// Puts both link buttons in one scene and swaps the web opener for a recorder, so the tests read
// the requested addresses from a list.
struct LinksTest : ::testing::Test, testing::EngineFixture {
    std::vector<std::string> opened;
    discord* community = nullptr;
    starVote* rating = nullptr;

    void SetUp() override {
        // The recorder captures the fixture and appends each address in order, so a repeated call
        // shows up as an extra entry. Returning true reports the address as opened.
        engine.sdk().web().SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Build([this](Scene& scene) {
            community = scene.CreateObject("discord").AddComponent<discord>();
            rating = scene.CreateObject("starVote").AddComponent<starVote>();
        });
        Step();
    }
};

TEST_F(LinksTest, EachButtonOpensItsAddressOnce) {
    community->discordac();
    // Comparing the whole list checks the count as well as the address: two opens would give two
    // entries and fail.
    EXPECT_EQ(opened, std::vector<std::string>{"https://glumo.example/community"});
    // Without this the community address would still be in front of the store address and the next
    // comparison would fail.
    opened.clear();
    rating->starvoid();
    EXPECT_EQ(opened, std::vector<std::string>{"https://glumo.example/store"});
}

struct BildirimTest : ::testing::Test, testing::EngineFixture {
    void SetUp() override {
        // A scene without the component, for the test that leaves the first scene.
        engine.scenes().Register("Other", [](Scene& scene) { scene.CreateObject("Other"); });
        Build([](Scene& scene) { scene.CreateObject("Bildirim").AddComponent<Bildirim>(); });
        Step();  // Start: subscribed
    }
    SimulatedPushClient& push() { return *engine.sdk().simulatedPush(); }
};

TEST_F(BildirimTest, AMessageLogsOneLineWithItsSenderAndNothingOfItsContents) {
    push().ReceiveMessage({"/topics/news", "free gems inside"});
    Step();
    EXPECT_EQ(log.Count("Received a new message from: /topics/news"), 1u);
    // The shorter text also matches the line counted above, so a total of one rules out a second
    // message line with another sender.
    EXPECT_EQ(log.Count("Received a new message"), 1u);
    EXPECT_EQ(log.Count("free gems inside"), 0u);
}

TEST_F(BildirimTest, ATokenLogsOneLineWithoutTheTokenValue) {
    push().ReceiveToken("fcm-token-8f3a91");
    Step();
    EXPECT_EQ(log.Count(Bildirim::kTokenLine), 1u);
    // Searching for just the tail of the token also catches a line that prints it shortened.
    EXPECT_EQ(log.Count("8f3a91"), 0u);
}

TEST_F(BildirimTest, AfterItsSceneIsGoneNothingIsLogged) {
    engine.scenes().LoadNow("Other");
    // Both events are sent after the scene change, and a frame then runs so that a late handler
    // would have had its chance to log.
    push().ReceiveMessage({"/topics/news", ""});
    push().ReceiveToken("fcm-token-8f3a91");
    Step();
    EXPECT_EQ(log.Count("Received a new"), 0u);
}

}  // namespace
}  // namespace glumo::game
