// How fast the game is. Each row's counters are the figures that matter, and each row is held to
// its budget, as docs/tools.md lists them: a row over budget fails the run.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/scene_names.h"
#include "engine/display/image.h"
#include "engine/display/renderer.h"
#include "engine/host/window.h"
#include "play/actors/seed.h"
#include "sites/site8/coral_sculpture.h"
#include "tools/benchmark/allocation_count.h"
#include "tools/playtest/driver.h"

namespace gullywump {
namespace {

using Microseconds = std::chrono::duration<double, std::micro>;
using Seconds = std::chrono::duration<double>;

constexpr int framesPerRun = 1500;

double microsecondsFor(auto action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return Microseconds(std::chrono::steady_clock::now() - start).count();
}

Microseconds threadCpuTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The real time of an action, and whether the thread was off the CPU for part of it: put aside for
/// another, held by the machine's host, or waiting on a page. Such a gap of milliseconds outweighs
/// hundreds of frames and falls on one side of a ratio, so the rows that time frames leave it out.
struct Timing {
    double microseconds;
    bool isDisturbed;
};

Timing timingOf(auto action) {
    const Microseconds cpuStart = threadCpuTime();
    const double wall = microsecondsFor(action);
    const double cpu = (threadCpuTime() - cpuStart).count();
    constexpr double slackMicroseconds = 20;
    return {wall, wall > cpu + slackMicroseconds};
}

/// Whether enough frames ran undisturbed for a row to judge by them.
bool isTooBusy(benchmark::State& state, int disturbed, int frames) {
    if (disturbed <= frames / 2) return false;
    state.SkipWithError("the machine is too busy: most frames lost the CPU");
    return true;
}

/// The whole process's, every thread's: a renderer may draw on threads of its own.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double residentMegabytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The most that a counter of the rows whose names begin so may be.
struct Budget {
    std::string row;
    std::string counter;
    double limit;
};

const std::vector<Budget> budgets{
    {"memory", "last_round_MB", 250},
    {"memory", "growth_MB", 20},
    {"frame/", "frame/box2d", 1.5},
    {"burst", "worst/median", 10},
    {"build_level", "slowest_in_frames", 3},
    {"draw/", "allocations", 0.5},
    // The screenful is a small picture scaled up to the window, which the painter mixes along its
    // rows: here about a third of a frame of the busiest level.
    {"draw/scn_level", "cpu/screenful", 10},
    {"draw/" + std::string(homeScene), "cpu/screenful", 1.5},
    {"still/paused", "cores", 0.1},
    {"quiet/scn_jobsite8page", "cores", 0.1},
    {"quiet/paused", "cores", 0.1},
    // Job site 1's and 5's pages and the showcase are not at a tenth yet: at 1280 x 800 the pages
    // take 0.06 to 0.08 of a core, and the showcase 0.10 to 0.14, so these only catch a change
    // that makes them about twice as dear.
    {"quiet/scn_jobsite", "cores", 0.15},
    {"quiet/" + std::string(closingScene), "cores", 0.25},
    // The share painted is the same on a busy machine as on an idle one, and would be 1 if every
    // frame were painted whole: at most 0.14 on any of these, from 1280 x 800 to 2560 x 1440.
    {"quiet/", "painted", 0.2},
};

constexpr int framesPerLap = 150;

/// Drawn frames, two a game frame, for a swim there and back, and all that it shows on the card.
constexpr int warmUpDrawn = 2 * 2 * framesPerLap;

/// One frame of a player who swims to and fro, so that the camera and the culling have work.
void playFrame(Driver& driver, int frame) {
    if (frame % framesPerLap == 0) {
        driver.touch(Phase::began, {frame / framesPerLap % 2 == 0 ? 10.0F : 470.0F, 150});
    }
    driver.frames(1);
}

/// The level of a site that has the most moving bodies.
std::string busiestLevel(int site) {
    Driver driver;
    std::pair<long, std::string> busiest;
    for (int number = 1; number <= levelsPerSite; ++number) {
        driver.scene(levelScene(site, number));
        const long moving = std::ranges::count_if(
            driver.level()->gameScreen->objects(), [](const GameObject& object) {
                return object.body() != nullptr && object.body()->type == BodyType::dynamic;
            });
        busiest = std::max(busiest, {moving, levelScene(site, number)});
    }
    return busiest.second;
}

/// A window at the first size the game opens, or filling the screen, which shows frames as soon as
/// they are drawn, or when the display next refreshes.
Window openWindow(bool waitsForDisplay, bool isFullscreen = false) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, waitsForDisplay ? "1" : "0");
    return Window({.title = "Gullywump benchmark",
                   .icon = findDataFolder() / "assets/pictures/icon.png",
                   .isFullscreen = isFullscreen});
}

