/*
 * Translates the constructor names and fields of a level's placements into Makers that build the
 * objects later. Each reader takes its own fields once and returns a closure over the results, so
 * a fault comes up while the level is read and the Maker needs only a screen and a place. Most
 * readers are put together from with and calling, which differ in how the constructor wants its
 * place. commonVocabulary gathers the readers by name, together with the shared variants, the
 * limits for each kind, and bulkOf, which rates a placement's cost from the same fields.
 */
#include "level/vocabulary.h"

#include <set>

#include "level/variants/variants.h"
#include "play/actors/barnacle.h"
#include "play/actors/coral.h"
#include "play/actors/giant_clam.h"
#include "play/actors/jumping_crab.h"
#include "play/actors/plankton.h"
#include "play/actors/plankton_factory.h"
#include "play/actors/seed.h"
#include "play/actors/starfish.h"
#include "play/actors/urchin.h"
#include "play/actors/volcano.h"
#include "play/actors/zombie_crab.h"
#include "play/hero/hero.h"
#include "props/boundaries.h"
#include "props/kelp.h"
#include "props/pinwheel.h"
#include "props/rock.h"
#include "props/seaweed.h"
#include "props/solid_scenery.h"

namespace gullywump {
namespace {

constexpr int mostEntries = 1000;
constexpr int longestInterval = 100'000;
// Box2D cannot make a box much thinner than a unit, and no level is wider than this.
constexpr float thinnestWall = 1;
constexpr float widestWall = 10'000;

/// For a constructor that takes a parameter struct.
template <class Constructor, class Parameters>
Maker with(Constructor constructor, Parameters parameters) {
    // The captured parameters are const here, so each call fills in the place on a copy of its
    // own. One Maker can therefore be called again for another place without carrying the last one
    // along.
    return [=](GameScreen& screen, Vec2 at) -> GameObject& {
        Parameters placed = parameters;
        placed.at = at;
        return constructor(screen, placed);
    };
}

/// For one that takes its place and then these arguments.
template <class Constructor, class... Arguments>
Maker calling(Constructor constructor, Arguments... arguments) {
    // The arguments are kept by value, since the Maker is called after the reader and its locals
    // are gone. With none, this is a plain call with screen and place, which is what readPlain
    // uses.
    return [=](GameScreen& screen, Vec2 at) -> GameObject& {
        return constructor(screen, at, arguments...);
    };
}

// An empty PropType stands for no body. A missing field and the word "none" are therefore
// different things: the first gives the usual type, which may itself be empty, and the second
// overrides it.
PropType readPropType(Fields& fields, PropType usual) {
    const auto name = fields.find<std::string>("ptype");
    if (!name) return usual;
    if (name == "static") return BodyType::static_;
    if (name == "dynamic") return BodyType::dynamic;
    if (name == "kinematic") return BodyType::kinematic;
    if (name == "none") return std::nullopt;
    // There is no value to return for an unknown word, so this function relies on fail not coming
    // back. The same goes for readBodyType.
    fields.fail("ptype", R"(must be "static", "dynamic", "kinematic" or "none")");
}

BodyType readBodyType(Fields& fields, BodyType usual) {
    // For constructors that cannot do without a body. As the usual type is a real one here, the
    // fault arises only when the level says "none" outright.
    if (const PropType type = readPropType(fields, usual)) return *type;
    fields.fail("ptype", R"(cannot be "none" here)");
}

char readLetter(Fields& fields, std::string_view key, std::string_view letters, char usual) {
    return fields.findLetter(key, letters).value_or(usual);
}

Maker readSeed(Fields& fields) {
    return with(newSeed,
                SeedParameters{.coralType = readLetter(fields, "coralType", coralTypes, 'B'),
                               .ptype = readBodyType(fields, BodyType::dynamic)});
}

Maker readCoral(Fields& fields) {
    return with(newCoral,
                CoralParameters{.coralType = readLetter(fields, "coralType", coralTypes, 'B')});
}

Maker readUrchin(Fields& fields) {
    return with(newUrchin,
                UrchinParameters{.urchinType = readLetter(fields, "urchinType", urchinTypes, 'p')});
}

Maker readStarfish(Fields& fields) {
    const char type = readLetter(fields, "starfishType", starfishTypes, 'p');
    return with(newStarfish, StarfishParameters{.starfishType = type});
}

Maker readFactory(Fields& fields) {
    // A count left out is 0, so a factory with only numEggs = 5 gets 5 of the one kind and 0 of
    // the other.
    const auto eggs = [&](const char* key) {
        return fields.findBetween(key, 0, mostEntries).value_or(0);
    };
    return with(newPlanktonFactory, FactoryParameters{.numEggs = eggs("numEggs"),
                                                      .numPepperEggs = eggs("numPepperEggs")});
}

Maker readVolcano(Fields& fields) {
    // The ranges apply only to values that are present; a missing one is passed on as empty and
    // not as 0. The interval starts at 1, while the two counts may be 0.
    VolcanoParameters volcano{.interval = fields.findBetween("interval", 1, longestInterval),
                              .eruptTarget = fields.findBetween("eruptTarget", 0, mostEntries),
                              .numEruptions = fields.findBetween("numEruptions", 0, mostEntries)};
    volcano.pull = fields.find<float>("pull").value_or(volcano.pull);
    return with(newVolcano, volcano);
}

Maker readBarnacle(Fields& fields) {
    return calling(newBarnacle, readBodyType(fields, BodyType::static_));
}

Maker readRock(Fields& fields) {
    const Maker plain =
        with(newRock, RockParameters{.rockType = readLetter(fields, "rockType", rockTypes, 'A'),
                                     .ptype = readBodyType(fields, BodyType::static_)});
    // The grabbable rock wraps the finished Maker: the rock is built as usual and its stuck is
    // overwritten afterwards, so the constructor's own setting cannot win.
    if (!fields.flag("grabbableRock")) return plain;
    return [plain](GameScreen& screen, Vec2 at) -> GameObject& {
        GameObject& rock = plain(screen, at);
        rock.stuck = Stuck::free;
        return rock;
    };
}

Maker readSeaWeed(Fields& fields) {
    return with(newSeaWeed, SeaWeedParameters{
                                .seaWeedType = readLetter(fields, "seaWeedType", seaWeedTypes, 'A'),
                                .isPhysical = fields.flag("isPhysical")});
}

Maker readShadow(Fields& fields) {
    return calling(newShadow, Size{fields.get<float>("width"), fields.get<float>("height")});
}

/// Its place is its top left corner, as with the frame's own walls.
Maker readWall(Fields& fields) {
    // Both sides have to be given, as there is no fallback for them, and each is held to the
    // range: a width of 0.5 is refused.
    return calling(newInvisibleWall, Size{fields.getBetween("width", thinnestWall, widestWall),
                                          fields.getBetween("height", thinnestWall, widestWall)});
}

Maker readPinwheel2(Fields& fields) { return calling(newPinwheel2, fields.flag("reverse")); }

// The constructor is a template argument, so each kind gets a function of its own that fits the
// table of readers. It ignores the fields, as these kinds have nothing to set.
template <auto constructor>
Maker readPlain(Fields&) {
    return calling(constructor);
}

// Returns a reader and is not one itself, so that the table can give each prop the body it has
// when ptype is left out. The word "none" is allowed here, because these constructors take a
// PropType.
auto propReader(GameObject& (*constructor)(GameScreen&, Vec2, PropType), PropType usual) {
    return [=](Fields& fields) { return calling(constructor, readPropType(fields, usual)); };
}

template <auto constructor>
Maker readKelp(Fields& fields) {
    // Without the field lift is empty and the hub keeps the value its constructor gave it. A 0 in
    // the level is a real override.
    return [lift = fields.find<float>("bouyancyOverride")](GameScreen& screen,
                                                           Vec2 at) -> GameObject& {
        PlantCenter& hub = constructor(screen, at);
        hub.bouyancy = lift.value_or(hub.bouyancy);
        return hub;
    };
}

// Rates a placement by its kind first, and by its fields only where the kind can go either way. A
// kind that no table here names counts as scenery, so a new one that moves has to be entered or
// its cost goes unseen.
Bulk bulkOf(const std::string& kind, Fields& fields) {
    static const std::set<std::string, std::less<>> moving{"newJellyFish", "newUrchin",
                                                           "newPlankton",  "newPepperPlankton",
                                                           "newRedCrab",   "newJumpingCrab"};
    // Their shells, arms, legs, stems and lengths reach past 40 units from their place.
    static const std::set<std::string, std::less<>> large{
        "newGiantClam", "newStarfish", "newZombieCrab", "kelp2",       "kelp3",
        "kelp4",        "kelp5",       "newPinwheel",   "newPinwheel2"};
    // The usual body of those whose `ptype` says, as their readers take it, and whether it is
    // large when it moves.
    struct Usual {
        PropType type;
        bool isLarge;
    };
    // These types have to agree with the defaults in the readers and in commonVocabulary;
    // otherwise a placement without ptype is rated for a body it does not get.
    static const std::map<std::string, Usual, std::less<>> byType{
        {"newSeed", {BodyType::dynamic, false}},      {"newTwig", {BodyType::dynamic, false}},
        {"newLog", {BodyType::dynamic, true}},        {"newRock", {BodyType::static_, false}},
        {"newBarnacle", {BodyType::static_, false}},  {"newPillar", {std::nullopt, true}},
        {"newHalfPillar", {BodyType::static_, true}}, {"newRoof", {BodyType::static_, true}},
        {"newStairs", {BodyType::static_, true}},     {"newBlock", {BodyType::static_, true}}};
    if (large.contains(kind)) return Bulk::large;
    if (moving.contains(kind)) return Bulk::moving;
    // A blade with a body swings; one without is only a picture.
    if (kind == "newSeaWeed") return fields.flag("isPhysical") ? Bulk::moving : Bulk::scenery;
    const auto usual = byType.find(kind);
    // A newPillar without ptype has no body and is scenery, but with "dynamic" it is large; a
    // newRock with "dynamic" is moving. The test for a missing kind must come first, as usual
    // cannot be read at the end.
    if (usual == byType.end() || readPropType(fields, usual->second.type) != BodyType::dynamic) {
        return Bulk::scenery;
    }
    return usual->second.isLarge ? Bulk::large : Bulk::moving;
}

}  // namespace

// The keys are the kinds' names, and bulkOf and mostOfKind know a kind by the same spelling, so
// adding or renaming one means going through all three.
LevelVocabulary commonVocabulary() {
    return {
        .constructors =
            {
                {"newJellyFish", readPlain<newJellyFish>},
                {"newSeed", readSeed},
                {"newCoral", readCoral},
                {"newUrchin", readUrchin},
                {"newStarfish", readStarfish},
                {"newPlankton", readPlain<newPlankton>},
                {"newPepperPlankton", readPlain<newPepperPlankton>},
                {"newPlanktonFactory", readFactory},
                {"newVolcano", readVolcano},
                {"newGiantClam", readPlain<newGiantClam>},
                {"newRedCrab", readPlain<newRedCrab>},
                {"newJumpingCrab", readPlain<newJumpingCrab>},
                {"newZombieCrab", readPlain<newZombieCrab>},
                {"newBarnacle", readBarnacle},
                {"newRock", readRock},
                {"newTwig", propReader(newTwig, BodyType::dynamic)},
                {"newLog", propReader(newLog, BodyType::dynamic)},
                {"newPillar", propReader(newPillar, std::nullopt)},
                {"newHalfPillar", propReader(newHalfPillar, BodyType::static_)},
                {"newRoof", propReader(newRoof, BodyType::static_)},
                {"newStairs", propReader(newStairs, BodyType::static_)},
                {"newBlock", propReader(newBlock, BodyType::static_)},
                {"newShadow", readShadow},
                {"newInvisibleWall", readWall},
                {"newSeaWeed", readSeaWeed},
                {"kelp2", readKelp<kelp2>},
                {"kelp3", readKelp<kelp3>},
                {"kelp4", readKelp<kelp4>},
                {"kelp5", readKelp<kelp5>},
                {"newPinwheel", readPlain<newPinwheel>},
                {"newPinwheel2", readPinwheel2},
            },
        .variants = {readTutorialLabels, readGustCurrent, readCrabChase, readKelpRider,
                     readHingedLog, readCrabRespawn, readPoolRespawn},
        // About twice what the levels that ship hold, and fewer for the kinds whose bodies
        // cost a frame most: a pile of 8 giant clams costs one 2 ms, of 16 costs it 13, and of 4
        // of the first pinwheel, whose arms are bullets, 3.
        .mostOfKind =
            {
                {"newSeed", 48},
                {"newCoral", 32},
                {"newUrchin", 48},
                {"newStarfish", 8},
                {"newPlankton", 16},
                {"newPepperPlankton", 16},
                {"newPlanktonFactory", 4},
                {"newVolcano", 8},
                {"newGiantClam", 8},
                {"newRedCrab", 32},
                {"newJumpingCrab", 16},
                {"newZombieCrab", 8},
                {"newBarnacle", 32},
                {"newRock", 160},
                {"newTwig", 32},
                {"newLog", 48},
                {"newPillar", 64},
                {"newHalfPillar", 32},
                {"newRoof", 32},
                {"newStairs", 32},
                {"newBlock", 32},
                {"newInvisibleWall", 32},
                {"kelp2", 16},
                {"kelp3", 8},
                {"kelp4", 8},
                {"kelp5", 8},
                {"newPinwheel", 2},
                {"newPinwheel2", 8},
            },
        .bulkOf = bulkOf,
    };
}

}  // namespace gullywump
