#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace glumo {

// Work handed to the main thread from anywhere (platform events, SDK callbacks on other
// threads). The engine runs it at the start of the next frame, in the order it was posted.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while running waits for the next drain.
    void Drain();
    [[nodiscard]] bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace glumo
