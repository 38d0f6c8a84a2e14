/*
 * Gives the sea urchin its picture and body, and turns a starfish's touch into a meal. The contact
 * handler books laySeed() on the scene's script, once for each seed, and then flags the urchin for
 * removal, which also shows the pop. The laying works on the eater alone and needs nothing from
 * the urchin.
 */
#include "play/actors/urchin.h"

#include "play/actors/seed.h"
#include "play/effects.h"

namespace gullywump {
namespace {

constexpr BodyDefinition urchinBody{
    .outline = polygon({{-8, 8}, {-13, 3}, {-7, -5}, {6, -6}, {13, 2}, {6, 9}}),
    .material = {.density = 0.6F, .friction = 0.8F, .bounce = 0.1F},
    .group = itemGroup,
    .damping = {0.7F, 0.7F}};

constexpr float throwSpeed = 300;

// The seed starts 15 units above the eater and flies the way the eater faces, with a random push
// along x that spreads the seeds of one meal.
void laySeed(const GameObject& eater) {
    const auto coralType = static_cast<char>(eater.random('A', 'E'));
    Seed& seed = newSeed(eater.display_object, {eater.position() - Vec2{0, 15}, coralType});
    if (eater.isVisible) eater.play(eater.app().captureSound);
    const Vec2 scatter{static_cast<float>(eater.random(-50, 50)), 0};
    seed.setLinearVelocity(eater.aheadOffset(throwSpeed) + scatter);
}

}  // namespace

Urchin::Urchin(GameScreen& screen, const UrchinParameters& parameters)
    : GameObject(screen, {ActorType::urchin, parameters.at, "urchin"}),
      urchinType(parameters.urchinType) {
    showPicture(std::string("urchin_") + urchinType + ".png");
    addBody(urchinBody);
    listenForCollisions([this](const Contact& contact) { collision(contact); });
}

void Urchin::collision(const Contact& contact) {
    if (contact.phase != Phase::began || contact.other.actorType != ActorType::starfish) return;
    GameObject& eater = contact.other.gparent ? *contact.other.gparent : contact.other;
    for (int i = 1; i <= seedsPerMeal; ++i) {
        // A touch at frame 1000 lays seeds at 1063, 1126 and 1189. The callback holds the eater
        // and not this, as the urchin is flagged just below.
        scene().script.set(scene().timeCounter + framesPerSeed * i, eater,
                           [&eater] { laySeed(eater); });
    }
    setRemovalFlag(true);
}

void Urchin::setRemovalFlag(bool flag) {
    GameObject::setRemovalFlag(flag);
    if (flag) showPop(*this);
}

Urchin& newUrchin(GameScreen& screen, const UrchinParameters& parameters) {
    return make<Urchin>(screen, parameters);
}

}  // namespace gullywump
