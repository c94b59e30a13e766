#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// The values that cross the bridge to Android's Java classes.
namespace glumo {

// A Java class, by its full name ("android.content.Intent").
struct JavaClass {
    std::string name;
};

// A handle to a Java object living on the other side of the bridge; id 0 is null.
struct JavaObject {
    std::uint64_t id = 0;
    std::string className;
    [[nodiscard]] bool isNull() const { return id == 0; }
};

// An argument of a Java call.
using JavaValue = std::variant<bool, std::int32_t, std::string, JavaObject>;
using JavaArgs = std::vector<JavaValue>;

// What the bridge throws when Java would: an unknown class, field or method, wrong arguments,
// or an exception raised by the Java side.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value as short text: true, 42, "text", android.content.Intent#3, null.
[[nodiscard]] std::string DescribeJava(const JavaValue& value);

}  // namespace glumo
