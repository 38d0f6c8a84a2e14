#pragma once

// Ways to get a level into a state that would take a player minutes.

#include "play/actors/coral.h"
#include "tests/support/test_game.h"

namespace gullywump::shortcuts {

constexpr int loadingFrames = 60;
constexpr int completionFrames = 120;

/// One coral as if placed, and the rest grown on it, all on one spot.
inline void growReef(TestGame& game, int corals, Vec2 at = {900, 300}) {
    Coral& root = newCoral(game.screen(), {.at = at});
    for (int i = 1; i < corals; ++i) newCoral(game.screen(), {.at = at, .attachedTo = root});
}

inline bool showsButton(const TestGame& game, const std::string& picture) {
    return std::ranges::count(game.buttons(), picture, &ButtonOnShow::picture) > 0;
}

/// Runs on until the score page has counted up and its effects have played.
inline void awaitScore(TestGame& game) {
    ASSERT_TRUE(game.runUntil([&] { return showsButton(game, "but_nextlevel.png"); }, 1000));
    game.frames(20);
}

inline void winLevel(TestGame& game) {
    growReef(game, game.level()->setup.coralGoal);
    awaitScore(game);
}

/// The number beside a label of the score page.
inline int scoreRow(const TestGame& game, const std::string& label) {
    const auto texts = game.texts();
    return std::stoi(texts.at(std::ranges::find(texts, label) - texts.begin() + 1));
}

inline void clearAway(TestGame& game, std::initializer_list<ActorType> types) {
    for (const ActorType type : types) {
        for (GameObject* object : game.all(type)) object->setRemovalFlag(true);
    }
}

/// Tentacles and all.
inline void teleportHero(TestGame& game, Vec2 to) {
    const Vec2 step = to - game.hero().position();
    for (GameObject* limb : game.all(ActorType::tent)) limb->setPosition(limb->position() + step);
    game.hero().setPosition(to);
}

/// Runs on to the first frame of the next gust, which is when gravity swings back to the right.
inline void awaitNewGust(
    TestGame& game, const std::function<void()>& justBefore = [] {}) {
    const auto lean = [&] { return game.screen().physics.gravity().x; };
    ASSERT_TRUE(game.runUntil([&] { return lean() < 0; }, 751));
    justBefore();
    ASSERT_TRUE(game.runUntil([&] { return lean() > 0; }, 751));
}

}  // namespace gullywump::shortcuts
