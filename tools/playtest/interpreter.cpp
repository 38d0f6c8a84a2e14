/*
 * Reads commands line by line, runs each against the driven game and writes a JSON answer.
 * interpret() wraps a line in Words, and execute() takes the words off in order to choose and
 * carry out the action. Bad words and failed actions arrive as exceptions, which become error
 * answers, and the next line is then read. The game and the outlines setting carry over from one
 * command to the next.
 */
#include "tools/playtest/interpreter.h"

#include <sstream>

#include "engine/core/parse_number.h"
#include "tools/playtest/state.h"

namespace gullywump {
namespace {

/// The words of one command. Whatever is amiss with them throws.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    std::string next(const char* what) {
        std::string word;
        if (!(stream_ >> word)) throw std::runtime_error(std::string("expected ") + what);
        return word;
    }

    template <class Number>
    Number number(const char* what, Number lowest, Number highest) {
        const std::string word = next(what);
        const auto value = parseNumber<Number>(word);
        if (!value || *value < lowest || *value > highest) refuse(what, word);
        return *value;
    }

    /// Which of the choices comes next.
    int oneOf(const char* what, std::initializer_list<std::string_view> choices) {
        const std::string word = next(what);
        const auto* found = std::ranges::find(choices, word);
        if (found == choices.end()) refuse(what, word);
        return static_cast<int>(found - choices.begin());
    }

    /// All the rest, blanks within it too.
    std::string rest(const char* what) {
        const std::string first = next(what);
        std::string more;
        std::getline(stream_, more);
        // When nothing but blanks follows, find_last_not_of() gives npos, and npos + 1 wraps to 0,
        // so all of them are erased.
        return first + more.erase(more.find_last_not_of(" \t\r") + 1);
    }

    // Called before a command acts, so that a line with a word too many changes nothing.
    void end() {
        if (std::string word; stream_ >> word) refuse("nothing more", word);
    }

private:
    [[noreturn]] static void refuse(const char* what, const std::string& word) {
        throw std::runtime_error(std::string("expected ") + what + ", not '" + word + "'");
    }

    std::istringstream stream_;
};

void touch(Driver& driver, Words& words) {
    constexpr float far = 1e6;
    // oneOf() gives an index, so the words must stand in the order of Phase's values.
    const auto phase = static_cast<Phase>(words.oneOf("a phase", {"began", "moved", "ended"}));
    // Braces fix the order of evaluation, so x is read before y; the arguments of an ordinary call
    // would not promise that.
    const Vec2 at{words.number("an x", -far, far), words.number("a y", -far, far)};
    words.end();
    driver.touch(phase, at);
}

void answerAlert(Alerts& alerts, Words& words) {
    if (alerts.current() == nullptr) throw std::runtime_error("there is no alert");
    // Buttons count from 1 here and from 0 in click(): with two buttons, 1 and 2 are accepted, and
    // 2 becomes 1.
    const auto button = words.number<std::size_t>("a button", 1, alerts.current()->buttons.size());
    words.end();
    alerts.click(button - 1);
}

Json execute(Driver& driver, Photographer& photographer, Words words) {
    const std::string command = words.next("a command");
    if (command == "state") {
        words.end();
        return describe(driver);
    }

    if (command == "frames") {
        const int count = words.number("a count", 0, std::numeric_limits<int>::max());
        words.end();
        driver.frames(count);
    } else if (command == "touch") {
        touch(driver, words);
    } else if (command == "alert") {
        answerAlert(driver.game.engine.alerts, words);
    } else if (command == "scene") {
        driver.scene(words.rest("a name"));
    } else if (command == "level") {
        driver.levelFile(words.rest("a file"));
    } else if (command == "shot") {
        photographer.shot(driver, words.rest("a file"));
    } else if (command == "panorama") {
        photographer.panorama(driver, words.rest("a file"));
    } else if (command == "outlines") {
        const bool isOn = words.oneOf("on or off", {"off", "on"}) == 1;
        words.end();
        photographer.showsOutlines = isOn;
    } else {
        throw std::runtime_error("unknown command '" + command + "'");
    }
    return Json::object();
}

}  // namespace

bool interpret(Driver& driver, std::istream& commands, std::ostream& answers,
               Photographer photographer) {
    bool allWereGood = true;
    for (std::string line; std::getline(commands, line);) {
        // These lines get no answer at all. An empty line does get one, an error, since execute()
        // finds no command in it.
        if (line.starts_with('#')) continue;
        Json answer;
        // Only a runtime_error becomes an answer; another kind of exception leaves interpret() and
        // ends the session.
        try {
            answer = execute(driver, photographer, Words(line));
        } catch (const std::runtime_error& error) {
            answer = {{"error", error.what()}};
            allWereGood = false;
        }
        // An error may quote a word that is not valid UTF-8, on which dump() would throw without
        // the replace handler. std::endl flushes, so a program that waits for each answer before
        // its next command is not kept waiting.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allWereGood;
}

}  // namespace gullywump
