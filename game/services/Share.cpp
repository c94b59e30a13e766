/*
 * Runs one share at a time from button press to the return of focus. A press starts the routine,
 * which raises `isProcessing`, opens the sheet through the Android bridge and then waits on
 * `isFocus`, the flag OnApplicationFocus keeps current. Both flags are members because the routine
 * and the event handlers work on them at different times.
 */
#include "game/services/Share.hpp"

#include "engine/core/Application.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/AndroidBridge.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/ui/Button.hpp"
#include "game/services/LinkSettings.hpp"

namespace glumo::game {

namespace {
constexpr const char* kIntentClass = "android.content.Intent";
constexpr const char* kTextType = "text/plain";
}  // namespace

void Share::Start() {
    // A scene loaded after the platform's last focus report starts from it: a share sheet that
    // never takes focus away (the desktop's) must not leave the button dead.
    isFocus = application().isFocused();
    if (shareButton != nullptr) shareButton->AddListener(*this, &Share::ShareText);
}

void Share::OnApplicationFocus(bool hasFocus) {
    isFocus = hasFocus;
}

void Share::ShareText() {
    // The flag is raised by the routine and not here; it comes down when the routine ends, after
    // the wait or after a bridge error.
    if (isProcessing) return;
    StartRoutine(ShareTextInAnroid());
}

Routine Share::ShareTextInAnroid() {
    isProcessing = true;
    // In the editor no sheet is opened and the routine goes straight to the wait.
    if (!application().isEditor) {
        bool failed = false;
        try {
            StartShareSheet();
        } catch (const JavaException& error) {
            // Without this the button would stay dead until the scene is loaded again.
            log().Error("The share sheet could not be opened: {}", error.what());
            failed = true;
        }
        // Leaves before the wait below: with no sheet opened there is no return to wait for.
        if (failed) {
            isProcessing = false;
            co_return;
        }
    }
    // The condition reads the member afresh at each check. If focus was never lost, the first
    // check already ends the wait.
    co_await WaitUntil([this] { return isFocus; });
    isProcessing = false;
}

std::string Share::Body() {
    // One side has to be a std::string, since two character pointers cannot be added.
    return std::string(kBodyLead) + LinkSettings::kStorePageUrl;
}

void Share::StartShareSheet() {
    AndroidBridge& android = sdk().android();
    const JavaClass intentClass = android.FindClass(kIntentClass);
    const JavaObject intent = android.NewObject(kIntentClass, {});
    android.CallObject(intent, "setAction", {android.GetStaticString(intentClass, "ACTION_SEND")});
    android.CallObject(intent, "setType", {std::string(kTextType)});
    android.CallObject(intent, "putExtra",
                       {android.GetStaticString(intentClass, "EXTRA_SUBJECT"), std::string(kSubject)});
    android.CallObject(intent, "putExtra", {android.GetStaticString(intentClass, "EXTRA_TEXT"), Body()});
    const JavaObject activity = android.HostActivity();
    // The chooser is a second intent wrapped around the first, and it is the chooser that gets
    // started.
    const JavaObject chooser =
        android.CallStaticObject(intentClass, "createChooser", {intent, std::string(kChooserTitle)});
    android.Call(activity, "startActivity", {chooser});
}

}  // namespace glumo::game
