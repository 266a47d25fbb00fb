/*
 * One mutex guards every batch field. Start publishes a batch, and both Loop on the worker and
 * Finish on the starter take jobs through RunTaken, which counts each completion in done_.
 */
#include "engine/WorkerThread.h"

WorkerThread::~WorkerThread() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    jobsWaiting_.notify_one();
    thread_.join();
}

void WorkerThread::Start(Job job, void* context, size_t count) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = job;
        context_ = context;
        count_ = count;
        next_ = 0;
        done_ = 0;
    }
    // An empty batch starts no thread and needs no wake-up; Finish then returns at once, since
    // done_ equals count_.
    if (count == 0) return;
    if (!thread_.joinable()) thread_ = std::thread(&WorkerThread::Loop, this);
    jobsWaiting_.notify_one();
}

void WorkerThread::Finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (next_ < count_) RunTaken(lock);
    batchDone_.wait(lock, [this] { return done_ == count_; });
}

void WorkerThread::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        jobsWaiting_.wait(lock, [this] { return stopping_ || next_ < count_; });
        if (stopping_) return;
        RunTaken(lock);
    }
}

void WorkerThread::RunTaken(std::unique_lock<std::mutex>& lock) {
    // Claimed under the lock, so each index runs exactly once, on one thread.
    size_t index = next_++;
    Job job = job_;
    void* context = context_;
    lock.unlock();
    job(context, index);
    lock.lock();
    if (++done_ == count_) batchDone_.notify_all();
}
