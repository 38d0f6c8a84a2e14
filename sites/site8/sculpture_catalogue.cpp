#include "sites/site8/sculpture_catalogue.h"

namespace gullywump {
namespace {

constexpr Ring radiate(float radius, int divisions, float scale) {
    return {radius, divisions, scale, RingStyle::radiate};
}
constexpr Ring sprout(float radius, int divisions, float scale) {
    return {radius, divisions, scale, RingStyle::sprout};
}

constexpr Sequel startsStage(std::size_t number) { return {.stage = number}; }
constexpr Sequel finalCheck{.isFinalCheck = true};

// clang-format off

// A pear of rings, with a garland over it.
SculpturePlan geo1() {
    return {
        .pictures = "Geo1",
        .size = {250, 375},
        .sensors = {
            {{-66, 57}, radiate(20, 3, 0.5F), startsStage(1)},
            {{-1, -56}, radiate(20, 3, 0.5F)},
            {{64, 57}, radiate(20, 3, 0.5F)},
        },
        .stages = {
            {{'D', {0, 20}, radiate(77, 15, 0.75F), startsStage(2)}},
            {{'A', {0, -114}, radiate(59, 9, 0.75F), startsStage(3)}},
            {{'H', {0, 117}, radiate(59, 15, 0.75F), startsStage(4)}},
            {{'H', {0, -169}, sprout(116, 30, 0.75F), finalCheck}},
        },
    };
}

// Three branches grow at once, and share the capacity.
SculpturePlan geo2() {
    return {
        .pictures = "Geo2",
        .size = {250, 375},
        .sensors = {
            {{0, -68}, radiate(20, 4, 0.5F), startsStage(4)},
            {{0, 70}, radiate(20, 4, 0.5F), startsStage(5)},
            {{-70, 0}, radiate(20, 4, 0.5F), startsStage(1)},
            {{70, 0}, radiate(20, 4, 0.5F)},
        },
        .stages = {
            {{'A', {0, 0}, radiate(78, 12, 0.75F), startsStage(2)}},
            {{'D', {0, -120}, radiate(47, 16, 0.75F), startsStage(3)}},
            {{'E', {0, 0}, radiate(130, 20, 0.75F), finalCheck}},
            {{'H', {0, -168}, sprout(99, 20, 0.75F)}},
            {{'H', {0, -30}, sprout(99, 20, 0.75F)}},
        },
    };
}

// A pentagon. One of its points carries two rings.
SculpturePlan geo3() {
    return {
        .pictures = "Geo3",
        .size = {225, 229},
        .sensors = {
            {{0, -38}, radiate(25, 5, 0.5F)},
            {{36, -11}, radiate(25, 5, 0.5F)},
            {{22, 31}, radiate(25, 5, 0.5F)},
            {{-22, 31}, radiate(25, 5, 0.5F)},
            {{-36, -11}, radiate(25, 5, 0.5F), startsStage(1)},
        },
        .stages = {
            {{'A', {-59, -78}, radiate(20, 5, 0.5F)},
             {'A', {61, -76}, radiate(20, 5, 0.5F)},
             {'A', {92, 35}, radiate(20, 5, 0.5F)},
             {'A', {0, 99}, radiate(20, 5, 0.5F)},
             {'A', {-92, 29}, radiate(20, 5, 0.5F), startsStage(2)}},
            {{'I', {-36, -11}, radiate(90, 15, 0.4F), finalCheck},
             {'I', {-36, -11}, radiate(90, 15, 0.4F), finalCheck},
             {'I', {-22, 31}, radiate(90, 15, 0.4F)},
             {'I', {22, 31}, radiate(90, 15, 0.4F)},
             {'I', {36, -11}, radiate(90, 15, 0.4F)},
             {'I', {0, -38}, radiate(90, 15, 0.4F)}},
        },
    };
}

// Two of the first figure, lying foot to foot.
SculpturePlan geo4() {
    return {
        .pictures = "Geo1",
        .size = {250, 375},
        .copies = {{{177, 0}, 90}, {{-175, 0}, -90}},
        .sensors = {
            {{120, -67}, radiate(20, 3, 0.5F)},
            {{120, 64}, radiate(20, 3, 0.5F)},
            {{-232, -1}, radiate(20, 3, 0.5F)},
            {{-120, -67}, radiate(20, 3, 0.5F)},
            {{-120, 64}, radiate(20, 3, 0.5F)},
            {{232, -1}, radiate(20, 3, 0.5F), startsStage(1)},
        },
        .stages = {
            {{'D', {156, 0}, radiate(77, 15, 0.75F)},
             {'D', {-156, 0}, radiate(77, 15, 0.75F), startsStage(2)}},
            {{'A', {59, 0}, radiate(59, 9, 0.75F)},
             {'A', {-59, 0}, radiate(59, 9, 0.75F), startsStage(3)}},
            {{'H', {-291, 0}, radiate(59, 15, 0.75F)},
             {'H', {291, 0}, radiate(59, 15, 0.75F), startsStage(4)}},
            {{'H', {-232, 0}, radiate(116, 30, 0.75F), finalCheck},
             {'H', {232, 0}, radiate(116, 30, 0.75F)},
             {'D', {-156, 0}, radiate(200, 25, 0.75F)},
             {'D', {156, 0}, radiate(200, 25, 0.75F)}},
        },
    };
}

// Mirrored pairs, and a side branch that starts a little sooner.
SculpturePlan geo5() {
    return {
        .pictures = "Geo4",
        .size = {450, 450},
        .sensors = {
            {{-61, -61}, radiate(15, 8, 0.3F), startsStage(1)},
            {{-61, 61}, radiate(15, 8, 0.3F)},
            {{-122, 0}, radiate(15, 8, 0.3F)},
            {{0, 0}, radiate(15, 8, 0.3F)},
            {{122, 0}, radiate(15, 5, 0.5F)},
            {{61, -61}, radiate(15, 5, 0.5F)},
            {{61, 61}, radiate(15, 5, 0.5F), startsStage(5)},
        },
        .stages = {
            {{'B', {-62, 0}, radiate(25, 8, 0.6F), startsStage(2)},
             {'B', {62, 0}, radiate(25, 8, 0.6F)}},
            {{'C', {-60, 0}, radiate(60, 8, 0.6F), startsStage(3)},
             {'C', {60, 0}, radiate(60, 8, 0.6F)}},
            {{'D', {-122, 0}, radiate(100, 16, 0.6F), startsStage(4)},
             {'D', {122, 0}, radiate(100, 16, 0.6F)}},
            {{'G', {0, -172}, radiate(100, 16, 0.6F), finalCheck},
             {'G', {0, 172}, radiate(100, 16, 0.6F)}},
            {{'E', {-168, 0}, radiate(43, 8, 0.6F)},
             {'E', {168, 0}, radiate(43, 8, 0.6F)}},
        },
    };
}

// A six-petalled flower.
SculpturePlan geo6() {
    return {
        .pictures = "Geo5",
        .size = {410, 380},
        .sensors = {
            {{0, -94}, radiate(15, 5, 0.4F), startsStage(1)},
            {{0, 98}, radiate(15, 5, 0.4F)},
            {{-84, -46}, radiate(15, 5, 0.4F)},
            {{-84, 50}, radiate(15, 5, 0.4F)},
            {{84, 50}, radiate(15, 5, 0.4F)},
            {{84, -46}, radiate(15, 5, 0.4F)},
            {{0, 0}, radiate(15, 5, 0.4F)},
        },
        .stages = {
            {{'E', {0, 0}, radiate(43, 8, 0.5F), startsStage(2)}},
            {{'B', {-56, -85}, radiate(95, 10, 0.75F), startsStage(3)},
             {'B', {46, -80}, radiate(95, 10, 0.75F)},
             {'B', {98, 0}, radiate(95, 10, 0.75F)},
             {'B', {48, 87}, radiate(95, 10, 0.75F)},
             {'B', {-49, 88}, radiate(95, 10, 0.75F)},
             {'B', {-99, 0}, radiate(95, 10, 0.75F)}},
            {{'F', {-56, -85}, radiate(160, 10, 0.75F), finalCheck},
             {'F', {46, -80}, radiate(160, 10, 0.75F)},
             {'F', {98, 0}, radiate(160, 10, 0.75F)},
             {'F', {48, 87}, radiate(160, 10, 0.75F)},
             {'F', {-49, 88}, radiate(160, 10, 0.75F)},
             {'F', {-99, 0}, radiate(160, 10, 0.75F)}},
        },
    };
}

// The sensors' own rings are enough to finish the job.
SculpturePlan geo7() {
    return {
        .pictures = "Geo7",
        .size = {400, 400},
        .sensors = {
            {{-24, -24}, radiate(24, 5, 0.5F), startsStage(1)},
            {{-24, 24}, radiate(24, 5, 0.5F)},
            {{24, 24}, radiate(24, 5, 0.5F)},
            {{24, -24}, radiate(24, 5, 0.5F)},
            {{0, 0}, radiate(95, 15, 0.5F)},
            {{0, -94}, radiate(95, 25, 0.3F)},
            {{0, 94}, radiate(95, 25, 0.3F)},
            {{-94, 0}, radiate(95, 25, 0.3F)},
            {{92, 0}, radiate(95, 25, 0.3F)},
        },
        .stages = {
            {{'B', {-131, 0}, radiate(60, 15, 0.6F)},
             {'B', {131, 0}, radiate(60, 15, 0.6F)},
             {'B', {0, -131}, radiate(60, 15, 0.6F)},
             {'B', {0, 131}, radiate(60, 15, 0.6F)}},
        },
    };
}

// The finale always grows in full.
SculpturePlan geo8() {
    return {
        .pictures = "Geo6",
        .size = {500, 350},
        .sensors = {
            {{-63, 0}, radiate(24, 5, 0.75F), startsStage(1)},
            {{63, 0}, radiate(24, 5, 0.75F)},
            {{-88, -76}, radiate(88, 20, 0.5F)},
            {{0, -47}, radiate(88, 20, 0.5F)},
            {{89, -75}, radiate(88, 20, 0.5F)},
            {{144, 0}, radiate(88, 20, 0.5F)},
            {{89, 75}, radiate(88, 20, 0.5F)},
            {{0, 47}, radiate(88, 20, 0.5F)},
            {{-89, 75}, radiate(88, 20, 0.5F)},
            {{-143, 0}, radiate(88, 20, 0.5F)},
        },
        .stages = {
            {{'G', {-63, 0}, radiate(60, 20, 0.6F), startsStage(2)},
             {'G', {63, 0}, radiate(60, 20, 0.6F)}},
            {{'H', {-192, 0}, radiate(43, 10, 0.75F), startsStage(3)},
             {'H', {192, 0}, radiate(43, 10, 0.75F)}},
            {{'B', {-182, -86}, radiate(90, 30, 0.5F), finalCheck},
             {'B', {182, -86}, radiate(90, 30, 0.5F)},
             {'B', {-182, 86}, radiate(90, 30, 0.5F)},
             {'B', {182, 86}, radiate(90, 30, 0.5F)}},
        },
        .fixedCapacity = 1000,
    };
}

// clang-format on

}  // namespace

const std::map<std::string, SculpturePlan>& sculptureCatalogue() {
    static const std::map<std::string, SculpturePlan> catalogue{
        {"newGeo1", geo1()}, {"newGeo2", geo2()}, {"newGeo3", geo3()}, {"newGeo4", geo4()},
        {"newGeo5", geo5()}, {"newGeo6", geo6()}, {"newGeo7", geo7()}, {"newGeo8", geo8()}};
    return catalogue;
}

}  // namespace gullywump
