/*
 * Tests that WorkerThread runs each index of a batch exactly once, that Finish returns only after
 * all of them have run, and that the thread calling Start helps run the remaining jobs inside
 * Finish. A batch is a function pointer, a context pointer and a count, and each job receives the
 * context and its own index. One worker is reused across many Start/Finish pairs, and every Start
 * is followed by its Finish before the next batch begins.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/WorkerThread.h"

namespace {

// Records, for each index, how many times its job ran and on which thread; the counters are atomic
// so two threads running the same index would still both be counted.
struct Batch {
    std::vector<std::atomic<int>> runs;
    std::vector<std::thread::id> ranOn;
    explicit Batch(size_t count) : runs(count), ranOn(count) {}
    static void Run(void* context, size_t index) {
        Batch& batch = *static_cast<Batch*>(context);
        ++batch.runs[index];
        batch.ranOn[index] = std::this_thread::get_id();
    }
};

}  // namespace

TEST(WorkerThread, RunsEveryJobOfEveryBatchOnceAndFinishesOnlyWhenAllAreDone) {
    WorkerThread worker;
    // Three hundred rounds of four sizes repeat the handoff between worker and starter often
    // enough for a race to show; the count of 0 checks that Finish returns when there is nothing
    // to do.
    for (int round = 0; round < 300; ++round) {
        for (size_t count : {0u, 1u, 2u, 7u}) {
            Batch batch(count);
            worker.Start(&Batch::Run, &batch, count);
            worker.Finish();
            // Exactly 1 is required: 0 means a job was lost, 2 means the worker and the starter
            // both took it.
            for (size_t i = 0; i < count; ++i) ASSERT_EQ(batch.runs[i].load(), 1) << "job " << i << " of " << count;
        }
    }
}

TEST(WorkerThread, TakesJobsWhileTheStarterIsBusyAndTheStarterTakesTheRest) {
    WorkerThread worker;
    // Job 0 holds the worker until another job has run: only the starter,
    // inside Finish, can run one then.
    struct Held {
        std::atomic<int> started{0};
        std::atomic<bool> released{false};
        std::thread::id ranOn[4];
        static void Run(void* context, size_t index) {
            Held& held = *static_cast<Held*>(context);
            held.ranOn[index] = std::this_thread::get_id();
            ++held.started;
            if (index > 0) {
                held.released = true;
                return;
            }
            // The ten-second deadline keeps a broken worker from hanging the test; job 0 otherwise
            // spins until a later job sets released.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!held.released.load() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        }
    } held;
    worker.Start(&Held::Run, &held, 4);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (held.started.load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // A count of 1 here means the worker holds job 0 and nothing else has started.
    ASSERT_EQ(held.started.load(), 1) << "the worker took no job before Finish";
    worker.Finish();
    EXPECT_EQ(held.started.load(), 4);
    EXPECT_NE(held.ranOn[0], std::this_thread::get_id());
    // Job 1 running on this thread shows that Finish ran jobs itself instead of blocking until the
    // worker was free.
    EXPECT_EQ(held.ranOn[1], std::this_thread::get_id()) << "the starter waited instead of taking jobs";
}

TEST(WorkerThread, ANeverStartedWorkerOrAnIdleOneGoesAwayCleanly) {
    { WorkerThread never; }
    WorkerThread idle;
    Batch batch(2);
    idle.Start(&Batch::Run, &batch, 2);
    idle.Finish();
    // The sum is checked, so the test passes whichever thread ran each job.
    EXPECT_EQ(batch.runs[0].load() + batch.runs[1].load(), 2);
}
