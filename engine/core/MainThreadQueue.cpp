/*
 * Collects callables under a mutex and runs them in batches outside it.
 */
#include "engine/core/MainThreadQueue.hpp"

namespace glumo {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // The lock is already released here, so a job may itself call Post without deadlocking.
    for (auto& work : batch) work();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace glumo
