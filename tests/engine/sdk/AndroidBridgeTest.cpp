// The Android bridge: the share intent as the game builds it, seen by the recording bridge and
// turned into a desktop share by the desktop bridge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/DesktopAndroidBridge.hpp"
#include "engine/sdk/RecordingAndroidBridge.hpp"

namespace glumo {
namespace {

// One share sequence is run through a recording bridge that writes down each call and passes it on
// to a desktop bridge. The desktop bridge accepts a small set of Java classes and methods, and
// turns the final startActivity into a clipboard copy, a timed notice and a log line. The tests
// compare the call transcript, then the desktop result, then the calls that must throw. A
// simulated clock drives the notice, so its time moves only when a test advances it.
constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kSubject = "I am in Love with this game";
constexpr const char* kBody = "Reach high scores and join the fun! Try Glumo->https://example.com/store";

// The share steps, in the order the game takes them.
void Share(AndroidBridge& bridge) {
    const JavaClass intentClass = bridge.FindClass(kIntent);
    const JavaObject intent = bridge.NewObject(kIntent, {});
    // The constant is read before the call that uses it, so it comes first in the transcript. The
    // object that setAction returns is ignored, because the call changes the intent itself.
    bridge.CallObject(intent, "setAction", {bridge.GetStaticString(intentClass, "ACTION_SEND")});
    bridge.CallObject(intent, "setType", {std::string("text/plain")});
    bridge.CallObject(intent, "putExtra",
                      {bridge.GetStaticString(intentClass, "EXTRA_SUBJECT"), std::string(kSubject)});
    bridge.CallObject(intent, "putExtra",
                      {bridge.GetStaticString(intentClass, "EXTRA_TEXT"), std::string(kBody)});
    const JavaObject activity = bridge.HostActivity();
    // The chooser wraps the intent, and it is the chooser that has to be started: the desktop
    // bridge refuses a bare intent.
    const JavaObject chooser =
        bridge.CallStaticObject(intentClass, "createChooser", {intent, std::string("Share Glumo :)")});
    bridge.Call(activity, "startActivity", {chooser});
}

// Members are destroyed in reverse order, so the bridges go before the clipboard, clock and log
// that they were set up with. Keep recording last for that reason.
struct BridgeFixture {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    SimulatedClock clock;
    std::vector<std::string> clipboard;
    DesktopAndroidBridge* desktop = nullptr;
    std::unique_ptr<RecordingAndroidBridge> recording;

