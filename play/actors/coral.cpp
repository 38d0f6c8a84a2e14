/*
 * Builds a coral, either standing alone or grown on a parent, and lets it fade as it loses life.
 * Only a coral with a parent is turned, sunk in, added as a limb and celebrated with points, so
 * one placed without a parent changes no score. kill() wears it down until it becomes
 * ActorType::coralDead, which has no traits and so gives a zombie crab's leg no hold.
 */
#include "play/actors/coral.h"

#include "play/effects.h"
#include "play/floating_text.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

// clang-format off
constexpr std::array<Outline, coralTypes.size()> outlines{
    /* A */ polygon({{-2, 30}, {-42, 11}, {-12, -30}, {23, -24}, {43, 9}}),
    /* B */ polygons({{{8, 29}, {-41, 23}, {-46, -10}, {-17, -25}, {7, -20}},
                      {{9, 35}, {11, -35}, {37, -34}, {53, 1}, {40, 26}}}),
    /* C */ polygons({{{-23, 44}, {-48, -8}, {-21, -37}, {26, -34}},
                      {{-18, 33}, {22, -36}, {42, -35}, {49, 3}, {32, 35}}}),
    /* D */ polygon({{-6, 37}, {-52, -5}, {-15, -30}, {25, -25}, {53, 13}}),
    /* E */ polygons({{{-2, 50}, {-40, 27}, {-48, -7}, {-25, -30}, {-8, -6}},
                      {{-3, 47}, {-14, -42}, {16, -45}, {17, -16}},
                      {{0, 50}, {18, -20}, {49, 4}}}),
    /* F */ polygon({{-10, 57}, {-44, 41}, {-53, 17}, {0, -54}, {14, -54}, {53, 13}, {31, 43}}),
    /* G */ polygon({{-17, 47}, {-52, 2}, {-39, -34}, {11, -45}, {51, -21}, {38, 13}}),
    /* H */ polygon({{-1, 24}, {-34, 9}, {-14, -21}, {23, -17}, {34, 8}}),
    /* I */ polygons({{{-27, 46}, {-42, 30}, {-54, -13}, {-23, -42}, {24, -41}, {-5, 36}},
                      {{35, 37}, {-8, 34}, {-3, -47}, {48, -37}, {53, 1}}}),
};
// clang-format on

constexpr Material coralMaterial{.density = 2, .friction = 8, .bounce = 0.1F};

// A new coral sinks this share of the way into what it grows on.
constexpr float rootDepth = 0.1F;

}  // namespace

Coral::Coral(GameScreen& screen, const CoralParameters& parameters)
    : GameObject(screen, {ActorType::coralHead, parameters.at, "coral"}) {
    const std::string picture = std::string("coral") + parameters.coralType + "0008";
    newImage(*this, picture + ".png");
    // Lies over the live picture and starts invisible; kill() raises its alpha.
    dead_ = newImage(*this, picture + "_fade.png", {.alpha = 0});
    primaryImage = "coralB01.png";

    if (const auto& parent = parameters.attachedTo) {
        setRotation(rotationTowards(position() - parent->position()));
        // With the parent 50 away, the coral moves 5 closer. The body is added further down, once
        // turn and place are settled.
        setPosition(lerp(position(), parent->position(), rootDepth));
        parent->addLimb(*this);
        celebrate();
    }
    // Type 'A' is index 0 and 'B' index 1; at() throws for a letter beyond the table.
    addBody(
        {BodyType::static_, outlines.at(parameters.coralType - 'A'), coralMaterial, coralGroup});
    toBack();
    springUp(*this, parameters.scale);
}

void Coral::celebrate() {
    newTextFade(display_object,
                {.at = position() - Vec2{0, 15}, .text = std::to_string(points), .fontsize = 30});
    scene().updateJobProgress();
    scene().updateScore(points);
    if (scene().hero) scene().hero->voice.saySomething(Saying::Coral);
}

void Coral::kill(int amount) {
    // The call that uses up the last life only subtracts; the next one makes the coral dead and a
    // sensor. With 25 left, kill(25) gives 0, and one more call changes the type.
    if (life > 0) {
        life -= amount;
    } else {
        actorType = ActorType::coralDead;
        setSensor(true);
    }
    // At life 70 the faded picture has alpha 0.3; at life 0 it is fully shown.
    dead_->setAlpha(static_cast<float>(100 - life) / 100);
}

Coral& newCoral(GameScreen& screen, const CoralParameters& parameters) {
    return make<Coral>(screen, parameters);
}

}  // namespace gullywump
