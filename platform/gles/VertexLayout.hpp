#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>

namespace glumo {

// Describes the bound array buffer to the bound vertex array: attributes 0, 1, 2, … of `sizes`
// floats each, interleaved in that order, one vertex after another with nothing between.
void DescribeFloatAttributes(std::initializer_list<GLint> sizes);

}  // namespace glumo
