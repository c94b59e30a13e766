/*
 * Builds a straight row of segments once in Awake, then spreads one progress value over them in
 * Update. The list of fill images made while building links the two: an image's index decides
 * which share of the progress it shows.
 */
#include "game/presentation/ClassicProgressBar.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/presentation/ProgressBarTemplate.hpp"

namespace glumo::game {

void ClassicProgressBar::Awake() {
    m_Rect = gameObject().GetComponent<RectTransform>();
    m_Image = ProgressBarTemplate::Find(gameObject());
    if (m_Image == nullptr || m_Rect == nullptr) return;
    m_Image->color = m_MainColor;
    m_Image->gameObject().SetActive(false);
    // Also keeps the division below away from zero; m_ProgressToFill then stays empty and Update
    // has nothing to fill.
    if (m_NumberOfSegments <= 0) return;
    m_SizeOfSegment = m_Rect->rect().size.x / static_cast<float>(m_NumberOfSegments);
    // Integer half, so with an odd count the middle segment has index half. Five segments 100 wide
    // with notches of 5 are moved by -200, -95, 10, 115 and 220.
    const int half = m_NumberOfSegments / 2;
    for (int i = 0; i < m_NumberOfSegments; ++i) {
        Image* fill = nullptr;
        Image& segment = ProgressBarTemplate::Copy(gameObject(), *m_Image, fill);
        segment.SetFillAmount(m_SizeOfSegment);
        if (auto* rect = segment.gameObject().GetComponent<RectTransform>()) rect->SetWidth(m_SizeOfSegment);
        // The notches come on top of the segments' widths: the row is wider than the bar.
        const float along =
            static_cast<float>(i - half) * m_SizeOfSegment + static_cast<float>(i) * m_SizeOfNotch;
        segment.transform().Translate({along, 0.0f, 0.0f}, Space::World);
        if (fill != nullptr) {
            fill->color = m_FillColor;
            m_ProgressToFill.push_back(fill);
            if (auto* rect = fill->gameObject().GetComponent<RectTransform>())
                rect->SetWidth(m_SizeOfSegment);
        }
    }
}

void ClassicProgressBar::Update() {
    const auto n = static_cast<float>(m_NumberOfSegments);
    const std::size_t count =
        std::min(m_ProgressToFill.size(), static_cast<std::size_t>(std::max(m_NumberOfSegments, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        // At 0.5 with five segments the amounts are 2.5, 1.5, 0.5, -0.5 and -1.5: two full, one
        // half full, two empty.
        m_ProgressToFill[i]->SetFillAmount(m_FillAmount * n - static_cast<float>(i));
    }
}

float ClassicProgressBar::ConvertFragmentToWidth(float fragment) const {
    // Gives 0 until Awake has found the rectangle.
    return m_Rect != nullptr ? m_Rect->rect().size.x * fragment : 0.0f;
}

}  // namespace glumo::game
