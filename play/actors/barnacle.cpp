/*
 * Makes an animated obstacle with a solid body. What it does to others follows from the traits of
 * ActorType::barnacle: it cuts grip circles and gives a zombie crab's leg a hold, but is no prey
 * for a bubble shot.
 */
#include "play/actors/barnacle.h"

#include "play/simple_clip.h"

namespace gullywump {
namespace {

constexpr std::string_view pictures[] = {"barny1.png", "barny2.png", "barny3.png", "barny4.png"};
// Four pictures at 3 frames each make a cycle of 12 frames.
constexpr int framesPerPicture = 3;
constexpr Outline barnacleOutline =
    polygon({{-41, 8}, {-42, -1}, {11, -8.5F}, {39, -5}, {43, 3}, {10.5F, 10.5F}});
constexpr Material barnacleMaterial{.density = 1, .friction = 0.8F, .bounce = 0.1F};

class Barnacle final : public GameObject {
public:
    Barnacle(GameScreen& screen, Vec2 at, BodyType ptype)
        : GameObject(screen, {ActorType::barnacle, at, "barnacle"}),
          clip_(newClip(*this, pictures, {90, 23}, framesPerPicture)) {
        primaryImage = pictures[0];
        addBody({ptype, barnacleOutline, barnacleMaterial, defaultGroup});
        clip_.start();
    }

    // Ends the animation that the constructor started.
    void cleanupListeners() override { clip_.stop(); }

private:
    Clip& clip_;
};

}  // namespace

GameObject& newBarnacle(GameScreen& screen, Vec2 at, BodyType ptype) {
    return make<Barnacle>(screen, at, ptype);
}

}  // namespace gullywump
