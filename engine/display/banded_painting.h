#pragma once

#include <atomic>
#include <memory>
#include <semaphore>
#include <vector>

struct SDL_Surface;

namespace gullywump {

class Painter;

/// A frame this small is painted in well under a display's refresh on one thread, and waking
/// others would only add to its CPU.
constexpr long mostPixelsOnOneThread = 1'000'000;

/// Paints a large frame in bands of rows at once, on a few threads kept for it and on the caller's.
/// Each band paints the whole frame clipped to its rows, so the pixels are the same whatever the
/// bands; nothing that the painting reads may change until it returns.
class BandedPainting {
public:
    /// As many bands as the frame's size and the cores make worth it, or exactly `bands`.
    explicit BandedPainting(int bands = 0);
    ~BandedPainting();
    BandedPainting(const BandedPainting&) = delete;
    BandedPainting& operator=(const BandedPainting&) = delete;

    /// Calls `paint(painter)` once for each band of the canvas's rows, with a painter that keeps to
    /// them, and returns when all are painted. `paint` may run on several threads at once, and
    /// must not throw, as the painter never does: a band left half done would leave the others
    /// painting with what has gone, so a throw ends the program.
    template <class Paint>
    void operator()(SDL_Surface& canvas, const Paint& paint) {
        run(
            canvas,
            [](const void* context, Painter& painter) noexcept {
                (*static_cast<const Paint*>(context))(painter);
            },
            &paint);
    }

private:
    using Job = void (*)(const void* context, Painter& painter) noexcept;
    struct Worker;

    /// How many bands a canvas of this size is painted in, and on how many threads, the caller's
    /// among them.
    int bandsFor(int width, int height) const;
    int threadsFor(int width, int height) const;

    void run(SDL_Surface& canvas, Job job, const void* context);
    /// Starts workers up to `wanted`, if it can, and says how many there are to help.
    int readyWorkers(int wanted);
    /// Paints bands until none is left.
    void takeBands();
    void serve(Worker& worker);

    int bands_;
    int cores_;
    std::vector<std::unique_ptr<Worker>> workers_;

    // This frame's, set before the workers are woken.
    SDL_Surface* canvas_ = nullptr;
    Job job_ = nullptr;
    const void* context_ = nullptr;
    int bandCount_ = 0;
    bool isStopping_ = false;

    std::atomic<int> nextBand_{0};
    std::atomic<int> workersBusy_{0};
    std::binary_semaphore allDone_{0};
};

}  // namespace gullywump
