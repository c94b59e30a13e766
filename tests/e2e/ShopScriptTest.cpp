// The shop "Market" through the real program: scripts tap its buttons by name, state dumps show
// the saved data, the components' fields and the frames' anchored positions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/ScriptedProgram.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Sound off, and a colour and a hat for sale: what the tests buy.
constexpr const char* kSave = "set string music off\nset int mavi2durum 1\nset string HAT none\n";

struct ShopScriptTest : testing::ScriptedProgram {
    // Plays the script on "Market" headless; `dump NAME` lines write dir/NAME.json.
    void Play(const std::string& script) { PlayScript(kSave + script, {"--scene", "Market"}); }
    static int Gems(const json& state) { return state["settings"]["GEM"]["value"]; }
};

TEST_F(ShopScriptTest, AColourIsRefusedThenBoughtAndTheFrameMovesOntoIt) {
    Play("set int GEM 249\nwait 0.5\ntap colorbtn\ntap mavi2\ntap Renkal\n" + Dump("refused") +
         "tap nogemkapa\nset int GEM 250\ntap mavi2\ntap Renkal\nwait 0.1\n" + Dump("bought") + "quit\n");
    const json refused = Read("refused");
    EXPECT_TRUE(Shown(refused, "nogem"));
    EXPECT_TRUE(Shown(refused, "SAtinal"));
    EXPECT_EQ(Gems(refused), 249);
    EXPECT_EQ(refused["components"]["RenkSatinal"]["t"], 249);

    const json bought = Read("bought");
    EXPECT_EQ(Gems(bought), 0);
    EXPECT_EQ(bought["settings"]["mavi2durum"]["value"], 0);
    EXPECT_EQ(bought["settings"]["renk"]["value"], "mavi2");
    EXPECT_EQ(bought["components"]["RenkSatinal"]["renk"], "mavi2");
    EXPECT_EQ(Object(bought, "kenarlik")["anchoredPosition"], json({-19.0f, 121.6f}));
    EXPECT_EQ(Object(bought, "ta")["text"], "0");
    EXPECT_FALSE(Object(bought, "m1st")["active"]);
    EXPECT_FALSE(Shown(bought, "SAtinal"));
}

TEST_F(ShopScriptTest, AWatchedAdvertInTheGemPanelGrantsFiftyGems) {
    Play("set int GEM 7\nwait 1\ntap gembtn\ntap ShowRewardedAd\nadvert reward\nwait 0.2\n" +
         Dump("rewarded") + "quit\n");
    const json rewarded = Read("rewarded");
    EXPECT_EQ(Gems(rewarded), 57);
    EXPECT_EQ(Object(rewarded, "ta")["text"], "57");
    EXPECT_TRUE(Shown(rewarded, "gempanel"));
}

TEST_F(ShopScriptTest, AHatBoughtInTheShopIsWornInTheNextRun) {
    // A player past the first start and the rating prompt, who came to the shop from the menu.
    Play(
        "set string ilk iki\nset string mustvote iki\nset int GEM 1600\nwait 0.5\ntap hatbtn\ntap noelbtn\n"
        "tap HATsatinalBTN\n" +
        Dump("bought") + "tap Hatmenukapa\ntap bactomenu\nwait 0.2\n" + Dump("leaving") + "wait 1\n" +
        Dump("menu") + "tap btn\nwait 1.5\n" + Dump("run") + "quit\n");
    const json bought = Read("bought");
    EXPECT_EQ(Gems(bought), 100);
    EXPECT_EQ(bought["settings"]["HAT"]["value"], "noel");
    EXPECT_EQ(bought["settings"]["noeldurum"]["value"], 1);
    EXPECT_EQ(Object(bought, "hatkenarlik")["anchoredPosition"], json({42.89999f, -101.4f}));
    EXPECT_EQ(bought["components"]["HaTBUY"]["hattext"], "noel");

    const json leaving = Read("leaving");
    EXPECT_TRUE(Shown(leaving, "loadobject"));
    EXPECT_FLOAT_EQ(Object(leaving, "load")["fill"].get<float>(), 1.0f);
    EXPECT_EQ(Read("menu")["scene"], "ANAMENU");

    const json run = Read("run");
    EXPECT_EQ(run["scene"], "OYUN");
    EXPECT_TRUE(Object(run, "noel")["active"]);
}

}  // namespace
}  // namespace glumo
