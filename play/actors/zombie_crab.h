#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// A hermit crab that hauls itself to the nearest living coral, leg over leg, and wears it down.
/// It never touches tentacles or bubbles: it can only be shoved with the head, or outgrown.
class ZombieCrab final : public GameObject {
public:
    enum class Direction { right, left, jumpprep, jump, jumping };

    ZombieCrab(GameScreen& screen, Vec2 at);

    Direction direction = Direction::right;

    void findTarget();
    void cleanupListeners() override;

private:
    /// A leg turns like a crank, pins itself to the ground where it lands, and holds on until it
    /// has pulled the crab past its release angle.
    struct Leg {
        Handle<GameObject> part;
        bool listening = true;
        float releaseAngle = 0;

        bool hasGrip() const { return static_cast<bool>(part->stickyJoint); }
        float angle() const { return part->myJoint->angle(); }
        float speed() const { return part->myJoint->motorSpeed(); }
        void setSpeed(float speed) const { part->myJoint->setMotorSpeed(speed); }
        void release() const { part->phys_object.remove(part->stickyJoint); }
    };

    void addLeg(Leg& leg, Leg& other, float side);
    void grip(Leg& leg, Leg& other, const Contact& contact);

    void enterFrame() override;
    void walk(float way);
    void crank(Leg& leg, float way);
    void letGo(float speed);
    void considerJumping();
    void restartClock() { internalClock_ = keyFrame_ = 0; }

    Handle<GameObject> shell_;
    Leg rightLeg_;
    Leg leftLeg_;
    Vec2 target_;
    int internalClock_ = 1;
    int keyFrame_ = 1;
};

ZombieCrab& newZombieCrab(GameScreen& screen, Vec2 at);

}  // namespace gullywump
