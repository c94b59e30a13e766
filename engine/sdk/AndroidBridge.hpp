#pragma once

#include <string>

#include "engine/sdk/JavaTypes.hpp"

namespace glumo {

// The engine's bridge to Android's Java classes. Main thread only. Every operation throws
// JavaException where Java would throw (unknown class, field or method, bad arguments).
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    AndroidBridge() = default;
    AndroidBridge(const AndroidBridge&) = delete;
    AndroidBridge& operator=(const AndroidBridge&) = delete;

    // The class of that full name.
    [[nodiscard]] virtual JavaClass FindClass(const std::string& name) = 0;
    // A new object of the named class, made by the constructor that takes these arguments.
    [[nodiscard]] virtual JavaObject NewObject(const std::string& className, const JavaArgs& args) = 0;
    // The value of a static string field of the class.
    [[nodiscard]] virtual std::string GetStaticString(const JavaClass& javaClass,
                                                      const std::string& field) = 0;
    // Calls a method of the object and returns the object it returns (null for none).
    virtual JavaObject CallObject(const JavaObject& target, const std::string& method,
                                  const JavaArgs& args) = 0;
    // Calls a method of the object for its effect only.
    virtual void Call(const JavaObject& target, const std::string& method, const JavaArgs& args) = 0;
    // Calls a static method of the class and returns the object it returns (null for none).
    virtual JavaObject CallStaticObject(const JavaClass& javaClass, const std::string& method,
                                        const JavaArgs& args) = 0;
    // The activity the game runs in.
    [[nodiscard]] virtual JavaObject HostActivity() = 0;
};

}  // namespace glumo
