#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "platform/gles/GlCalls.hpp"

namespace glumo {

// What a GL buffer holds, as it was last sent, so that a frame that would send the same contents
// (the world held still, a pause) sends nothing.
template <typename T>
class SentBuffer {
public:
    // Fills the buffer bound to target with data unless it holds that already.
    void Send(GlCalls& calls, GLenum target, const std::vector<T>& data, GLenum usage) {
        if (data == sent_) return;
        calls.BufferData(target, data.size() * sizeof(T), data.data(), usage);
        sent_ = data;
    }

private:
    std::vector<T> sent_;
};

}  // namespace glumo
