/*
 * Speaks the hero's remarks and keeps them from crowding one another. Each kind of remark holds a
 * place in its own list with the sound for that place already loaded, so a remark plays at once
 * and then loads its successor. Both forms of `saySomething` end in `speak`, whose one flag is
 * shared by them: after any line, whatever its kind, further ones are refused until the breath has
 * passed. The final line is picked at construction and handed out by `finalTalk` without going
 * through that flag.
 */
#include "play/hero/voice.h"

namespace gullywump {
namespace {

constexpr std::string_view madSayings[] = {"spit.wav",     "quitnow.wav",       "fiddlefart.wav",
                                           "quitnow2.wav", "dangit.wav",        "itch.wav",
                                           "quitnow.wav",  "cantnever.wav",     "dippedturd.wav",
                                           "dangit.wav",   "losttentacles.wav", "secondone.wav"};
constexpr std::string_view getEmSayings[] = {"slick.wav",        "knockemout.wav", "slaptickle.wav",
                                             "jarpreserves.wav", "slick.wav",      "knockemout.wav",
                                             "slaptickle.wav",   "yeahbuddy.wav"};
constexpr std::string_view coralSayings[] = {"thatdolly.wav", "racoonbusy.wav", "buildingcoral.wav",
                                             "taters.wav",    "rightrain.wav",  "pickledpeach.wav",
                                             "gitdone.wav",   "yeahbuddy.wav"};
constexpr std::string_view fartSayings[] = {"popcornfart.wav", "shrimpfart.wav", "smeltit.wav",
                                            "buyvaccum.wav"};
constexpr std::string_view finalSayings[] = {"hamsters.wav",  "turd.wav",  "rooster.wav",
                                             "gitdone.wav",   "turd.wav",  "jobdone.wav",
                                             "yeahbuddy.wav", "apples.wav"};

constexpr Milliseconds usualBreath = 2000ms;
constexpr Milliseconds shortBreath = 1000ms;

}  // namespace

// Starts at a random place in the list, which must not be empty. The members are set in the order
// they are declared, and `talk` relies on that, as it reads both `lines` and `index`.
Voice::Sayings::Sayings(App& app, std::span<const std::string_view> list)
    : lines(list), index(app.engine.random.between(0, static_cast<int>(list.size()) - 1)),
      talk(&app.engine.audio.loadSound(lines[index])) {}

Voice::Voice(App& app)
    : app_(app),
      remarks_{{{app, madSayings}, {app, getEmSayings}, {app, coralSayings}, {app, fartSayings}}},
      final_(app, finalSayings) {}

void Voice::saySomething(Saying saying) {
    Sayings& list = remarks_.at(static_cast<std::size_t>(saying));
    // A refused remark returns before the index moves, so the same line is still next in turn.
    if (!speak(*list.talk, saying == Saying::Fart ? shortBreath : usualBreath)) return;
    // The list wraps round: with four lines, place 3 is followed by place 0.
    list.index = (list.index + 1) % list.lines.size();
    list.talk = &app_.engine.audio.loadSound(list.lines[list.index]);
}

void Voice::saySomething(std::string_view file) {
    speak(app_.engine.audio.loadSound(file), usualBreath);
}

bool Voice::speak(const Sound& line, Milliseconds breath) {
    // With voices switched off this leaves before the flag is cleared, so no breath is started for
    // a line that was not heard.
    if (!canTalk_ || !app_.settings.isOn(playVoicesKey)) return false;
    canTalk_ = false;
    app_.engine.audio.play(line);
    // The breath is counted from the start of the line, not from its end.
    app_.engine.clock.after(*this, breath, [this] { canTalk_ = true; });
    return true;
}

std::vector<std::string_view> Voice::allLines() {
    using List = std::span<const std::string_view>;
    std::vector<std::string_view> all;
    // Names that occur more than once are kept: "dangit.wav" comes twice from the first list, and
    // "gitdone.wav" comes from two lists.
    for (const List list : std::initializer_list<List>{madSayings, getEmSayings, coralSayings,
                                                       fartSayings, finalSayings}) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

}  // namespace gullywump
