/*
 * Each override builds a line of text, passes it to Record with the name that ThrowOn matches, and
 * only then forwards the call. A forced exception therefore leaves a line in the list but never
 * reaches the wrapped bridge, whose state stays as it was.
 */
#include "engine/sdk/RecordingAndroidBridge.hpp"

namespace glumo {
namespace {

// No arguments give "()", so a call is still recognisable as one.
std::string Arguments(const JavaArgs& args) {
    std::string s = "(";
    for (std::size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + DescribeJava(args[i]);
    return s + ")";
}

}  // namespace

// The line is stored before the name is checked, so a call that throws is listed too. Names must
// match exactly.
void RecordingAndroidBridge::Record(std::string line, const std::string& name) {
    calls_.push_back(std::move(line));
    if (throwOn_.contains(name))
        throw JavaException("java.lang.RuntimeException: " + name + " failed (test)");
}

JavaClass RecordingAndroidBridge::FindClass(const std::string& name) {
    Record("FindClass " + name, name);
    return inner_->FindClass(name);
}

JavaObject RecordingAndroidBridge::NewObject(const std::string& className, const JavaArgs& args) {
    // The class name is the key, so ThrowOn with it fails both FindClass and NewObject.
    Record("NewObject " + className + Arguments(args), className);
    return inner_->NewObject(className, args);
}

std::string RecordingAndroidBridge::GetStaticString(const JavaClass& javaClass, const std::string& field) {
    // Matched by field name alone, whatever the class.
    Record("GetStaticString " + javaClass.name + "." + field, field);
    return inner_->GetStaticString(javaClass, field);
}

JavaObject RecordingAndroidBridge::CallObject(const JavaObject& target, const std::string& method,
                                              const JavaArgs& args) {
    Record("CallObject " + DescribeJava(target) + "." + method + Arguments(args), method);
    return inner_->CallObject(target, method, args);
}

void RecordingAndroidBridge::Call(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    Record("Call " + DescribeJava(target) + "." + method + Arguments(args), method);
    inner_->Call(target, method, args);
}

JavaObject RecordingAndroidBridge::CallStaticObject(const JavaClass& javaClass, const std::string& method,
                                                    const JavaArgs& args) {
    Record("CallStaticObject " + javaClass.name + "." + method + Arguments(args), method);
    return inner_->CallStaticObject(javaClass, method, args);
}

JavaObject RecordingAndroidBridge::HostActivity() {
    // This call takes no name, so its own serves as the key.
    Record("HostActivity", "HostActivity");
    return inner_->HostActivity();
}

}  // namespace glumo
