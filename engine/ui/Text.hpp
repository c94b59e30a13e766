#pragma once

#include <string>

#include "engine/ui/Graphic.hpp"

namespace glumo {

// Where text sits in its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label: a string drawn in its rectangle at a size in canvas units, wrapped at the rectangle's
// width. Like any graphic it is a raycast target unless told otherwise.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool bold = false;
};

}  // namespace glumo
