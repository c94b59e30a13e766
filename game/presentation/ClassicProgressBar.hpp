#pragma once

#include <glm/vec4.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class Image;
class RectTransform;
}  // namespace glumo

namespace glumo::game {

// A progress value drawn as a row of separate segments along a straight bar. When created it
// copies the template image found among its children once per segment, each one N-th of the bar's
// width, spread along world x with a notch between them (the row comes out wider than the bar by
// the notches); every frame segment i's fill image is filled m_FillAmount x N - i, so they fill in
// turn from the first.
class ClassicProgressBar : public Component {
public:
    glm::vec4 m_MainColor{1.0f, 1.0f, 1.0f, 1.0f};  // the segments
    glm::vec4 m_FillColor{0.0f, 1.0f, 0.0f, 1.0f};  // the fill images
    int m_NumberOfSegments = 5;
    float m_SizeOfNotch = 5.0f;            // gap between segments, world units along x
    float m_FillAmount = 0.0f;             // the progress, 0..1
    RectTransform* m_Rect = nullptr;       // the bar's own rectangle, taken when it is created
    Image* m_Image = nullptr;              // the template segment
    std::vector<Image*> m_ProgressToFill;  // each segment's fill image, in segment order
    float m_SizeOfSegment = 0.0f;          // width of one segment

    // Builds the segments from the template (none when there are no segments or no template).
    void Awake() override;
    // Fills each segment: m_FillAmount x N - i, kept to 0..1 by the image.
    void Update() override;

    // The bar's width x fragment.
    [[nodiscard]] float ConvertFragmentToWidth(float fragment) const;
};

// ClassicProgressBar's fields, declared once: the state dump, the wiring checks and the scene tests read
// them.
constexpr auto Fields(FieldsOf<ClassicProgressBar>) {
    using namespace fields;
    return std::make_tuple(Value("m_MainColor", &ClassicProgressBar::m_MainColor),
                           Value("m_FillColor", &ClassicProgressBar::m_FillColor),
                           Value("m_NumberOfSegments", &ClassicProgressBar::m_NumberOfSegments),
                           Value("m_SizeOfNotch", &ClassicProgressBar::m_SizeOfNotch),
                           Value("m_FillAmount", &ClassicProgressBar::m_FillAmount),
                           Reference("m_Rect", &ClassicProgressBar::m_Rect),
                           Reference("m_Image", &ClassicProgressBar::m_Image),
                           Value("m_ProgressToFill", &ClassicProgressBar::m_ProgressToFill),
                           Value("m_SizeOfSegment", &ClassicProgressBar::m_SizeOfSegment));
}

}  // namespace glumo::game
