// The share button on the desktop bridge, every call written down: the share sheet's intent step
// by step, one share at a time, a bridge error that does not leave the button dead, and the
// editor, where nothing opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/sdk/DesktopAndroidBridge.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/RecordingAndroidBridge.hpp"
#include "engine/ui/Button.hpp"
#include "game/services/LinkSettings.hpp"
#include "game/services/Share.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

// A scene with the share button and its Share, on a recording bridge around the desktop one. The
// headless platform reports no focus change unless a test posts one.
struct ShareRig : testing::EngineFixture {
    RecordingAndroidBridge* bridge = nullptr;
    DesktopAndroidBridge* desktop = nullptr;
    std::vector<std::string> clipboard;
    Button* button = nullptr;
    Share* share = nullptr;

    ShareRig() {
        InstallBridge();
        Build([this](Scene& scene) {
            button = scene.CreateObject("shareButton").AddComponent<Button>();
            share = scene.CreateObject("share").AddComponent<Share>();
            share->shareButton = button;
        });
        Step();  // Start: the button is listened to
    }

    // A fresh recording bridge around a fresh desktop bridge; the old ones go.
    void InstallBridge() {
        auto inner = std::make_unique<DesktopAndroidBridge>(platform.clock(), log);
        desktop = inner.get();
        desktop->SetClipboardWriter([this](const std::string& text) {
            clipboard.push_back(text);
            return true;
        });
        auto recording = std::make_unique<RecordingAndroidBridge>(std::move(inner));
        bridge = recording.get();
        engine.sdk().SetAndroid(std::move(recording));
    }

    // Share sheets handed to the host activity so far.
    [[nodiscard]] int sheets() const {
        int n = 0;
        for (const std::string& call : bridge->calls())
            n += call.find(".startActivity(") != std::string::npos;
        return n;
    }
};

TEST(Share, APressBuildsTheShareIntentStepByStepAndTheDesktopCopiesTheMessage) {
    ShareRig rig;
    rig.button->Click();
    const std::string body = std::string(Share::kBodyLead) + LinkSettings::kStorePageUrl;
    const std::vector<std::string> expected{
        "FindClass android.content.Intent",
        "NewObject android.content.Intent()",
        "GetStaticString android.content.Intent.ACTION_SEND",
        "CallObject android.content.Intent#2.setAction(\"android.intent.action.SEND\")",
        "CallObject android.content.Intent#2.setType(\"text/plain\")",
        "GetStaticString android.content.Intent.EXTRA_SUBJECT",
        "CallObject android.content.Intent#2.putExtra(\"android.intent.extra.SUBJECT\", \"I am in Love with "
        "this "
        "game\")",
        "GetStaticString android.content.Intent.EXTRA_TEXT",
        "CallObject android.content.Intent#2.putExtra(\"android.intent.extra.TEXT\", \"" + body + "\")",
        "HostActivity",
        "CallStaticObject android.content.Intent.createChooser(android.content.Intent#2, \"Share Glumo :)\")",
        "Call android.app.Activity#1.startActivity(android.content.Intent#3)",
    };
    EXPECT_EQ(rig.bridge->calls(), expected);

    ASSERT_TRUE(rig.desktop->lastShare().has_value());
    const std::string& text = rig.desktop->lastShare()->text;
    EXPECT_EQ(rig.desktop->lastShare()->subject, "I am in Love with this game");
    EXPECT_TRUE(
        text.starts_with("Reach high scores and join the fun! Try Glumo, and invite your friends to the "
                         "game. Here is the game->"));
    EXPECT_TRUE(text.ends_with(std::string("->") + "https://glumo.example/store")) << text;
    EXPECT_EQ(rig.clipboard, std::vector<std::string>{text});
    EXPECT_EQ(Share::Body(), text);

    // No focus report came after the scene loaded and the desktop's sheet takes no focus away:
    // the game has focus, so the share ends on the next frame and the button works again.
    EXPECT_TRUE(rig.share->isProcessing);
    rig.Step();
    EXPECT_FALSE(rig.share->isProcessing);
    rig.button->Click();
    EXPECT_EQ(rig.sheets(), 2);
}

TEST(Share, QuickPressesOpenOneShareSheetUntilTheGameHasFocusAgain) {
    ShareRig rig;
    // Two presses in one frame.
    rig.button->Click();
    rig.button->Click();
    EXPECT_EQ(rig.sheets(), 1);
    EXPECT_TRUE(rig.share->isProcessing);

    // As on a phone: the sheet takes focus away; presses meanwhile are ignored.
    rig.engine.PostFocusChanged(false);
    rig.Step();
    for (int frame = 0; frame < 10; ++frame) {
        rig.button->Click();
        rig.Step();
    }
    EXPECT_EQ(rig.sheets(), 1);
    EXPECT_TRUE(rig.share->isProcessing);

    // The first frame with focus ends the share; the next press opens a second sheet.
    rig.engine.PostFocusChanged(true);
    rig.Step();
    EXPECT_FALSE(rig.share->isProcessing);
    rig.button->Click();
    EXPECT_EQ(rig.sheets(), 2);
}

TEST(Share, ABridgeErrorIsLoggedAndTheNextPressWorks) {
    // Each step of the intent may be the one that throws.
    for (const char* failing : {"android.content.Intent", "EXTRA_TEXT", "putExtra", "HostActivity",
                                "createChooser", "startActivity"}) {
        SCOPED_TRACE(failing);
        ShareRig rig;
        rig.bridge->ThrowOn(failing);
        rig.button->Click();
        EXPECT_FALSE(rig.share->isProcessing);
        EXPECT_FALSE(rig.desktop->lastShare().has_value());
        int errors = 0;
        for (const Log::Line& line : rig.log.lines()) {
            if (line.level == LogLevel::Error &&
                line.text.find(std::string(failing) + " failed (test)") != std::string::npos) {
                ++errors;
            }
        }
        EXPECT_EQ(errors, 1);

        rig.Step();
        rig.InstallBridge();  // the bridge recovers
        rig.button->Click();
        EXPECT_EQ(rig.sheets(), 1);
        EXPECT_TRUE(rig.desktop->lastShare().has_value());
    }
}

TEST(Share, InTheEditorAPressOpensNothingAndEndsOnTheFirstFrameWithFocus) {
    ShareRig rig;
    rig.engine.application().isEditor = true;

    rig.button->Click();
    EXPECT_TRUE(rig.share->isProcessing);
    rig.Step();
    EXPECT_FALSE(rig.share->isProcessing);

    rig.engine.PostFocusChanged(false);
    rig.Step();
    rig.button->Click();
    rig.Step(10);
    EXPECT_TRUE(rig.share->isProcessing);
    rig.engine.PostFocusChanged(true);
    rig.Step();
    EXPECT_FALSE(rig.share->isProcessing);

    EXPECT_TRUE(rig.bridge->calls().empty());
    EXPECT_TRUE(rig.clipboard.empty());
}

}  // namespace
}  // namespace glumo::game
