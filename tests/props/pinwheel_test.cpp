/*
 * Checks that a pinwheel turns at an exact rate and drags its four pieces along. expectTurn works
 * out where each piece is due from where it starts, runs 40 frames and compares, so it must be
 * called before the sea has run.
 */
#include "props/pinwheel.h"
#include "play/actors/bubble_shot.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

/// Checks a pinwheel at the origin after 40 frames, and the four pieces of a kind that it carries.
void expectTurn(OpenSea& sea, const GameObject& hub, ActorType carried, float degrees) {
    std::map<const GameObject*, Vec2> due;
    for (const GameObject* piece : sea.all(carried)) {
        due[piece] = Transform::of({}, degrees, {1, 1})(piece->position());
    }
    sea.frames(40);
    // The hub's turn is exact: 120 degrees in 40 frames is 3 a frame for the hub with logs, and 80
    // is 2 a frame for the cross. The pieces are dragged, so they may lag by up to 20.
    EXPECT_NEAR(hub.rotation(), degrees, 0.01);
    EXPECT_EQ(due.size(), 4);
    for (const auto& [piece, place] : due) EXPECT_THAT(piece->position(), IsNear(place, 20));
    EXPECT_THAT(sea.all(ActorType::Log), Each(Field(&GameObject::stuck, Stuck::never)));
}

TEST(Pinwheels, AHubDragsFourLogsRound) {
    OpenSea sea;
    expectTurn(sea, newPinwheel(sea.screen(), {}), ActorType::Log, 120);
}

TEST(Pinwheels, ACrossDragsFourUrchinsRoundEitherWay) {
    for (const bool reverse : {false, true}) {
        OpenSea sea;
        expectTurn(sea, newPinwheel2(sea.screen(), {}, reverse), ActorType::urchin,
                   reverse ? -80 : 80);
    }
}

TEST(Pinwheels, ACrossThatLosesAnUrchinKeepsTurningUntilItIsPaused) {
    OpenSea sea;
    const GameObject& hub = newPinwheel2(sea.screen(), {0, 100});
    // One urchin starts 100 above the hub, which is where this bubble is.
    newBubbleShot(sea.screen(), {0, 0});
    sea.frames(2);
    EXPECT_EQ(sea.count(ActorType::urchin), 3);
    sea.frames(8);
    sea.screen().pauseGame(true);
    sea.frames(10);
    // Ten frames before the pause at 2 degrees each make 20, and the ten paused frames add
    // nothing.
    EXPECT_NEAR(hub.rotation(), 20, 0.01);
}

}  // namespace
}  // namespace gullywump
