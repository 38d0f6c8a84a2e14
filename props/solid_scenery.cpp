/*
 * Makes driftwood, ruins and shadows from constant descriptions of their pictures and bodies. The
 * public functions pick a `Kind` and pass it to `newProp`, which creates the object and has
 * `shape` dress it; driftwood goes through `newDriftwood` first, for its grip state. `shapeAsLog`
 * enters at `shape`, to dress an object that already exists, and a shadow bypasses all of this,
 * for it needs only a picture.
 */
#include "props/solid_scenery.h"

namespace gullywump {
namespace {

struct Kind {
    ActorType actorType;
    const char* picture;
    // Follows `picture` unless a kind names another. It must be declared after it, since members
    // are initialized in order.
    const char* primaryImage = picture;
    Size size;          ///< Of the picture, in logical units.
    // The ruins keep this default, while driftwood is far lighter.
    float density = 5;  ///< As in `Material`.
    Outline outline;
};

constexpr Kind twig{.actorType = ActorType::twig,
                    .picture = "twig.png",
                    .size = {29, 138},
                    .density = 0.2F,
                    .outline = polygons({{{-6, 67}, {-10, 61}, {-13, -68}, {1, -62}},
                                         {{-7, 63}, {-5, -30}, {11, -27}}})};

// The two pieces overlap between 1 and 7 on the second axis, so the log has no gap at its middle.
constexpr Kind log{.actorType = ActorType::Log,
                   .picture = "log.png",
                   .size = {29, 138},
                   .density = 0.3F,
                   .outline = polygons({{{-13, 72}, {-8, 1}, {13, 2}, {4, 72}},
                                        {{-8, 7}, {-9, -73}, {8, -71}, {14, 6}}})};

constexpr Kind pillar{
    .actorType = ActorType::Pillar,
    .picture = "pillar.png",
    .size = {66, 271},
    .outline =
        polygons({{{-17, 127}, {-11, -111}, {13, -111}, {18, 127}},
                  {{-7, -103}, {-27, -119}, {-28, -128}, {26, -130}, {25, -120}, {9, -104}}})};

// Shares the whole pillar's actor type and `primaryImage`, so only its picture, size and outline
// tell it apart.
constexpr Kind halfPillar{
    .actorType = ActorType::Pillar,
    .picture = "pillarhalf.png",
    .primaryImage = "pillar.png",
    .size = {45, 112},
    .outline = polygon({{-17, 47}, {-13, -51}, {3, -43}, {12, -21}, {16, 47}})};

constexpr Kind roof{.actorType = ActorType::Roof,
                    .picture = "roof.png",
                    .size = {350, 83},
                    .outline = polygon({{-153, 35}, {-168, 21}, {-1, -36}, {167, 23}, {155, 35}})};

// Four slabs, each narrower than the one before and overlapping it, so that things meet the
// separate steps and not a smooth slope.
constexpr Kind stairs{.actorType = ActorType::Stairs,
                      .picture = "stairs.png",
                      .size = {276, 72},
                      .outline = polygons({{{-133, 28}, {-132, 15}, {130, 16}, {131, 28}},
                                           {{-109, 18}, {-107, -1}, {113, 0}, {114, 20}},
                                           {{-87, 4}, {-86, -14}, {91, -14}, {92, 4}},
                                           {{-62, -10}, {-61, -27}, {75, -26}, {75, -10}}})};

// Counts as stairs by actor type and `primaryImage`, though it has its own picture and outline.
constexpr Kind block{
    .actorType = ActorType::Stairs,
    .picture = "block.png",
    .primaryImage = "stairs.png",
    .size = {160, 100},
    .outline = polygons(
        {{{-65, 42}, {-75, 11}, {72, 10}, {65, 42}},
         {{-49, 18}, {-49, -23}, {51, -23}, {50, 19}},
         {{-66, -24}, {-66, -32}, {-59, -43}, {58, -44}, {66, -33}, {65, -24}, {46, -9}}})};

void shape(GameObject& object, const Kind& kind, PropType ptype) {
    newImage(object, kind.picture, {.size = kind.size});
    object.primaryImage = kind.primaryImage;
    // Tests whether a type was given, not which one, so a static prop still gets its body.
    if (!ptype) return;
    object.addBody({.type = *ptype,
                    .outline = kind.outline,
                    .material = {.density = kind.density, .friction = 0.6F, .bounce = 0.1F},
                    .group = sceneryGroup});
}

GameObject& newProp(GameScreen& screen, const Kind& kind, Vec2 at, PropType ptype) {
    // The name comes from the actor type, so kinds that share a type, such as `stairs` and
    // `block`, share a name too.
    auto& prop = make<GameObject>(screen, Identity{kind.actorType, at, nameOf(kind.actorType)});
    shape(prop, kind, ptype);
    return prop;
}

GameObject& newDriftwood(GameScreen& screen, const Kind& kind, Vec2 at, PropType ptype) {
    GameObject& wood = newProp(screen, kind, at, ptype);
    // An empty `ptype` compares unequal here, so wood that is static or only a picture keeps the
    // `stuck` state it was made with.
    if (ptype == BodyType::dynamic) wood.stuck = Stuck::free;
    return wood;
}

}  // namespace

GameObject& newTwig(GameScreen& screen, Vec2 at, PropType ptype) {
    return newDriftwood(screen, twig, at, ptype);
}

GameObject& newLog(GameScreen& screen, Vec2 at, PropType ptype) {
    return newDriftwood(screen, log, at, ptype);
}

// Called with a position alone, this gives only a picture, unlike the other ruins, whose default
// is a static body.
GameObject& newPillar(GameScreen& screen, Vec2 at, PropType ptype) {
    return newProp(screen, pillar, at, ptype);
}

GameObject& newHalfPillar(GameScreen& screen, Vec2 at, PropType ptype) {
    return newProp(screen, halfPillar, at, ptype);
}

GameObject& newRoof(GameScreen& screen, Vec2 at, PropType ptype) {
    return newProp(screen, roof, at, ptype);
}

GameObject& newStairs(GameScreen& screen, Vec2 at, PropType ptype) {
    return newProp(screen, stairs, at, ptype);
}

GameObject& newBlock(GameScreen& screen, Vec2 at, PropType ptype) {
    return newProp(screen, block, at, ptype);
}

GameObject& newShadow(GameScreen& screen, Vec2 at, Size size) {
    return newPiece(
        screen,
        {.identity = {ActorType::shadow, at, "Log"}, .picture = "shadow.png", .size = size});
}

// Takes a plain `BodyType`, so a body is always added. The object's actor type, name and `stuck`
// state are left as they were.
void shapeAsLog(GameObject& object, BodyType type) { shape(object, log, type); }

}  // namespace gullywump
