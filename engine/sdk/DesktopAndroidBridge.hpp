#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/AndroidBridge.hpp"

namespace glumo {

class Clock;
class Log;

// What a share handed to the desktop.
struct DesktopShare {
    std::string subject;
    std::string text;
};

// The short notice the desktop shows after a share, for the renderer.
struct DesktopNotice {
    bool visible = false;
    std::string text;
    double remainingSeconds = 0.0;  // real seconds
};

// The Android bridge on desktop. It models the classes the game uses ("android.content.Intent"
// and the host activity) and understands one intent: the send intent wrapped in a chooser. That
// share puts the text on the clipboard through the platform's writer, shows a notice for
// kNoticeSeconds and logs the subject. Anything else throws JavaException, as Java would.
class DesktopAndroidBridge final : public AndroidBridge {
public:
    static constexpr double kNoticeSeconds = 3.0;
    static constexpr const char* kIntentClass = "android.content.Intent";
    static constexpr const char* kActivityClass = "android.app.Activity";

    // Puts text on the clipboard; false when the platform could not.
    using ClipboardWriter = std::function<bool(const std::string&)>;

    // The clock must outlive the bridge.
    DesktopAndroidBridge(Clock& clock, Log& log);

    [[nodiscard]] JavaClass FindClass(const std::string& name) override;
    [[nodiscard]] JavaObject NewObject(const std::string& className, const JavaArgs& args) override;
    [[nodiscard]] std::string GetStaticString(const JavaClass& javaClass, const std::string& field) override;
    JavaObject CallObject(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    void Call(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    JavaObject CallStaticObject(const JavaClass& javaClass, const std::string& method,
                                const JavaArgs& args) override;
    [[nodiscard]] JavaObject HostActivity() override { return activity_; }

    // The platform's clipboard (SDL on desktop); without one a share is only logged and shown.
    void SetClipboardWriter(ClipboardWriter writer) { clipboard_ = std::move(writer); }
    // The notice as it stands now.
    [[nodiscard]] DesktopNotice notice() const;
    // The last share handed to the desktop, if any.
    [[nodiscard]] const std::optional<DesktopShare>& lastShare() const { return lastShare_; }

private:
    struct Intent {
        std::string action;
        std::string type;
        std::map<std::string, std::string> extras;
        std::uint64_t target = 0;  // a chooser's wrapped intent
    };

    JavaObject Invoke(const JavaObject& target, const std::string& method, const JavaArgs& args);
    JavaObject MakeIntent(Intent intent);
    Intent& IntentOf(const JavaObject& object, const std::string& method);
    void StartActivity(const JavaArgs& args);
    void Share(const Intent& send);

    Clock& clock_;
    Log& log_;
    ClipboardWriter clipboard_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Intent> intents_;
    JavaObject activity_;
    std::optional<DesktopShare> lastShare_;
    std::string noticeText_;
    double noticeUntil_ = -1.0;
};

}  // namespace glumo
