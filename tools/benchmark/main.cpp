// How fast the game is. Each row's counters are the figures that matter; docs/tools.md has the
// budgets that they are held to.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "app/scene_names.h"
#include "engine/display/snapshot.h"
#include "engine/host/window.h"
#include "play/actors/seed.h"
#include "sites/site8/coral_sculpture.h"
#include "tools/playtest/driver.h"

namespace gullywump {
namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

constexpr int framesPerRun = 1500;

double microsecondsFor(auto action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return Microseconds(std::chrono::steady_clock::now() - start).count();
}

double residentMegabytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / 1e6;
}

/// One frame of a player who swims to and fro, so that the camera and the culling have work.
void playFrame(Driver& driver, int frame) {
    constexpr int framesPerLap = 150;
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

/// A whole frame without drawing, against the part of it that Box2D takes.
void frame(benchmark::State& state, const std::string& level) {
    Driver driver;
    driver.scene(level);
    int frames = 0;
    double total = 0;
    for (auto _ : state) total += microsecondsFor([&] { playFrame(driver, frames++); });
    const double solver = Microseconds(driver.level()->gameScreen->physics.timeInSolver()).count();
    state.counters["frame/box2d"] = total / solver;
}

/// The last level's sculpture growing, up to ten corals a frame.
void burst(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver;
        driver.scene(levelScene(jobSiteCount, levelsPerSite));
        GameScreen& screen = *driver.level()->gameScreen;

        std::vector<double> usual;
        for (int i = 0; i < framesPerRun; ++i)
            usual.push_back(microsecondsFor([&] { playFrame(driver, i); }));
        std::ranges::sort(usual);
        const double median = usual[usual.size() / 2];

        auto& sculpture = static_cast<CoralSculpture&>(*screen.nearest(ActorType::geo, {}));
        for (const auto& sensor : sculpture.sensors)
            newSeed(screen, {.at = sensor.body.position()});
        double worst = 0;
        for (int i = 0; i < 5 * framesPerSecond; ++i)
            worst = std::max(worst, microsecondsFor([&] { driver.frames(1); }));

        state.counters["corals"] = screen.count(ActorType::coralHead);
        state.counters["worst_us"] = worst;
        state.counters["worst/median"] = worst / median;
    }
}

void loadPictures(const Node& node, Renderer& renderer) {
    if (const auto* image = dynamic_cast<const Image*>(&node))
        renderer.drawPicture(image->picture(), {}, {}, 1);
    for (const Node* child : node.children()) loadPictures(*child, renderer);
}

/// Every level from cold: its file read, its scene built and all its "@2" pictures decoded.
void buildLevel(benchmark::State& state) {
    for (auto _ : state) {
        std::pair<double, std::string> slowest;
        for (const std::string& level : Scenes(findDataFolder()).levelNames()) {
            Driver driver;
            Snapshot snapshot(960, 640);
            snapshot.renderer().drawStage(driver.game.engine.stage, 1);
            const double time = microsecondsFor([&] {
                driver.scene(level);
                loadPictures(*driver.level(), snapshot.renderer());
            });
            slowest = std::max(slowest, {time, level});
        }
        state.counters["slowest_in_frames"] = Microseconds(slowest.first) / Frames(1);
        state.SetLabel(slowest.second);
    }
}

/// Ten rounds of all the levels in one game.
void memory(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver;
        for (int round = 1; round <= 10; ++round) {
            for (const std::string& level : driver.game.scenes.levelNames()) {
                driver.scene(level);
                driver.frames(framesPerSecond);
            }
            state.counters[round == 1 ? "first_round_MB" : "last_round_MB"] = residentMegabytes();
        }
    }
}

/// A real window, drawn twice for each game frame. It goes no faster than a display that it has
/// to wait for.
void draw(benchmark::State& state, const std::string& level) try {
    Driver driver;
    Window window(
        {.title = "Gullywump benchmark", .icon = findDataFolder() / "assets/pictures/icon.png"});
    driver.scene(level);
    int drawn = 0;
    for (auto _ : state) {
        const bool isNewFrame = drawn % 2 == 0;
        if (isNewFrame) playFrame(driver, drawn / 2);
        window.draw(driver.game.engine.stage, isNewFrame ? 0.5F : 1);
        ++drawn;
    }
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kIsRate);
    state.counters["MB"] = residentMegabytes();
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}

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
}

}  // namespace
}  // namespace gullywump

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    gullywump::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
