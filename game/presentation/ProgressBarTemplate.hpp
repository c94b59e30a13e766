#pragma once

namespace glumo {
class GameObject;
class Image;
}  // namespace glumo

namespace glumo::game {

// What the two segmented bars share: finding their template and copying it.
struct ProgressBarTemplate {
    // The first image widget among the bar's children, depth first (the bar's own image aside).
    [[nodiscard]] static Image* Find(const GameObject& bar);
    // A copy of the template under the bar, at the bar's position with no rotation, shown. Its
    // first child's image is returned through `fill` (nullptr when it has none).
    static Image& Copy(GameObject& bar, const Image& templateImage, Image*& fill);
};

}  // namespace glumo::game
