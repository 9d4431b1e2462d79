/*
 * Runs one job at a time on a thread of its own. Everything the job posts is tagged with its
 * generation number, so deliver() drops mail from jobs that were cancelled or replaced. start()
 * cancels first and then numbers the new job. The job's last post calls finish(), which joins the
 * thread on the owner's thread and reports the end there.
 */
#include "play/job_thread.h"

#include <exception>

JobThread::JobThread(std::function<void()> wake, std::function<void()> finished)
    : wake_(std::move(wake)), finished_(std::move(finished)) {}

JobThread::~JobThread() { cancel(); }

void JobThread::start(Job job) {
    cancel();
    // cancel() has already bumped the count; this second increment gives the new job a number that
    // no queued mail carries.
    const std::uint64_t generation = ++generation_;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    stop_ = stop;
    Post post = [this, generation](std::function<void()> f) {
        {
            const std::lock_guard lock(mailMutex_);
            mail_.emplace_back(generation, std::move(f));
        }
        wake_();
    };
    thread_ = std::thread([job = std::move(job), stop, post, this, generation] {
        job(*stop, post);
        // Posted after everything the job posted, so deliver() runs finish() after the job's other
        // mail.
        post([this, generation] { finish(generation); });
    });
}

void JobThread::stop() {
    if (stop_) stop_->store(true);
}

void JobThread::cancel() {
    // Bumped even when no thread runs, so mail still queued from a job that has ended is dropped
    // as well.
    ++generation_;
    if (!thread_.joinable()) return;
    stop_->store(true);
    thread_.join();
    stop_.reset();
}

void JobThread::deliver() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> mail;
    {
        const std::lock_guard lock(mailMutex_);
        mail.swap(mail_);
    }
    // What an older job posted is dropped; a function may itself start a new job. A function
    // that fails does not keep the others from running: the job's end must still arrive.
    std::exception_ptr failure;
    for (auto& [generation, f] : mail) {
        if (generation != generation_) continue;
        try {
            f();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void JobThread::finish(std::uint64_t generation) {
    // A finish from a replaced job does nothing, and so does one arriving after cancel() has
    // already joined the thread.
    if (generation != generation_ || !thread_.joinable()) return;
    thread_.join();
    stop_.reset();
    if (finished_) finished_();
}
