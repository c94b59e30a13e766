/*
 * Reports seconds since its construction, from the millisecond start kept then.
 */
#include "platform/web/WebClock.hpp"

#include <emscripten.h>

namespace glumo {

WebClock::WebClock() : startMs_(emscripten_get_now()) {}

double WebClock::Now() const {
    return (emscripten_get_now() - startMs_) / 1000.0;
}

}  // namespace glumo
