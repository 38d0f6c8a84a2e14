/*
 * Turns the sculpture file into a map of checked plans. Fields walks the tables and hands each one
 * to a lambda, which appends to the plan being read, and a fault ends the reading through fail. A
 * plan enters the catalogue only after its sequels have been checked against its own stages.
 */
#include "sites/site8/sculpture_catalogue.h"

#include "app/fields.h"

namespace gullywump {
namespace {

constexpr int mostStages = 20;

Ring readRing(Fields& fields) {
    fields.find<int>("lace");  // Only the pictures use it.
    return {.radius = fields.getBetween<float>("radius", 1, 1000),
            .divisions = fields.getBetween("divisions", 1, 100),
            .scale = fields.get<float>("scale"),
            .style = fields.flag("sprout") ? RingStyle::sprout : RingStyle::radiate};
}

Sequel readSequel(Fields& fields) {
    Sequel sequel{.isFinalCheck = fields.flag("finalCheck")};
    if (const auto stage = fields.findBetween("startsStage", 1, mostStages)) {
        sequel.stage = static_cast<std::size_t>(*stage);
    }
    return sequel;
}

SculpturePlan readPlan(Fields& fields) {
    SculpturePlan plan{.pictures = fields.get<std::string>("pictures")};
    const auto size = fields.get<std::vector<float>>("size");
    if (size.size() != 2) fields.fail("size", "must be a width and a height");
    plan.size = {size[0], size[1]};
    plan.fixedCapacity = fields.findBetween("fixedCapacity", 1, 100000);

    // A plan starts with one unturned copy at offset zero. Gathering the listed copies apart keeps
    // that one when the file has none, where pushing straight into plan.copies would add to it.
    std::vector<SculpturePlan::Copy> copies;
    if (fields.tables("copies", [&](Fields& copy) {
            copies.push_back({copy.point(), copy.get<float>("rotation")});
        })) {
        plan.copies = std::move(copies);
    }
    fields.tables("sensors", [&](Fields& sensor) {
        const Vec2 offset = sensor.point();
        const Ring ring = readRing(sensor);
        plan.sensors.push_back({offset, ring, readSequel(sensor)});
    });
    fields.tables("seeds", [&](Fields& seed) {
        const auto stage = static_cast<std::size_t>(seed.getBetween("stage", 1, mostStages));
        // A seed may join a stage already opened or open the next. With two stages read, 1 and 2
        // join, 3 opens a new one and 4 is refused, which keeps the index stage - 1 within range.
        if (stage > plan.stages.size() + 1) seed.fail("stage", "skips the one before it");
        if (stage > plan.stages.size()) plan.stages.emplace_back();
        const auto coralType = seed.findLetter("coralType", "ABCDEFGHI");
        if (!coralType) seed.fail("coralType", "is missing");
        const Vec2 offset = seed.point();
        const Ring ring = readRing(seed);
        plan.stages[stage - 1].push_back({*coralType, offset, ring, readSequel(seed)});
    });
    return plan;
}

/// Every sequel must name a stage that the plan has.
bool startsOnlyItsOwnStages(const SculpturePlan& plan) {
    // Stages count from 1, so a number equal to the size means the last stage. A sequel without a
    // stage passes.
    const auto isKnown = [&](const Sequel& sequel) {
        return !sequel.stage || *sequel.stage <= plan.stages.size();
    };
    return std::ranges::all_of(plan.sensors, isKnown, &SensorPlan::sequel) &&
           std::ranges::all_of(plan.stages, [&](const auto& stage) {
               return std::ranges::all_of(stage, isKnown, &StageSeedPlan::sequel);
           });
}

}  // namespace

std::map<std::string, SculpturePlan> readSculptureCatalogue(const Path& file) {
    std::map<std::string, SculpturePlan> catalogue;
    Fields::read(file, [&](Fields& top) {
        top.tables("sculptures", [&](Fields& fields) {
            const auto name = fields.get<std::string>("make");
            if (catalogue.contains(name)) fields.fail("make", "is given twice");
            SculpturePlan plan = readPlan(fields);
            // This waits for the whole plan, as a sequel may name a stage whose seeds come later
            // in the file.
            if (!startsOnlyItsOwnStages(plan)) fields.fail("make", "starts a stage that it lacks");
            catalogue.emplace(name, std::move(plan));
        });
    });
    return catalogue;
}

}  // namespace gullywump
