/*
 * Builds a segmented arc once in Awake and refreshes its fill in Update. The two share
 * m_SizeOfSegment, a fraction of the full circle, and the list of fill images, whose order gives
 * each segment its place in the sequence.
 */
#include "game/presentation/CircularProgressBar.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/presentation/ProgressBarTemplate.hpp"

namespace glumo::game {

void CircularProgressBar::Awake() {
    m_Image = ProgressBarTemplate::Find(gameObject());
    if (m_Image == nullptr) return;
    m_Image->color = m_MainColor;
    m_Image->gameObject().SetActive(false);
    if (m_NumberOfSegments <= 0) return;
    const auto n = static_cast<float>(m_NumberOfSegments);
    // With the defaults, 280 degrees of arc less four 5-degree notches leaves 260, so each of five
    // segments spans 52 degrees, about 0.144 of a circle.
    m_SizeOfSegment = (1.0f - NormalizeAngle(m_StartAngle) - NormalizeAngle(360.0f - m_EndAngle) -
                       NormalizeAngle(m_SizeOfNotch) * (n - 1.0f)) /
                      n;
    for (int i = 0; i < m_NumberOfSegments; ++i) {
        Image* fill = nullptr;
        Image& segment = ProgressBarTemplate::Copy(gameObject(), *m_Image, fill);
        segment.SetFillAmount(m_SizeOfSegment);
        if (fill != nullptr) {
            fill->color = m_FillColor;
            m_ProgressToFill.push_back(fill);
        }
        // Clockwise along the arc, one segment and one notch further each time.
        const float turn = m_StartAngle + static_cast<float>(i) * (m_SizeOfSegment * 360.0f + m_SizeOfNotch);
        // Positive z turns run counter-clockwise, hence the minus; by default segment 1 is turned
        // 97 degrees.
        segment.transform().Rotate({0.0f, 0.0f, -turn});
    }
}

void CircularProgressBar::Update() {
    const float filledArc = m_FillAmount * ((m_EndAngle - m_StartAngle) / 360.0f);
    // Negative counts become 0 before the unsigned cast, which would otherwise make them huge.
    const std::size_t count =
        std::min(m_ProgressToFill.size(), static_cast<std::size_t>(std::max(m_NumberOfSegments, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        // At half progress by default, filledArc is about 0.389, giving 0.389, 0.244, 0.1 and then
        // negative amounts, which show as empty.
        m_ProgressToFill[i]->SetFillAmount(filledArc - m_SizeOfSegment * static_cast<float>(i));
    }
}

float CircularProgressBar::NormalizeAngle(float angle) {
    return std::clamp(angle / 360.0f, 0.0f, 1.0f);
}

float CircularProgressBar::ConvertCircleFragmentToAngle(float fragment) {
    return fragment * 360.0f;
}

}  // namespace glumo::game
