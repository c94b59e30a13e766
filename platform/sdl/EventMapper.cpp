/*
 * Turns SDL events into touches, focus moves and short drags for the engine. Handle sorts each
 * event as it arrives: fingers go straight to the engine's input, while arrow keys, pad buttons
 * and stick pushes meet in Steer, which moves the focus and queues a drag. BeforeFrame then plays
 * the queued drags one at a time, a stage per call, as a finger with the id kKeyFinger. While the
 * rewarded advert's panel is visible, the game gets no new touches, steering or presses, and
 * BeforeFrame cancels those under way when it first sees the panel.
 */
#include "platform/sdl/EventMapper.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "platform/gles/OverlayLayout.hpp"

namespace glumo {

namespace {

// False as well when the engine has no simulated ad network.
bool PanelUp(Engine& engine) {
    const SimulatedAdNetwork* ads = engine.sdk().simulatedAds();
    return ads != nullptr && ads->rewardedPanel().visible;
}

// Horizontal is looked at first, so a diagonal would count as left or right. The callers pass
// directions along one axis; a zero vector would come out as Down.
FocusMove MoveFor(glm::vec2 direction) {
    if (direction.x < 0.0f) return FocusMove::Left;
    if (direction.x > 0.0f) return FocusMove::Right;
    return direction.y > 0.0f ? FocusMove::Up : FocusMove::Down;
}

}  // namespace

// SDL's game controller support must still be running here, because each pad opened in PadAdded is
// closed.
EventMapper::~EventMapper() {
    for (const auto& [instance, pad] : pads_) SDL_GameControllerClose(pad);
}

// Takes SDL's 0 to 1 touch position, with y down, to pixels with y up. On a drawable 800 high, y
// 0.25 becomes 600. Positions outside the window end up on its edge.
glm::vec2 EventMapper::ToPixels(float x, float y, glm::vec2 drawable) {
    // NaN fails both comparisons of clamp's bounds; treat it as the edge rather than pass it on.
    const float fx = std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f);
    const float fy = std::isnan(y) ? 0.0f : std::clamp(y, 0.0f, 1.0f);
    return {fx * drawable.x, (1.0f - fy) * drawable.y};
}

// Directions have y up, as the game's screen does. These are key codes, not positions on the
// keyboard, so the letters follow the player's layout.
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

std::optional<glm::vec2> EventMapper::PadDirection(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return glm::vec2(-1.0f, 0.0f);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return glm::vec2(1.0f, 0.0f);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return glm::vec2(0.0f, 1.0f);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return glm::vec2(0.0f, -1.0f);
        default:
            return std::nullopt;
    }
}

// Only a key press can return something other than None; the caller has to carry out that action,
// as nothing is done about it here.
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
            return KeyDown(event.key, engine);
        case SDL_CONTROLLERDEVICEADDED:
            // SDL gives a device index when a pad is added but an instance id when it is removed,
            // so the two values of which must not be mixed.
            PadAdded(event.cdevice.which, engine);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            PadRemoved(event.cdevice.which, engine);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            PadButton(event.cbutton, engine);
            break;
        case SDL_CONTROLLERAXISMOTION:
            PadAxis(event.caxis, engine);
            break;
        default:
            break;  // mouse events included: the left button comes in as a finger
    }
    return Action::None;
}

EventMapper::Action EventMapper::KeyDown(const SDL_KeyboardEvent& key, Engine& engine) {
    // Repeats are dropped, so holding an arrow key queues one drag and moves the focus once.
    if (key.repeat != 0) return Action::None;
    const SDL_Keycode code = key.keysym.sym;
    engine.log().Debug("key {}", SDL_GetKeyName(code));
    if (code == SDLK_F11) return Action::ToggleFullscreen;
    if (code == SDLK_F3) return Action::ToggleFrameRate;
    if (const auto direction = DragDirection(code)) {
        Steer(*direction, engine);
    } else if (code == SDLK_TAB && !PanelUp(engine)) {
        engine.ui().focus().Move((key.keysym.mod & KMOD_SHIFT) != 0 ? FocusMove::Previous : FocusMove::Next);
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_SPACE) {
        Press(engine);
    } else if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        Back(engine);
    }
    return Action::None;
}

void EventMapper::PadButton(const SDL_ControllerButtonEvent& button, Engine& engine) {
    const char* name =
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button.button));
    engine.log().Debug("gamepad {}: button {}", button.which, name != nullptr ? name : "unknown");
    if (const auto direction = PadDirection(button.button)) {
        Steer(*direction, engine);
    } else if (button.button == SDL_CONTROLLER_BUTTON_A) {
        Press(engine);
    } else if (button.button == SDL_CONTROLLER_BUTTON_B || button.button == SDL_CONTROLLER_BUTTON_START) {
        Back(engine);
    }
}

// Turns a stick push into a single step. Once pushed, an axis does not steer that way again until
// it has come back under kStickRest; between the two limits nothing changes, so a stick trembling
// near kStickPush does not steer repeatedly. A swing straight to the other side steers at once,
// because the sign differs from the stored one.
void EventMapper::PadAxis(const SDL_ControllerAxisEvent& axis, Engine& engine) {
    if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const float lean = static_cast<float>(axis.value) / 32767.0f;
    // Kept by pad and axis, so the two axes do not disturb each other. A first look creates the
    // entry as 0, at rest.
    int& pushed = sticks_[{axis.which, axis.axis}];
    if (std::abs(lean) < kStickRest) {
        pushed = 0;
        return;
    }
    const int way = lean > 0.0f ? 1 : -1;
    if (std::abs(lean) < kStickPush || pushed == way) return;
    pushed = way;
    // SDL's sticks point down for a positive y; the game's screen has y up.
    const auto sign = static_cast<float>(way);
    // Full up reads about -1, so way is -1 and the direction becomes (0, 1).
    Steer(axis.axis == SDL_CONTROLLER_AXIS_LEFTX ? glm::vec2(sign, 0.0f) : glm::vec2(0.0f, -sign), engine);
}

