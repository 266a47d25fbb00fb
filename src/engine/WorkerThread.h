#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

// A second thread that shares batches of independent jobs with the thread
// that starts them. The starter hands over a batch and goes on with work of
// its own (drawing, which only it may do) while the worker takes jobs; then
// it takes whatever is left itself and waits for the rest. Jobs are taken
// one at a time, so a batch of two splits between the two threads.
//
// The thread starts with the first batch and is joined by the destructor.
// Nothing is allocated per batch.
class WorkerThread {
public:
    using Job = void (*)(void* context, size_t index);

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Jobs 0 to count - 1 of a batch: job(context, index). The previous
    // batch must have been finished.
    void Start(Job job, void* context, size_t count);
    // Runs the jobs the worker has not taken, then waits until every job of
    // the batch is done. The batch's effects are then visible here.
    void Finish();

private:
    void Loop();
    // Runs one job taken under the lock, with the lock released meanwhile.
    void RunTaken(std::unique_lock<std::mutex>& lock);

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable jobsWaiting_, batchDone_;
    Job job_ = nullptr;
    void* context_ = nullptr;
    size_t count_ = 0, next_ = 0, done_ = 0;
    bool stopping_ = false;
};
