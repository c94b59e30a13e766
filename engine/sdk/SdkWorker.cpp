#include "engine/sdk/SdkWorker.hpp"

#include <system_error>

namespace glumo {

SdkWorker::SdkWorker() {
    // Where no thread can be started (the browser build has none), the jobs run in WaitIdle.
    try {
        thread_ = std::thread([this] { Loop(); });
    } catch (const std::system_error&) {
        inline_ = true;
    }
}

SdkWorker::~SdkWorker() {
    if (inline_) return;  // jobs still queued are dropped, as on the thread
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkWorker::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SdkWorker::WaitIdle() {
    if (inline_) {
        // One at a time in order; a job may submit more, which run before this returns.
        while (!jobs_.empty()) {
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            job();
        }
        return;
    }
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SdkWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Jobs still queued at shutdown are dropped: their callbacks would find no engine.
        if (stopping_) break;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        // Destroys what the job captured, outside the lock and before busy_ clears, so WaitIdle
        // returns only after the captures are gone.
        job = nullptr;
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    jobs_.clear();
    busy_ = false;
    idle_.notify_all();
}

}  // namespace glumo
