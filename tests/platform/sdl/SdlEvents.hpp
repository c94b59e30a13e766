// SDL events as the desktop's event pump would hand them over, for tests that feed the event
// mapper without a real keyboard, pad or window manager.
#pragma once

#include <SDL_events.h>

namespace glumo::testing {

inline SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    return event;
}

inline SDL_Event PadButton(Uint8 button, SDL_JoystickID pad = 0) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.which = pad;
    event.cbutton.button = button;
    event.cbutton.state = SDL_PRESSED;
    return event;
}

// A window event such as SDL_WINDOWEVENT_FOCUS_LOST.
inline SDL_Event WindowChange(Uint8 change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    return event;
}

}  // namespace glumo::testing
