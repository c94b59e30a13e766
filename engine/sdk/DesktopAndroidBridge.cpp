/*
 * Plays the Java side of a share with plain C++ records: intents live in a map keyed by handle id,
 * and a JavaObject carries only that id and a class name. Instance calls meet in Invoke, which
 * edits an intent or, on the activity, starts one. A share needs its order: make an intent, set
 * its action and extras, wrap it with createChooser, then pass the chooser to startActivity. That
 * call follows the chooser's target id back to the send intent and hands its text to the clipboard
 * and the notice.
 */
#include "engine/sdk/DesktopAndroidBridge.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Clock.hpp"
#include "engine/log/Log.hpp"

namespace glumo {
namespace {

// The static string fields of android.content.Intent that the bridge knows, with Android's values.
constexpr std::array<std::pair<const char*, const char*>, 6> kIntentFields{{
    {"ACTION_SEND", "android.intent.action.SEND"},
    {"ACTION_CHOOSER", "android.intent.action.CHOOSER"},
    {"EXTRA_SUBJECT", "android.intent.extra.SUBJECT"},
    {"EXTRA_TEXT", "android.intent.extra.TEXT"},
    {"EXTRA_TITLE", "android.intent.extra.TITLE"},
    {"EXTRA_INTENT", "android.intent.extra.INTENT"},
}};

// An unknown name gives an empty string, which GetStaticString reads as a missing field, so no
// value in the table may be empty.
std::string Field(const char* name) {
    for (const auto& [key, value] : kIntentFields) {
        // The string_view makes this compare characters; two bare char pointers would compare
        // addresses.
        if (std::string_view(key) == name) return value;
    }
    return {};
}

// The call as text for error messages: setType with one string gives setType("text/plain"), and no
// arguments give setType().
std::string Signature(const std::string& method, const JavaArgs& args) {
    std::string s = method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + DescribeJava(args[i]);
    return s + ")";
}

// A missing argument and one of the wrong type fail alike, since Java picks a method by its
// parameter types. The result refers into args and lives no longer than they do.
const std::string& StringArg(const JavaArgs& args, std::size_t index, const std::string& method) {
    if (index >= args.size() || !std::holds_alternative<std::string>(args[index])) {
        throw JavaException("java.lang.NoSuchMethodError: " + Signature(method, args));
    }
    return std::get<std::string>(args[index]);
}

const JavaObject& ObjectArg(const JavaArgs& args, std::size_t index, const std::string& method) {
    if (index >= args.size() || !std::holds_alternative<JavaObject>(args[index])) {
        throw JavaException("java.lang.NoSuchMethodError: " + Signature(method, args));
    }
    return std::get<JavaObject>(args[index]);
}

}  // namespace

DesktopAndroidBridge::DesktopAndroidBridge(Clock& clock, Log& log) : clock_(clock), log_(log) {
    // The activity takes id 1, as 0 means null, so intents start at 2. It is not put in intents_,
    // which is why IntentOf refuses it.
    activity_ = JavaObject{nextId_++, kActivityClass};
}

JavaClass DesktopAndroidBridge::FindClass(const std::string& name) {
    if (name != kIntentClass && name != kActivityClass) {
        throw JavaException("java.lang.ClassNotFoundException: " + name);
    }
    return JavaClass{name};
}

JavaObject DesktopAndroidBridge::NewObject(const std::string& className, const JavaArgs& args) {
    if (className != kIntentClass) throw JavaException("java.lang.ClassNotFoundException: " + className);
    if (!args.empty()) throw JavaException("java.lang.NoSuchMethodError: " + Signature("<init>", args));
    return MakeIntent({});
}

std::string DesktopAndroidBridge::GetStaticString(const JavaClass& javaClass, const std::string& field) {
    // Any class but the intent gets the empty string here, and so ends as a missing field.
    std::string value = javaClass.name == kIntentClass ? Field(field.c_str()) : std::string();
    if (value.empty()) throw JavaException("java.lang.NoSuchFieldError: " + javaClass.name + "." + field);
    return value;
}

JavaObject DesktopAndroidBridge::CallObject(const JavaObject& target, const std::string& method,
                                            const JavaArgs& args) {
    return Invoke(target, method, args);
}

void DesktopAndroidBridge::Call(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    Invoke(target, method, args);
}

JavaObject DesktopAndroidBridge::CallStaticObject(const JavaClass& javaClass, const std::string& method,
                                                  const JavaArgs& args) {
    if (javaClass.name != kIntentClass || method != "createChooser" || args.size() != 2) {
        throw JavaException("java.lang.NoSuchMethodError: " + javaClass.name + "." + Signature(method, args));
    }
    const JavaObject& wrapped = ObjectArg(args, 0, method);
    // Called only for its exception: null and the activity have no entry in the map.
    IntentOf(wrapped, method);  // must be an intent of ours
    Intent chooser;
    chooser.action = Field("ACTION_CHOOSER");
    chooser.extras[Field("EXTRA_TITLE")] = StringArg(args, 1, method);
    // Keeps the id, not a copy, so changes made to the wrapped intent after this still reach the
    // share. With a send intent #2, the chooser becomes #3 with target 2.
    chooser.target = wrapped.id;
    return MakeIntent(std::move(chooser));
}

JavaObject DesktopAndroidBridge::Invoke(const JavaObject& target, const std::string& method,
                                        const JavaArgs& args) {
    // Checked first so that a null target is reported as Java would, not as a wrong argument by
    // IntentOf.
    if (target.isNull()) throw JavaException("java.lang.NullPointerException: " + Signature(method, args));
    if (target.id == activity_.id) {
        if (method != "startActivity" || args.size() != 1) {
            throw JavaException("java.lang.NoSuchMethodError: " + target.className + "." +
                                Signature(method, args));
        }
        StartActivity(args);
        return {};
    }
    Intent& intent = IntentOf(target, method);
    // The setters return the intent itself, as in Java.
    if (method == "setAction" && args.size() == 1) {
        intent.action = StringArg(args, 0, method);
    } else if (method == "setType" && args.size() == 1) {
        intent.type = StringArg(args, 0, method);
    } else if (method == "putExtra" && args.size() == 2) {
        // The right side of an assignment is evaluated first, so a second argument that is not a
        // string throws before the key is added. A repeated key overwrites its value.
        intent.extras[StringArg(args, 0, method)] = StringArg(args, 1, method);
    } else {
        throw JavaException("java.lang.NoSuchMethodError: " + target.className + "." +
                            Signature(method, args));
    }
    return target;
}

JavaObject DesktopAndroidBridge::MakeIntent(Intent intent) {
    const std::uint64_t id = nextId_++;
    intents_.emplace(id, std::move(intent));
    return JavaObject{id, kIntentClass};
}

// Both the id and the class name must match. The reference stays valid while other intents are
// added, because a map does not move its entries.
DesktopAndroidBridge::Intent& DesktopAndroidBridge::IntentOf(const JavaObject& object,
                                                             const std::string& method) {
    auto it = intents_.find(object.id);
    if (it == intents_.end() || object.className != kIntentClass) {
        throw JavaException("java.lang.IllegalArgumentException: " + method + " needs an intent, got " +
                            DescribeJava(object));
    }
    return it->second;
}

void DesktopAndroidBridge::StartActivity(const JavaArgs& args) {
    const Intent& chooser = IntentOf(ObjectArg(args, 0, "startActivity"), "startActivity");
    // An intent that is not a chooser has target 0, which is never a key, so nothing is found for
    // it. The test for end() must stay ahead of the one that reads the target's action.
    auto target = intents_.find(chooser.target);
    if (chooser.action != Field("ACTION_CHOOSER") || target == intents_.end() ||
        target->second.action != Field("ACTION_SEND")) {
        // Only the share sheet has a desktop counterpart.
        throw JavaException(
            "android.content.ActivityNotFoundException: No Activity found to handle Intent { act=" +
            chooser.action + " }");
    }
    Share(target->second);
}

void DesktopAndroidBridge::Share(const Intent& send) {
    // An extra that was never set reads as empty text, so a share without a subject still goes
    // through.
    auto extra = [&send](const char* name) {
        auto it = send.extras.find(Field(name));
        return it == send.extras.end() ? std::string() : it->second;
    };
    DesktopShare share{extra("EXTRA_SUBJECT"), extra("EXTRA_TEXT")};
    log_.Info("Desktop share: \"{}\"", share.subject);

    // Each of the three outcomes sets a notice, and a failed copy still counts as the last share.
    if (!clipboard_) {
        noticeText_ = "Share: " + share.text;
    } else if (clipboard_(share.text)) {
        noticeText_ = "Copied to the clipboard: " + share.text;
    } else {
        log_.Error("Desktop share: the clipboard did not take the text");
        noticeText_ = "Could not copy to the clipboard";
    }
    // A new share replaces the text and restarts the time: shared at 10.0, the notice ends at
    // 13.0.
    noticeUntil_ = clock_.Now() + kNoticeSeconds;
    // Moved last, because the lines above still read share.text.
    lastShare_ = std::move(share);
}

// Nothing is cleared when the notice ends; the deadline alone decides. With a deadline of 13.0, a
// call at 12.0 reports 1.0 second left and one at 13.0 reports no notice.
DesktopNotice DesktopAndroidBridge::notice() const {
    const double remaining = noticeUntil_ - clock_.Now();
    if (remaining <= 0.0) return {};
    return DesktopNotice{true, noticeText_, remaining};
}

}  // namespace glumo
