#pragma once

#include <array>
#include <span>

#include "app/app.h"

namespace gullywump {

enum class Saying { Mad, GetEm, Coral, Fart };  // Fart last, as sayingKinds counts from it.
constexpr std::size_t sayingKinds = static_cast<std::size_t>(Saying::Fart) + 1;

/// What the hero says. Each kind of remark goes round its own list of lines, and a remark that
/// would talk over the last one is dropped.
class Voice : public Tracked {
public:
    explicit Voice(App& app);

    void saySomething(Saying saying);
    void saySomething(std::string_view file);

    /// The line for the end of the job: one for the hero's whole life.
    const Sound& finalTalk() const { return *final_.talk; }

    /// Every file that any list names.
    static std::vector<std::string_view> allLines();

private:
    struct Sayings {
        Sayings(App& app, std::span<const std::string_view> lines);

        std::span<const std::string_view> lines;
        std::size_t index;
        const Sound* talk;
    };

    bool speak(const Sound& line, Milliseconds breath);

    App& app_;
    std::array<Sayings, sayingKinds> remarks_;  // By Saying, in its order.
    Sayings final_;
    bool canTalk_ = true;
};

}  // namespace gullywump
