#pragma once

#include "play/actors/seed.h"

namespace gullywump {

/// What a starter seed needs of the sculpture that it grows for.
class CoralBudget {
public:
    int capacity = 0;  ///< Corals that may still grow.

    /// Growth has come to an end.
    virtual void finalCheck() = 0;

protected:
    ~CoralBudget() = default;
};

enum class RingStyle {
    normal,   ///< A chain round the seed.
    radiate,  ///< Rays from the seed.
    sprout,   ///< A chain on a circle that hangs from the seed.
};

/// A ring has one more coral than it has divisions: the last grows on the spot of the first.
struct Ring {
    float radius = 150;
    int divisions = 20;
    float scale = 0.75F;
    RingStyle style = RingStyle::normal;
};

struct StarterSeedParameters {
    Vec2 at;
    char coralType = 'B';
    Ring ring;
    float rotation = 0;  ///< Which way a sprout's circle hangs.
    /// It must last as long as the seed grows.
    CoralBudget* geoObject = nullptr;
    std::function<void()> onComplete;
};

/// A seed fixed in the water, from which a ring of coral grows, one a frame.
class StarterSeed final : public Seed {
public:
    StarterSeed(GameScreen& screen, StarterSeedParameters parameters);

    /// Does nothing to a seed that is growing already.
    void grow() { startStepping(); }

private:
    void enterFrame() override;
    void growCoral();

    StarterSeedParameters plan_;
    Handle<GameObject> lastGrown_;
    int frameCount_ = 0;
    int count_ = 0;
};

StarterSeed& newStarterSeed(GameScreen& screen, StarterSeedParameters parameters);

}  // namespace gullywump