void EventMapper::PadAdded(int deviceIndex, Engine& engine) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        engine.log().Error("gamepad {} could not be opened ({})", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening a pad that is already open adds to SDL's count for it, so the close below gives back
    // only this extra opening.
    if (pads_.contains(instance)) {
        SDL_GameControllerClose(pad);  // SDL reports pads already plugged in at start once more
        return;
    }
    pads_[instance] = pad;
    const char* name = SDL_GameControllerName(pad);
    engine.log().Info("gamepad connected: {}", name != nullptr ? name : "unnamed");
}

void EventMapper::PadRemoved(SDL_JoystickID instance, Engine& engine) {
    const auto it = pads_.find(instance);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    // Drops the axes of this pad only; the first half of the key is the instance id.
    std::erase_if(sticks_, [instance](const auto& entry) { return entry.first.first == instance; });
    engine.log().Info("gamepad disconnected");
}

void EventMapper::Steer(glm::vec2 direction, Engine& engine) {
    if (PanelUp(engine)) return;  // the advert's screen takes no steering
    // With the queue full the drag is dropped, yet the focus still moves. The drag being played
    // counts too, as it stays at the front until it ends.
    if (drags_.size() < kMaxQueuedDrags) drags_.push_back(direction);
    engine.ui().focus().Move(MoveFor(direction));
}

void EventMapper::Press(Engine& engine) {
    if (!PanelUp(engine)) engine.ui().focus().Press();
}

// While the advert is up, back answers the advert alone and does not reach the focus behind it.
void EventMapper::Back(Engine& engine) {
    SimulatedAdNetwork* ads = engine.sdk().simulatedAds();
    if (ads != nullptr && ads->rewardedPanel().visible) {
        ads->Answer(AdAnswer::Close);  // what its "X" does
        return;
    }
    engine.ui().focus().Back();
}

// Gives the lowest id not in use, passing over kKeyFinger so that a real finger never shares an id
// with the played drag. If 0, 1 and 2 are held and 1 is lifted, the next finger gets 1. The search
// ends because fingers_ is finite.
int EventMapper::FreeId() const {
    for (int id = 0;; ++id) {
        if (id == kKeyFinger) continue;
        if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
            return id;
    }
}

// The advert's panel is asked first, then the banner, and only then the game. A touch taken by
// either is not put in fingers_, so its later moves and its release are ignored too.
void EventMapper::FingerDown(const SDL_TouchFingerEvent& event, Engine& engine, glm::vec2 drawable) {
    const glm::vec2 at = ToPixels(event.x, event.y, drawable);
    if (SimulatedAdNetwork* ads = engine.sdk().simulatedAds()) {
        if (ads->rewardedPanel().visible) {
            if (OverlayLayout::AdvertClose(drawable).Contains(at)) ads->Answer(AdAnswer::Close);
            return;
        }
        const auto banner = ads->bannerRect(static_cast<int>(drawable.x), static_cast<int>(drawable.y),
                                            OverlayLayout::BannerDensity(drawable));
        if (banner && Rect{glm::vec2(static_cast<float>(banner->x), static_cast<float>(banner->y)),
                           glm::vec2(static_cast<float>(banner->width), static_cast<float>(banner->height))}
                          .Contains(at)) {
            ads->ClickBanner();
            return;
        }
    }
    // Device and finger are compared together, since two touch devices may use the same finger id.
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
    // The touch is ended before the entry is erased, because the iterator supplies the id. After
    // that FreeId may hand the id out again.
    engine.input().EndTouch(it->id, ToPixels(event.x, event.y, drawable));
    fingers_.erase(it);
}

// Emptying the queue and resetting dragFrame_ belong together: BeforeFrame reads the front of the
// queue whenever dragFrame_ is 0 or more. Nothing is sent to the engine, so the caller must see to
// touches still down.
void EventMapper::Forget() {
    fingers_.clear();
    drags_.clear();
    dragFrame_ = -1;
}

// Moves the drag on by one stage per call. dragFrame_ is -1 when idle, 0 once the touch has begun,
// then 1 to kKeyDragMoves for the moves, and the call after those ends it. With 4 moves, a drag
// would take 6 calls and pass through a quarter, half, three quarters and all of its length.
void EventMapper::BeforeFrame(Engine& engine, glm::vec2 drawable) {
    Input& input = engine.input();
    const bool covered = PanelUp(engine);
    // Acts only on the change from uncovered to covered; later frames under the same panel have
    // nothing left to cancel.
    if (covered && !covered_) {
        // The panel covers the game: fingers held on it no longer reach it.
        for (const Finger& finger : fingers_) input.CancelTouch(finger.id);
        if (dragFrame_ >= 0) input.CancelTouch(kKeyFinger);
        Forget();
    }
    covered_ = covered;
    if (dragFrame_ < 0) {
        if (drags_.empty()) return;
        // The start is fixed for the whole drag, so a change of the drawable's size halfway does
        // not make it jump.
        dragStart_ = drawable * 0.5f;
        input.BeginGesture(kKeyFinger, dragStart_);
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
    // The last move has already reached this point, so the release adds no distance. Only now does
    // the drag leave the queue, and the next one begins with the following call.
    input.EndTouch(kKeyFinger, dragStart_ + direction);
    drags_.pop_front();
    dragFrame_ = -1;
}

}  // namespace glumo
