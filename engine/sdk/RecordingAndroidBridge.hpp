#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/AndroidBridge.hpp"

namespace glumo {

// An Android bridge for tests: writes down every call, one line each, then hands it to the
// bridge it wraps (whose answers and exceptions come back unchanged). Lines look like
//   FindClass android.content.Intent
//   CallObject android.content.Intent#2.setType("text/plain")
// A test can also make calls of a given name throw, to see how the caller copes.
class RecordingAndroidBridge final : public AndroidBridge {
public:
    explicit RecordingAndroidBridge(std::unique_ptr<AndroidBridge> inner) : inner_(std::move(inner)) {}

    [[nodiscard]] JavaClass FindClass(const std::string& name) override;
    [[nodiscard]] JavaObject NewObject(const std::string& className, const JavaArgs& args) override;
    [[nodiscard]] std::string GetStaticString(const JavaClass& javaClass, const std::string& field) override;
    JavaObject CallObject(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    void Call(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    JavaObject CallStaticObject(const JavaClass& javaClass, const std::string& method,
                                const JavaArgs& args) override;
    [[nodiscard]] JavaObject HostActivity() override;

    // Every call so far, in order; a call that threw is listed too.
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
    // From now on, a call of that class, field or method name throws JavaException (after it is listed).
    void ThrowOn(std::string name) { throwOn_.insert(std::move(name)); }

private:
    void Record(std::string line, const std::string& name);

    std::unique_ptr<AndroidBridge> inner_;
    std::vector<std::string> calls_;
    std::set<std::string> throwOn_;
};

}  // namespace glumo
