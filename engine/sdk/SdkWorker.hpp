#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace glumo {

// A thread of an SDK's own, on which a simulated SDK does its work and raises its callbacks, as
// a real one would. Jobs run one at a time in the order given. Joined when destroyed. Where the
// system starts no threads, jobs run on the caller's thread in WaitIdle, in the same order.
class SdkWorker {
public:
    SdkWorker();
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    // Queues a job for the thread. Jobs must capture only what they own or what outlives them.
    void Submit(std::function<void()> job);
    // Blocks until every job submitted so far has finished.
    void WaitIdle();
    // The worker thread's id, to tell its callbacks from the main thread's (none when inline).
    [[nodiscard]] std::thread::id threadId() const { return thread_.get_id(); }

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    bool inline_ = false;  // no thread: WaitIdle runs the jobs
    std::thread thread_;   // started once everything above exists
};

}  // namespace glumo
