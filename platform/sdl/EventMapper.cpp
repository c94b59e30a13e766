#include "platform/sdl/EventMapper.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "platform/sdl/OverlayLayout.hpp"

namespace glumo {

namespace {

bool PanelUp(Engine& engine) {
    const SimulatedAdNetwork* ads = engine.sdk().simulatedAds();
    return ads != nullptr && ads->rewardedPanel().visible;
}

}  // namespace

glm::vec2 EventMapper::ToPixels(float x, float y, glm::vec2 drawable) {
    // NaN fails both comparisons of clamp's bounds; treat it as the edge rather than pass it on.
    const float fx = std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f);
    const float fy = std::isnan(y) ? 0.0f : std::clamp(y, 0.0f, 1.0f);
    return {fx * drawable.x, (1.0f - fy) * drawable.y};
}

std::optional<glm::vec2> EventMapper::DragDirection(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return glm::vec2(-1.0f, 0.0f);
        case SDLK_RIGHT:
        case SDLK_d:
            return glm::vec2(1.0f, 0.0f);
        case SDLK_UP:
        case SDLK_w:
            return glm::vec2(0.0f, 1.0f);
        case SDLK_DOWN:
        case SDLK_s:
            return glm::vec2(0.0f, -1.0f);
        default:
            return std::nullopt;
    }
}

EventMapper::Action EventMapper::Handle(const SDL_Event& event, Engine& engine, glm::vec2 drawable) {
    switch (event.type) {
        case SDL_QUIT:
            engine.PostQuit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Forget();  // the engine ends every touch that is down
                engine.PostFocusChanged(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                engine.PostFocusChanged(true);
            }
            break;
        case SDL_FINGERDOWN:
            FingerDown(event.tfinger, engine, drawable);
            break;
        case SDL_FINGERMOTION:
            FingerMoved(event.tfinger, engine, drawable);
            break;
        case SDL_FINGERUP:
            FingerUp(event.tfinger, engine, drawable);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) break;
            if (event.key.keysym.sym == SDLK_F11) return Action::ToggleFullscreen;
            if (event.key.keysym.sym == SDLK_F3) return Action::ToggleFrameRate;
            if (const auto direction = DragDirection(event.key.keysym.sym);
                direction && !PanelUp(engine) && drags_.size() < kMaxQueuedDrags) {
                drags_.push_back(*direction);
            }
            break;
        default:
            break;  // mouse events included: the left button comes in as a finger
    }
    return Action::None;
}

int EventMapper::FreeId() const {
    for (int id = 0;; ++id) {
        if (id == kKeyFinger) continue;
        if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
            return id;
    }
}

void EventMapper::FingerDown(const SDL_TouchFingerEvent& event, Engine& engine, glm::vec2 drawable) {
    const glm::vec2 at = ToPixels(event.x, event.y, drawable);
    if (SimulatedAdNetwork* ads = engine.sdk().simulatedAds()) {
        if (ads->rewardedPanel().visible) {
            if (OverlayLayout::AdvertClose(drawable).Contains(at)) ads->Answer(AdAnswer::Close);
            return;
        }
        const auto banner = ads->bannerRect(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
        if (banner && Rect{glm::vec2(static_cast<float>(banner->x), static_cast<float>(banner->y)),
                           glm::vec2(static_cast<float>(banner->width), static_cast<float>(banner->height))}
                          .Contains(at)) {
            ads->ClickBanner();
            return;
        }
    }
    const auto known = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
        return f.device == event.touchId && f.finger == event.fingerId;
    });
    // A second down of a finger that is down counts as a move, as it does in Input.
    const int id = known != fingers_.end() ? known->id : FreeId();
    if (known == fingers_.end()) fingers_.push_back(Finger{event.touchId, event.fingerId, id});
    engine.input().BeginTouch(id, at);
}

void EventMapper::FingerMoved(const SDL_TouchFingerEvent& event, Engine& engine, glm::vec2 drawable) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
        return f.device == event.touchId && f.finger == event.fingerId;
    });
    if (it == fingers_.end()) return;  // a finger the panel took, or one that went down before focus was lost
    engine.input().MoveTouch(it->id, ToPixels(event.x, event.y, drawable));
}

void EventMapper::FingerUp(const SDL_TouchFingerEvent& event, Engine& engine, glm::vec2 drawable) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
        return f.device == event.touchId && f.finger == event.fingerId;
    });
    if (it == fingers_.end()) return;
    engine.input().EndTouch(it->id, ToPixels(event.x, event.y, drawable));
    fingers_.erase(it);
}

void EventMapper::Forget() {
    fingers_.clear();
    drags_.clear();
    dragFrame_ = -1;
}

void EventMapper::BeforeFrame(Engine& engine, glm::vec2 drawable) {
    Input& input = engine.input();
    const bool covered = PanelUp(engine);
    if (covered && !covered_) {
        // The panel covers the game: fingers held on it no longer reach it.
        for (const Finger& finger : fingers_) input.CancelTouch(finger.id);
        if (dragFrame_ >= 0) input.CancelTouch(kKeyFinger);
        Forget();
    }
    covered_ = covered;
    if (dragFrame_ < 0) {
        if (drags_.empty()) return;
        dragStart_ = drawable * 0.5f;
        input.BeginTouch(kKeyFinger, dragStart_);
        dragFrame_ = 0;
        return;
    }
    ++dragFrame_;
    const glm::vec2 direction = drags_.front() * kKeyDragLength;
    if (dragFrame_ <= kKeyDragMoves) {
        input.MoveTouch(kKeyFinger, dragStart_ + direction * (static_cast<float>(dragFrame_) /
                                                              static_cast<float>(kKeyDragMoves)));
        return;
    }
    input.EndTouch(kKeyFinger, dragStart_ + direction);
    drags_.pop_front();
    dragFrame_ = -1;
}

}  // namespace glumo
