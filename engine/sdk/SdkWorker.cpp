/*
 * One thread drains a queue of jobs under a single mutex, which it releases while a job runs, so a
 * job may itself submit more. Submit wakes the loop, and the loop wakes waiters once the queue is
 * empty and no job is running.
 */
#include "engine/sdk/SdkWorker.hpp"

namespace glumo {

SdkWorker::SdkWorker() : thread_([this] { Loop(); }) {}

SdkWorker::~SdkWorker() {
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