/// Runs the window's own loop for `milliseconds`.
void runWindowFor(Window& window, Engine& engine, Uint32 milliseconds) {
    SDL_AddTimer(
        milliseconds,
        [](Uint32, void*) -> Uint32 {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
            return 0;
        },
        nullptr);
    window.run(engine);
}

/// A whole frame without drawing, against the part of it that Box2D takes.
void frame(benchmark::State& state, const std::string& level) {
    Driver driver;
    driver.scene(level);
    const World& physics = driver.level()->gameScreen->physics;
    int frames = 0;
    int disturbed = 0;
    double total = 0;
    Microseconds solver{};
    for (auto _ : state) {
        const auto solverBefore = physics.timeInSolver();
        const Timing timing = timingOf([&] { playFrame(driver, frames++); });
        if (timing.isDisturbed) {
            ++disturbed;
            continue;
        }
        total += timing.microseconds;
        solver += physics.timeInSolver() - solverBefore;
    }
    if (isTooBusy(state, disturbed, frames)) return;
    state.counters["frame/box2d"] = total / solver.count();
    state.counters["disturbed"] = disturbed;
}

/// The last level's sculpture growing, up to ten corals a frame.
void burst(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver;
        driver.scene(levelScene(jobSiteCount, levelsPerSite));
        GameScreen& screen = *driver.level()->gameScreen;

        std::vector<double> usual;
        for (int i = 0; i < framesPerRun; ++i) {
            const Timing timing = timingOf([&] { playFrame(driver, i); });
            if (!timing.isDisturbed) usual.push_back(timing.microseconds);
        }
        if (isTooBusy(state, framesPerRun - static_cast<int>(usual.size()), framesPerRun)) return;
        std::ranges::sort(usual);
        const double median = usual[usual.size() / 2];

        auto& sculpture = static_cast<CoralSculpture&>(*screen.nearest(ActorType::geo, {}));
        for (const auto& sensor : sculpture.sensors)
            newSeed(screen, {.at = sensor.body.position()});
        double worst = 0;
        int disturbed = 0;
        for (int i = 0; i < 5 * framesPerSecond; ++i) {
            const Timing timing = timingOf([&] { driver.frames(1); });
            if (timing.isDisturbed)
                ++disturbed;
            else
                worst = std::max(worst, timing.microseconds);
        }

        state.counters["corals"] = screen.count(ActorType::coralHead);
        state.counters["worst_us"] = worst;
        state.counters["worst/median"] = worst / median;
        state.counters["disturbed"] = disturbed;
    }
}

void loadPictures(const Node& node, Renderer& renderer) {
    if (const auto* image = dynamic_cast<const Image*>(&node))
        renderer.drawPicture(image->picture(), {}, {}, 1);
    for (const Node* child : node.children()) loadPictures(*child, renderer);
}

/// Every level from cold: its file read, its scene built and all its "@2" pictures decoded and
/// sent to the window's renderer.
void buildLevel(benchmark::State& state) try {
    for (auto _ : state) {
        std::pair<double, std::string> slowest;
        for (const std::string& level : Scenes(findDataFolder()).levelNames()) {
            Driver driver;
            Window window = openWindow(false);
            window.draw(driver.game.engine.stage, 1);
            const double time = microsecondsFor([&] {
                driver.scene(level);
                loadPictures(*driver.level(), window.renderer());
            });
            slowest = std::max(slowest, {time, level});
        }
        state.counters["slowest_in_frames"] = Microseconds(slowest.first) / Frames(1);
        state.SetLabel(slowest.second);
    }
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}

/// Ten rounds of all the levels in one windowed game, each level drawn so that its pictures are
/// on the graphics card.
void memory(benchmark::State& state) try {
    for (auto _ : state) {
        Driver driver;
        Window window = openWindow(false);
        double firstRound = 0;
        for (int round = 1; round <= 10; ++round) {
            for (const std::string& level : driver.game.scenes.levelNames()) {
                driver.scene(level);
                for (int second = 0; second < 2; ++second) {
                    driver.frames(framesPerSecond / 2);
                    window.draw(driver.game.engine.stage, 1);
                }
            }
            if (round == 1) firstRound = residentMegabytes();
        }
        state.counters["first_round_MB"] = firstRound;
        state.counters["last_round_MB"] = residentMegabytes();
        state.counters["growth_MB"] = residentMegabytes() - firstRound;
    }
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}

/// The CPU of drawing one picture the size of the window, which the drawn frames are measured in.
double screenfulSeconds(Window& window, Stage& stage) {
    stage.content.isVisible = false;
    Image& picture =
        newImage(stage, "back_blue.jpg", {.at = screenArea.centre(), .size = screenArea.size()});
    constexpr int count = 200;
    const double start = cpuSeconds();
    for (int i = 0; i < count; ++i) {
        window.renderer().forgetShown();
        window.draw(stage, 1);
    }
    picture.removeSelf();
    stage.content.isVisible = true;
    return (cpuSeconds() - start) / count;
}

