#pragma once
// Long work off the user-interface thread, one job at a time. A job runs on a thread of its
// own; what it posts waits in a mailbox under a mutex and reaches the owner's thread when the
// owner calls deliver(), which the wake-up it is given asks for (an event queued to the owner's
// event loop, say). Mail of a job that has been cancelled or replaced is dropped, so nothing of
// an old job arrives after a new one has started.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

class JobThread {
public:
    // The job: its stop flag, and a way to hand a function over to the owner's thread.
    using Post = std::function<void(std::function<void()>)>;
    using Job = std::function<void(const std::atomic<bool>& stop, const Post& post)>;

    // wake is called on the job's thread whenever mail waits; it must get deliver() called
    // on the owner's thread soon. finished is called there once the current job has ended,
    // after everything it posted.
    JobThread(std::function<void()> wake, std::function<void()> finished);
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    // Cancels the running job, then starts this one.
    void start(Job job);
    // Asks the job to end soon; what it posts on its way out still arrives.
    void stop();
    // Ends the job and waits for its thread; nothing it posted arrives after this.
    void cancel();
    bool running() const { return thread_.joinable(); }

    // On the owner's thread: runs what the current job has posted.
    void deliver();

private:
    void finish(std::uint64_t generation);

    std::function<void()> wake_;
    std::function<void()> finished_;
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> stop_;
    std::uint64_t generation_ = 0;  // the current job's number: anything posted by an older one is dropped
    std::mutex mailMutex_;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> mail_;
};
