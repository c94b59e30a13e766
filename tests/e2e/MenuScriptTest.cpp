// The main menu through the real program, headless: the first start, the rating prompt, the
// links, a share, a run and the way back, as a player meets them on a fresh data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/scenes/run/RunObjectNames.hpp"
#include "tests/support/ScriptedProgram.hpp"

namespace glumo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct MenuScriptTest : testing::ScriptedProgram {
    // Plays the script from the menu, the program's first scene.
    void Play(const std::string& script, const std::vector<std::string>& extra = {}) {
        PlayScript(script, extra);
    }
    static bool MusicPlays(const json& state) { return Object(state, "SoundRoot")["audio"][0]["playing"]; }
    std::size_t Lines(const std::string& text) const {
        std::size_t n = 0;
        for (std::size_t at = result.err.find(text); at != std::string::npos;
             at = result.err.find(text, at + 1))
            ++n;
        return n;
    }
};

TEST_F(MenuScriptTest, AFreshInstallationRatesFirstThenPlaysARunAndComesBackToTheMusic) {
    Play("wait 0.2\n" + Dump("fresh") + "tap btn\nwait 0.2\n" + Dump("prompt") +
         "tap mustvotetiklandi\nwait 0.2\ntap btn\nwait 0.05\n" + Dump("loading") + "wait 1\n" + Dump("run") +
         "wait 8\n" + Tap(game::names::kBacktomenuobejct) + "wait 1.5\n" + Dump("back") + "quit\n");
    const json fresh = Read("fresh");
    EXPECT_EQ(fresh["scene"], "ANAMENU");
    EXPECT_EQ(fresh["settings"]["ilk"]["value"], "iki");
    EXPECT_EQ(fresh["settings"]["mustvote"]["value"], "ilk");
    EXPECT_EQ(fresh["settings"]["renk"]["value"], "mavi1");
    EXPECT_EQ(fresh["components"]["MarketAc"]["x"], 0);
    EXPECT_EQ(Object(fresh, "yazı")["text"], "Sounds -> on");
    EXPECT_TRUE(MusicPlays(fresh));

    const json prompt = Read("prompt");
    EXPECT_TRUE(Shown(prompt, "mustvote"));
    EXPECT_TRUE(Shown(prompt, "btn"));
    EXPECT_FALSE(prompt["components"]["ANAMENU"]["tiklandı"]);

    // Headless, the store page is only named in the log.
    EXPECT_EQ(Lines("not opened: https://glumo.example/store"), 1u) << result.err;
    const json loading = Read("loading");
    EXPECT_EQ(loading["settings"]["mustvote"]["value"], "iki");
    EXPECT_TRUE(Shown(loading, "yukle"));
    EXPECT_FALSE(Shown(loading, "btn"));

    const json run = Read("run");
    EXPECT_EQ(run["scene"], "OYUN");
    EXPECT_FALSE(MusicPlays(run)) << "the menu music stops for the run";

    const json back = Read("back");
    EXPECT_EQ(back["scene"], "ANAMENU");
    EXPECT_TRUE(MusicPlays(back));
    std::size_t roots = 0;
    for (const json& o : back["objects"]) roots += o["name"] == "SoundRoot" ? 1u : 0u;
    EXPECT_EQ(roots, 1u);
}

TEST_F(MenuScriptTest, TheSoundButtonTheLinksAndAShareWorkFromTheMenu) {
    Play("set string ilk iki\nset string music on\nwait 0.2\ntap buton\nwait 0.1\n" + Dump("off") +
         "tap discordac\ntap starvoid\ntap shareButton\ntap shareButton\nwait 0.2\n" + Dump("after") +
         "quit\n");
    const json off = Read("off");
    EXPECT_EQ(off["settings"]["music"]["value"], "off");
    EXPECT_EQ(Object(off, "yazı")["text"], "Sounds -> off");
    EXPECT_EQ(Object(off, "yazı")["textColor"], (json{1.0, 0.0, 0.0, 1.0}));
    EXPECT_FALSE(MusicPlays(off));

    EXPECT_EQ(Lines("not opened: https://glumo.example/community"), 1u);
    EXPECT_EQ(Lines("not opened: https://glumo.example/store"), 1u);
    EXPECT_EQ(Lines("Desktop share: \"I am in Love with this game\""), 1u) << "the second press was ignored";
    EXPECT_FALSE(Read("after")["components"]["Share"]["isProcessing"]);
}

// The bot starts from the menu: on a fresh folder it answers the rating prompt, then plays.
TEST_F(MenuScriptTest, TheBotAnswersThePromptAndStartsARun) {
    Play("wait 4\n" + Dump("bot") + "quit\n", {"--autoplay"});
    const json bot = Read("bot");
    EXPECT_EQ(bot["scene"], "OYUN");
    EXPECT_EQ(bot["settings"]["mustvote"]["value"], "iki");
    EXPECT_EQ(result.err.find("[error]"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace glumo
