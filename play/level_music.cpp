#include "play/level_music.h"

namespace gullywump {
namespace {

constexpr int tuneChannel = 1;
constexpr int fanfareChannel = 2;  // Its own, so that no rush of effects can leave it without.
constexpr int closingLineChannel = 3;
// Or effects would take them.
static_assert(closingLineChannel <= Audio::reservedChannels);

}  // namespace

LevelMusic::LevelMusic(App& app) : audio_(app.engine.audio), settings_(app.settings) {}

void LevelMusic::start() {
    if (!settings_.isOn(playMusicKey)) return;
    audio_.play(tune_, {.channel = tuneChannel, .loops = 5, .volume = 0.3F});
}

void LevelMusic::finish(Owner owner, const Sound* closingLine) {
    if (!settings_.isOn(playMusicKey)) return;
    audio_.fadeOut(tuneChannel, 1000ms);
    const auto sayClosingLine = [this, closingLine] {
        if (closingLine != nullptr) audio_.play(*closingLine, {.channel = closingLineChannel});
    };
    audio_.play(
        fanfare_,
        {.channel = fanfareChannel, .owner = std::move(owner), .onComplete = sayClosingLine});
}

void LevelMusic::stop() {
    audio_.stop(fanfare_);
    audio_.stop(tune_);
}

}  // namespace gullywump
