#pragma once

#include "play/hero/tentacle.h"
#include "tests/support/test_game.h"

namespace gullywump {

/// A game that has opened a bare sea, with the hero hovering in it and the camera on him.
class OpenSea : public TestGame {
public:
    static constexpr float floorY = 382;
    static constexpr float surfaceY = -211;
    static constexpr Vec2 outOfTheWay{-1000, 0};

    explicit OpenSea(Vec2 heroAt = outOfTheWay, std::uint32_t seed = 1) : TestGame({.seed = seed}) {
        openLevel(heroAt);
        frames(1);
    }

    int count(ActorType type) const { return screen().count(type); }
    int score() const { return level()->heroScore; }
    bool shows(const std::string& text) const { return std::ranges::count(texts(), text) > 0; }

    void tapHead() { tap(hero().screenPosition()); }

    /// Puts a finger on the head and draws it out this far, without lifting it.
    void aim(Vec2 reach) {
        const Vec2 head = hero().screenPosition();
        touch(Phase::began, head);
        touch(Phase::moved, head + withLength(reach, 5));
        touch(Phase::moved, head + reach);
    }

    /// Keeps a finger in this direction from the head, calling `watch` after every frame.
    void steer(
        Vec2 direction, int frameCount, const std::function<void()>& watch = [] {}) {
        const auto finger = [&] { return hero().screenPosition() + withLength(direction, 70); };
        touch(Phase::began, finger());
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            watch();
            touch(Phase::moved, finger());
        }
        touch(Phase::ended, finger());
    }

    /// Swims to and fro, trailing the tentacles over a place, until a pass has had its effect.
    [[nodiscard]] bool sweepOver(Vec2 place, const std::function<bool()>& done) {
        for (int pass = 0; pass < 30 && !done(); ++pass) {
            swimTo(place + Vec2{pass % 2 == 0 ? 50.0F : -50.0F, -80}, 40);
            frames(10);
        }
        return done();
    }

    /// Tentacles count from 0 on the left, and their segments from 0 at the head.
    TentacleSegment& segment(int tentacle, int place) const {
        TentacleSegment* found = hero().tentacles.at(tentacle).get();
        while (place-- > 0) found = found->next.get();
        return *found;
    }

    GripCircle& gripCircle(int tentacle, int place) const {
        return *segment(tentacle, place).silicon;
    }

    /// Fixes the hero as he hangs, so that his grip circles can be touched one at a time.
    void stiffenHero() const {
        hero().setBodyType(BodyType::static_);
        for (const auto& first : hero().tentacles) {
            for (auto link = first; link; link = link->next) link->setBodyType(BodyType::static_);
        }
    }

    /// A tiny fixed sensor that passes for any kind.
    GameObject& speck(ActorType type, Stuck stuck = Stuck::never) const {
        const BodyDefinition body{
            .type = BodyType::static_, .outline = circle(1), .isSensor = true};
        GameObject& made = newHiddenDisc(screen(), {type, {1000, 0}}, body);
        made.stuck = stuck;
        return made;
    }

    /// Lays an object on a grip circle for a frame, and takes it away for the next.
    void brush(GameObject& object, GripCircle& grip) {
        grip.setPosition(grip.position());  // Wakes it.
        object.setPosition(grip.position());
        frames(1);
        object.setPosition(grip.position() + Vec2{100, 0});
        frames(1);
    }
};

/// The pictures on show in a node, back to front.
inline std::vector<std::string> picturesOn(const Node& node) {
    if (const auto* image = dynamic_cast<const Image*>(&node)) return {image->picture().name};
    std::vector<std::string> found;
    for (const Node* child : node.children()) {
        if (!child->isVisible || child->alpha() == 0) continue;
        std::ranges::move(picturesOn(*child), std::back_inserter(found));
    }
    return found;
}

}  // namespace gullywump
