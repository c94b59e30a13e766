#pragma once

#include <glm/vec4.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class Image;
}

namespace glumo::game {

// A progress value drawn as separate segments along an arc, with notches between them. When
// created it copies the template image found among its children once per segment, each turned
// clockwise along the arc, and every frame it fills each segment's fill image (the copy's first
// child) from m_FillAmount. The template sets how a segment looks: its fill method, its origin and
// whether its fill image stays within it.
class CircularProgressBar : public Component {
public:
    glm::vec4 m_MainColor{1.0f, 1.0f, 1.0f, 1.0f};  // the segments (the unfilled part)
    glm::vec4 m_FillColor{0.0f, 1.0f, 0.0f, 1.0f};  // the fill images
    int m_NumberOfSegments = 5;
    float m_StartAngle = 40.0f;            // degrees where the arc starts
    float m_EndAngle = 320.0f;             // degrees where it ends
    float m_SizeOfNotch = 5.0f;            // degrees between segments
    float m_FillAmount = 0.0f;             // the progress, 0..1
    Image* m_Image = nullptr;              // the template segment
    std::vector<Image*> m_ProgressToFill;  // each segment's fill image, in segment order
    float m_SizeOfSegment = 0.0f;          // one segment, as a share of a full circle

    // Builds the segments from the template (none when there are no segments or no template).
    void Awake() override;
    // Fills each segment: m_FillAmount x (end - start) / 360 - m_SizeOfSegment x i, kept to 0..1
    // by the image.
    void Update() override;

    // angle / 360, kept to 0..1.
    [[nodiscard]] static float NormalizeAngle(float angle);
    // fragment x 360.
    [[nodiscard]] static float ConvertCircleFragmentToAngle(float fragment);
};

// CircularProgressBar's fields, declared once: the state dump, the wiring checks and the scene tests read
// them.
constexpr auto Fields(FieldsOf<CircularProgressBar>) {
    using namespace fields;
    return std::make_tuple(Value("m_MainColor", &CircularProgressBar::m_MainColor),
                           Value("m_FillColor", &CircularProgressBar::m_FillColor),
                           Value("m_NumberOfSegments", &CircularProgressBar::m_NumberOfSegments),
                           Value("m_StartAngle", &CircularProgressBar::m_StartAngle),
                           Value("m_EndAngle", &CircularProgressBar::m_EndAngle),
                           Value("m_SizeOfNotch", &CircularProgressBar::m_SizeOfNotch),
                           Value("m_FillAmount", &CircularProgressBar::m_FillAmount),
                           Reference("m_Image", &CircularProgressBar::m_Image),
                           Value("m_ProgressToFill", &CircularProgressBar::m_ProgressToFill),
                           Value("m_SizeOfSegment", &CircularProgressBar::m_SizeOfSegment));
}

}  // namespace glumo::game
