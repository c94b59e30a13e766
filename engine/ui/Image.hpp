#pragma once

#include "engine/ui/Graphic.hpp"

namespace glumo {

// The drawn shape of an image (the game carries no bitmaps).
enum class ImageShape { Rectangle, RoundedRectangle, Ellipse, Ring };
// How much of the image a fill amount below 1 shows. None: always all of it.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where the fill starts. Horizontal fills from Left or Right, Vertical from Bottom or Top (other
// values count as Left and Bottom); Radial360 sweeps from the middle of that edge.
enum class FillOrigin { Bottom, Right, Top, Left };

// A coloured shape filling its rectangle, optionally shown only in part by a fill amount.
class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 12.0f;  // RoundedRectangle, canvas units
    float ringThickness = 0.2f;  // Ring, a fraction of the smaller half-size
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;  // Radial360

    // The part shown, always within 0..1.
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 on every write; NaN counts as 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace glumo