/// A real window, drawn twice for each game frame and shown at once. Its CPU is every thread's.
void draw(benchmark::State& state, const std::string& scene) try {
    Driver driver;
    Window window = openWindow(false);
    driver.scene(scene);
    const double screenful = screenfulSeconds(window, driver.game.engine.stage);
    int drawn = 0;
    int presented = 0;
    long allocated = 0;
    const double cpuStart = cpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const bool isNewFrame = drawn % 2 == 0;
        if (isNewFrame) playFrame(driver, drawn / 2);
        const long before = allocationsSoFar();
        presented += window.draw(driver.game.engine.stage, isNewFrame ? 0.5F : 1) ? 1 : 0;
        if (drawn >= warmUpDrawn) allocated += allocationsSoFar() - before;
        ++drawn;
    }
    const double cpu = (cpuSeconds() - cpuStart) / drawn;
    const double wall = Seconds(std::chrono::steady_clock::now() - wallStart).count();
    state.counters["drawn"] = drawn / wall;
    state.counters["presented"] = presented;
    state.counters["cpu_ms"] = cpu * 1000;
    state.counters["cpu/screenful"] = cpu / screenful;
    state.counters["allocations"] = static_cast<double>(allocated) / (drawn - warmUpDrawn);
    state.counters["MB"] = residentMegabytes();
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}

/// The game's own loop in a window that keeps to the display, on a scene whose picture stands
/// still, or nearly: the share of a core that it takes, the frames a second that it draws, and
/// the share of the window that each paints, where the CPU paints. A level is played for some
/// seconds, swimming to and fro, and paused; other scenes are only watched.
void still(benchmark::State& state, const std::string& scene, std::optional<int> pausedAfter,
           bool isFullscreen) try {
    for (auto _ : state) {
        Driver driver;
        Window window = openWindow(true, isFullscreen);
        driver.scene(scene);
        if (pausedAfter) {
            for (int frame = 0; frame < *pausedAfter * framesPerSecond; ++frame)
                playFrame(driver, frame);
            driver.level()->pauseGame();
        } else {
            driver.frames(framesPerSecond);
        }
        driver.frames(3 * framesPerSecond);  // For the last trail of bubbles to rise and fade.
        runWindowFor(window, driver.game.engine, 500);  // For the first whole frame.

        const Renderer& renderer = window.renderer();
        const long shownBefore = window.framesShown();
        const long paintedBefore = renderer.pixelsPainted();
        const double cpuStart = cpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        runWindowFor(window, driver.game.engine, 3000);
        const double wall = Seconds(std::chrono::steady_clock::now() - wallStart).count();
        const auto shown = static_cast<double>(window.framesShown() - shownBefore);
        const Size pixels = renderer.pixels();
        state.counters["cores"] = (cpuSeconds() - cpuStart) / wall;
        state.counters["drawn"] = shown / wall;
        state.counters["painted"] =
            renderer.isPainted() && shown > 0
                ? static_cast<double>(renderer.pixelsPainted() - paintedBefore) /
                      (shown * pixels.width * pixels.height)
                : 1;
        state.counters["width"] = pixels.width;
        state.counters["height"] = pixels.height;
    }
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}

/// A player who swims to and fro with the mouse, pressing at one side of the window and then the
/// other, a lap at each, as `playFrame` does with a finger.
class MouseSwimmer {
public:
    explicit MouseSwimmer(Size window) : window_(window) {}

    /// Presses at the next side.
    void press() {
        const Uint32 button = SDL_BUTTON_LEFT;
        SDL_Event up{.button = {.type = SDL_MOUSEBUTTONUP, .button = button}};
        SDL_PushEvent(&up);
        const float share = laps_++ % 2 == 0 ? 10.0F / 480 : 470.0F / 480;
        SDL_Event down{.button = {.type = SDL_MOUSEBUTTONDOWN,
                                  .button = button,
                                  .x = static_cast<Sint32>(share * window_.width),
                                  .y = static_cast<Sint32>(window_.height * 150 / 320)}};
        SDL_PushEvent(&down);
    }

    /// Presses at each side in turn, on SDL's timer thread, until it is removed.
    SDL_TimerID start() {
        press();
        const auto milliseconds = static_cast<Uint32>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Frames(framesPerLap)).count());
        return SDL_AddTimer(
            milliseconds,
            [](Uint32 interval, void* swimmer) -> Uint32 {
                static_cast<MouseSwimmer*>(swimmer)->press();
                return interval;
            },
            this);
    }

private:
    Size window_;
    int laps_ = 0;
};

