#include "tools/autopilot/survey.h"
#include "play/actors/lava.h"
#include "play/actors/zombie_crab.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

// Lava is of random size, and has no case of its own in the survey: it is just something that cuts.
TEST(Survey, KeepsClearOfWhatCutsAsFarAsItsOutlineReachesIfItCanMeetATentacle) {
    OpenSea sea;
    const Handle<Lava> lava = newLava(sea.screen(), {.at = {100, 0}});
    const GameObject& zombie = newZombieCrab(sea.screen(), {-300, 340});
    const Survey survey(*sea.level());

    const auto found = std::ranges::find(survey.hazards, lava.get(), &Hazard::object);
    ASSERT_NE(found, survey.hazards.end());
    EXPECT_EQ(found->radius, lava->body()->outline.radius);
    EXPECT_EQ(std::ranges::count(survey.hazards, &zombie, &Hazard::object), 0);
}

}  // namespace
}  // namespace gullywump
