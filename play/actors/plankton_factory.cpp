/*
 * Creates a static factory and schedules all its eggs in the scene's script at once. When an egg
 * falls due, it becomes a plankton at the factory's mouth, thrown outwards with some sideways
 * scatter, unless the screen already holds enough.
 */
#include "play/actors/plankton_factory.h"

#include "play/actors/plankton.h"

namespace gullywump {
namespace {

constexpr BodyDefinition factoryBody{
    .type = BodyType::static_,
    .outline = polygon({{-17, 31}, {-23, 12}, {-18, -15}, {0, -35}, {18, -22}, {23, 14}, {13, 29}}),
    .material = {.density = 2, .friction = 0.5F, .bounce = 0.1F},
    .group = itemGroup};

constexpr int crowd = 5;
constexpr float mouthHeight = 30;

struct Clutch {
    Plankton& (*hatch)(GameScreen&, Vec2);
    int period;
    int delay;
    Vec2 launch;  ///< Speed per unit of the way to the mouth.
};

constexpr Clutch plainEggs{newPlankton, 301, 0, {2, 2}};
constexpr Clutch pepperEggs{newPepperPlankton, 351, 251, {2, 4}};

void hatch(const GameObject& factory, const Clutch& clutch) {
    GameScreen& screen = factory.display_object;
    // Both breeds count towards one limit: three plain and two pepper plankton already block an
    // egg of either kind.
    if (screen.count(ActorType::plankton) + screen.count(ActorType::pepperplankton) >= crowd)
        return;

    const Vec2 toMouth = factory.aheadOffset(mouthHeight);
    Plankton& plankton = clutch.hatch(screen, factory.position() + toMouth);
    plankton.setRotation(factory.rotation());
    const auto scatter = static_cast<float>(factory.random(-50, 50));
    // With a way to the mouth of {0, -30}, a plain egg leaves at a vertical speed of -60 and a
    // pepper egg at -120.
    plankton.setLinearVelocity(
        {scatter + toMouth.x * clutch.launch.x, toMouth.y * clutch.launch.y});
}

void lay(GameObject& factory, const Clutch& clutch, int eggs) {
    for (int i = 1; i <= eggs; ++i) {
        // Counting from 1 puts plain eggs on frames 301, 602, 903 and pepper eggs on 602, 953,
        // 1304. The callback runs after this function has returned and holds the clutch by
        // reference, so pass only clutches with static lifetime, and do not use i inside it.
        factory.scene().script.set(clutch.period * i + clutch.delay, factory,
                                   [&] { hatch(factory, clutch); });
    }
}

}  // namespace

GameObject& newPlanktonFactory(GameScreen& screen, const FactoryParameters& parameters) {
    GameObject& factory =
        newPiece(screen, {.identity = {ActorType::planktonfactory, parameters.at, "plankfactory"},
                          .picture = "plankfactory.png",
                          .body = factoryBody});
    lay(factory, plainEggs, parameters.numEggs);
    lay(factory, pepperEggs, parameters.numPepperEggs);
    return factory;
}

}  // namespace gullywump