/// The game's own loop, keeping to the display in a window that fills the screen, as the player
/// swims to and fro in a busy level: the new frames a second that it shows, and the CPU of each,
/// every thread's. Not held to a budget, as it depends on the screen and the cores; the screen is
/// the X server's, and tools/benchmark/pace runs it at several sizes.
void pace(benchmark::State& state, const std::string& level) try {
    for (auto _ : state) {
        Driver driver;
        Window window = openWindow(true, true);
        driver.scene(level);
        MouseSwimmer swimmer(window.renderer().pixels());
        const SDL_TimerID swimming = swimmer.start();
        runWindowFor(window, driver.game.engine, 2000);  // For its pictures to be decoded.
        const long shownBefore = window.framesShown();
        const double cpuStart = cpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        runWindowFor(window, driver.game.engine, 10000);
        const double shown = static_cast<double>(window.framesShown() - shownBefore);
        const double wall = Seconds(std::chrono::steady_clock::now() - wallStart).count();
        const double cpu = cpuSeconds() - cpuStart;
        SDL_RemoveTimer(swimming);
        const Size pixels = window.renderer().pixels();
        state.counters["width"] = pixels.width;
        state.counters["height"] = pixels.height;
        state.counters["shown/s"] = shown / wall;
        state.counters["cpu_ms"] = cpu / shown * 1000;
        state.counters["cores"] = cpu / wall;
        state.SetLabel(window.renderer().isPainted() ? "painted" : "SDL's renderer");
    }
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}

/// Why a row could not be measured, if it could not. The library says so in other words from its
/// version 1.8 on, so each version is asked in its own.
std::optional<std::string> errorOf(const auto& run) {
    if constexpr (requires { run.skipped; }) {
        using Skipped = decltype(run.skipped);
        if (run.skipped == Skipped::SkippedWithError) return run.skip_message;
    } else {
        if (run.error_occurred) return run.error_message;
    }
    return std::nullopt;
}

/// Notes each row that is over its budget.
class BudgetKeeper : public benchmark::ConsoleReporter {
public:
    int overBudget = 0;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            if (const auto error = errorOf(run)) {
                std::cerr << name << ": " << *error << '\n';
                ++overBudget;
            }
            for (const Budget& budget : budgets) {
                const auto counter = run.counters.find(budget.counter);
                if (!name.starts_with(budget.row) || counter == run.counters.end()) continue;
                const double value = counter->second.value;
                if (value <= budget.limit) continue;
                std::cerr << name << ": " << budget.counter << " is " << value
                          << ", over its budget of " << budget.limit << '\n';
                ++overBudget;
            }
        }
    }
};

void registerAll() {
    const auto add = [](const std::string& name, int iterations, auto... arguments) {
        benchmark::RegisterBenchmark(name.c_str(), arguments...)
            ->Iterations(iterations)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("memory", 1, memory);
    add("frame/" + levelScene(1, 1), framesPerRun, frame, levelScene(1, 1));
    for (int site = 1; site <= jobSiteCount; ++site) {
        const std::string level = busiestLevel(site);
        add("frame/" + level, framesPerRun, frame, level);
    }
    add("burst", 1, burst);
    add("build_level", 1, buildLevel);
    const std::string level = busiestLevel(jobSiteCount);
    add("draw/" + level, framesPerRun, draw, level);
    add("draw/" + std::string(homeScene), framesPerRun, draw, std::string(homeScene));
    add("still/paused_" + level + "_after_1s", 1, still, level, 1, false);
    // Played so long, each has something that goes on through a pause just beyond the screen's
    // edge: the sculpture's pulsing outline, and a barnacle.
    for (const auto& [site, number] : {std::pair{8, 4}, {4, 5}}) {
        const std::string played = levelScene(site, number);
        add("still/paused_" + played + "_after_28s", 1, still, played, 28, false);
    }
    add("still/" + std::string(homeScene), 1, still, std::string(homeScene), std::nullopt, false);
    // Full screen, where little moves: a crab walks across job site 8's page, a current rolls
    // stones, seeds and crabs to and fro on site 5's, the dearest of the pages, and the jellyfish
    // wobbles on site 1's, the next; it wobbles over the closing showcase too, among crabs and
    // starfish, dearer still; and the sculpture's outline pulses, or plankton flickers, in view
    // through the pause.
    for (const int site : {8, 5, 1})
        add("quiet/" + jobSiteScene(site), 1, still, jobSiteScene(site), std::nullopt, true);
    add("quiet/" + std::string(closingScene), 1, still, std::string(closingScene), std::nullopt,
        true);
    add("quiet/paused_" + levelScene(8, 4) + "_after_17s", 1, still, levelScene(8, 4), 17, true);
    add("pace/" + level, 1, pace, level);
}

}  // namespace
}  // namespace gullywump

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    gullywump::registerAll();
    gullywump::BudgetKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    benchmark::Shutdown();
    return keeper.overBudget == 0 ? 0 : 1;
}
