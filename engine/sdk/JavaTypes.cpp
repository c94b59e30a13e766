/*
 * Turns a bridge value into short text by visiting the variant, for use in exception messages and
 * recorded calls.
 */
#include "engine/sdk/JavaTypes.hpp"

namespace glumo {

std::string DescribeJava(const JavaValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        // Quotes inside the text are not escaped.
        std::string operator()(const std::string& s) const { return '"' + s + '"'; }
        std::string operator()(const JavaObject& o) const {
            return o.isNull() ? "null" : o.className + "#" + std::to_string(o.id);
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace glumo
