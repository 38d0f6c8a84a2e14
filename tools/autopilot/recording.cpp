/*
 * Builds up the text of a try as it goes: frames are merely counted, and the count is written out
 * as one line just before the next touch, or at the end of the text.
 */
#include "tools/autopilot/recording.h"

namespace gullywump {

Recording::Recording(const std::string& scene, std::uint32_t seed)
    : commands_("# seed " + std::to_string(seed) + "\nscene " + scene + '\n') {}

void Recording::touch(Phase phase, Vec2 at) {
    constexpr const char* phaseNames[] = {"began", "moved", "ended"};
    commands_ += framesCommand() + "touch " + phaseNames[static_cast<int>(phase)] + ' ' +
                 std::to_string(std::lround(at.x)) + ' ' + std::to_string(std::lround(at.y)) + '\n';
    // Without this the same frames would be played twice.
    framesSinceTouch_ = 0;
}

std::string Recording::text() const { return commands_ + framesCommand(); }

std::string Recording::framesCommand() const {
    return framesSinceTouch_ > 0 ? "frames " + std::to_string(framesSinceTouch_) + '\n' : "";
}

}  // namespace gullywump