    BridgeFixture() {
        auto inner = std::make_unique<DesktopAndroidBridge>(clock, log);
        // The plain pointer is taken before the move below. From then on the recording bridge owns
        // the desktop bridge, and desktop stays valid as long as recording does.
        desktop = inner.get();
        // Takes the place of the system clipboard, so the tests can see each text written and
        // leave the real one alone.
        desktop->SetClipboardWriter([this](const std::string& text) {
            clipboard.push_back(text);
            return true;
        });
        recording = std::make_unique<RecordingAndroidBridge>(std::move(inner));
    }
};

TEST(AndroidBridgeTest, RecordingBridgeSeesEveryCallOfTheShareIntent) {
    BridgeFixture f;
    Share(*f.recording);
    // Objects are written as class#number. The activity is #1 although it is asked for late, the
    // intent is #2 and the chooser #3. The setters use up no numbers, and static strings appear by
    // their values when passed on.
    const std::vector<std::string> expected{
        "FindClass android.content.Intent",
        "NewObject android.content.Intent()",
        "GetStaticString android.content.Intent.ACTION_SEND",
        "CallObject android.content.Intent#2.setAction(\"android.intent.action.SEND\")",
        "CallObject android.content.Intent#2.setType(\"text/plain\")",
        "GetStaticString android.content.Intent.EXTRA_SUBJECT",
        "CallObject android.content.Intent#2.putExtra(\"android.intent.extra.SUBJECT\", \"I am in Love with "
        "this game\")",
        "GetStaticString android.content.Intent.EXTRA_TEXT",
        std::string("CallObject android.content.Intent#2.putExtra(\"android.intent.extra.TEXT\", \"") +
            kBody + "\")",
        "HostActivity",
        "CallStaticObject android.content.Intent.createChooser(android.content.Intent#2, \"Share Glumo :)\")",
        "Call android.app.Activity#1.startActivity(android.content.Intent#3)",
    };
    // Comparing the whole list makes an extra, absent or reordered call fail the test.
    EXPECT_EQ(f.recording->calls(), expected);
}

TEST(AndroidBridgeTest, DesktopShareCopiesTheTextShowsANoticeAndLogsTheSubject) {
    BridgeFixture f;
    Share(*f.recording);
    // Just the body is copied. The subject goes to the recorded share and the log.
    EXPECT_EQ(f.clipboard, std::vector<std::string>{kBody});
    ASSERT_TRUE(f.desktop->lastShare().has_value());
    EXPECT_EQ(f.desktop->lastShare()->subject, kSubject);
    EXPECT_EQ(f.log.Count(std::string("Desktop share: \"") + kSubject + "\""), 1u);

    DesktopNotice notice = f.desktop->notice();
    EXPECT_TRUE(notice.visible);
    EXPECT_NE(notice.text.find(kBody), std::string::npos);
    EXPECT_DOUBLE_EQ(notice.remainingSeconds, DesktopAndroidBridge::kNoticeSeconds);
    // Two seconds leave 1.0 of the notice's time, so it lasts three in all. The next second brings
    // it to exactly zero, which already counts as hidden.
    f.clock.Advance(2.0);
    EXPECT_NEAR(f.desktop->notice().remainingSeconds, 1.0, 1e-9);
    f.clock.Advance(1.0);
    EXPECT_FALSE(f.desktop->notice().visible);
}

TEST(AndroidBridgeTest, WhatJavaWouldRefuseThrowsJavaException) {
    BridgeFixture f;
    AndroidBridge& bridge = *f.recording;
    const JavaClass intentClass = bridge.FindClass(kIntent);
    const JavaObject intent = bridge.NewObject(kIntent, {});
    const JavaObject activity = bridge.HostActivity();
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The cases run in order on the same bridges and handles, so objects made by one are counted
    // in the numbering that a later one sees.
    const std::vector<Case> cases{
        {"unknown class", [&] { (void)bridge.FindClass("android.net.Uri"); }},
        {"unknown class to construct", [&] { (void)bridge.NewObject("java.lang.Thread", {}); }},
        {"constructor arguments", [&] { (void)bridge.NewObject(kIntent, {std::int32_t{1}}); }},
        {"unknown static field", [&] { (void)bridge.GetStaticString(intentClass, "ACTION_DIAL"); }},
        {"unknown method", [&] { bridge.CallObject(intent, "setData", {std::string("x")}); }},
        {"wrong argument type", [&] { bridge.CallObject(intent, "setType", {std::int32_t{3}}); }},
        {"unknown static method",
         [&] { bridge.CallStaticObject(intentClass, "parseUri", {std::string("x")}); }},
        {"call on null", [&] { bridge.Call(JavaObject{}, "startActivity", {intent}); }},
        {"an intent without a chooser", [&] { bridge.Call(activity, "startActivity", {intent}); }},
        {"unknown activity method", [&] { bridge.Call(activity, "finish", {}); }},
        {"made to throw by the test",
         [&] {
             // The recorder is told to throw at the last step, so Share builds its intent and
             // chooser normally and fails just as it starts the activity.
             f.recording->ThrowOn("startActivity");
             Share(bridge);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.call(), JavaException);
    }
    // In no case may a refused call leave half a share behind. This includes the last one, where
    // the recorder throws before the desktop bridge has acted.
    EXPECT_TRUE(f.clipboard.empty());
    EXPECT_FALSE(f.desktop->notice().visible);
    // The call is recorded even though it threw. The number follows from the objects made:
    // activity #1, this test's intent #2, then the intent #3 and chooser #4 from Share. The
    // refused constructions used up none.
    EXPECT_EQ(f.recording->calls().back(),
              "Call android.app.Activity#1.startActivity(android.content.Intent#4)");
}

}  // namespace
}  // namespace glumo
