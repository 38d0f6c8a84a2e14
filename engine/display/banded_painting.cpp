#include "engine/display/banded_painting.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include "engine/core/usable_cores.h"
#include "engine/display/painter.h"

namespace gullywump {
namespace {

/// What each thread paints of a larger frame.
constexpr long pixelsPerThread = 500'000;

/// Beyond this many threads, the frame is mostly bound by memory.
constexpr int mostThreads = 8;

/// Bands are not equally busy: with several a thread, one that ends early takes another.
constexpr int bandsPerThread = 4;

}  // namespace

struct BandedPainting::Worker {
    std::binary_semaphore go{0};
    std::thread thread;
};

// The cores that the game may run on, which a CPU set or a container's quota may make far fewer
// than the machine's.
BandedPainting::BandedPainting(int bands) : bands_(bands), cores_(usableCores()) {}

BandedPainting::~BandedPainting() {
    isStopping_ = true;
    for (const auto& worker : workers_) worker->go.release();
    for (const auto& worker : workers_) worker->thread.join();
}

int BandedPainting::bandsFor(int width, int height) const {
    if (bands_ > 0) return bands_;
    const int threads = threadsFor(width, height);
    return threads == 1 ? 1 : threads * bandsPerThread;
}

int BandedPainting::threadsFor(int width, int height) const {
    if (bands_ > 0) return bands_;
    const long pixels = static_cast<long>(width) * height;
    if (pixels <= mostPixelsOnOneThread) return 1;
    return static_cast<int>(std::min(
        {(pixels + pixelsPerThread - 1) / pixelsPerThread, long{cores_}, long{mostThreads}}));
}

int BandedPainting::readyWorkers(int wanted) {
    // Started once, and more only should the window grow. Where the system will start no more,
    // those that there are paint it all.
    while (static_cast<int>(workers_.size()) < wanted) {
        auto& worker = *workers_.emplace_back(std::make_unique<Worker>());
        try {
            worker.thread = std::thread([this, &worker] { serve(worker); });
        } catch (const std::system_error&) {
            workers_.pop_back();
            break;
        }
    }
    return std::min(wanted, static_cast<int>(workers_.size()));
}

void BandedPainting::run(SDL_Surface& canvas, Job job, const void* context) {
    canvas_ = &canvas;
    job_ = job;
    context_ = context;
    bandCount_ = bandsFor(canvas.w, canvas.h);
    nextBand_.store(0, std::memory_order_relaxed);
    const int helpers = readyWorkers(threadsFor(canvas.w, canvas.h) - 1);
    workersBusy_.store(helpers, std::memory_order_relaxed);
    for (int i = 0; i < helpers; ++i) workers_[i]->go.release();
    takeBands();
    if (helpers > 0) allDone_.acquire();
}

void BandedPainting::takeBands() {
    const int height = canvas_->h;
    for (int band = nextBand_.fetch_add(1, std::memory_order_relaxed); band < bandCount_;
         band = nextBand_.fetch_add(1, std::memory_order_relaxed)) {
        const auto rowAt = [&](int edge) {
            return static_cast<int>(static_cast<long>(height) * edge / bandCount_);
        };
        Painter painter(*canvas_, rowAt(band), rowAt(band + 1));
        job_(context_, painter);
    }
}

void BandedPainting::serve(Worker& worker) {
    for (;;) {
        worker.go.acquire();
        if (isStopping_) return;
        takeBands();
        if (workersBusy_.fetch_sub(1, std::memory_order_acq_rel) == 1) allDone_.release();
    }
}

}  // namespace gullywump
