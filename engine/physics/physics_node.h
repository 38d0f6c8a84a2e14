#pragma once

#include <cstdint>

#include "engine/display/node.h"
#include "engine/physics/outline.h"

class b2Body;

namespace gullywump {

class World;

enum class BodyType { static_, dynamic, kinematic };

struct Material {
    float density = 1;      ///< Kilograms per square metre, at 30 units to the metre.
    float friction = 0.3F;  ///< Coulomb's coefficient, usually 0 to 1.
    float bounce = 0.2F;    ///< Restitution, 0 to 1: the share of speed kept in a bounce.
};

/// Two bodies touch only if the category of each shares a bit with the mask of the other.
struct CollisionGroup {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xFFFF;

    constexpr bool meets(const CollisionGroup& other) const {
        return (category & other.mask) != 0 && (other.category & mask) != 0;
    }
};

/// Per second: how quickly a body slows down in water, as a share of its speed.
struct Damping {
    float linear = 0;
    float angular = 0;
};

struct BodyDefinition {
    BodyType type = BodyType::dynamic;
    Outline outline;  ///< In logical units.
    Material material;
    CollisionGroup group;
    Damping damping;
    bool isFixedRotation = false;
    bool isSensor = false;
    /// How hard it is to spin, in kg·m², if not what follows from its shape.
    std::optional<float> inertia;
    /// Closes the play field: nothing that sinks into scenery is ever brought out across it.
    bool isBoundary = false;
};

/// A group that may have a rigid body. The two move as one, whichever of them is moved; scaling
/// changes only the look. Without a body, the physical operations do nothing.
///
/// Points and velocities are in logical units, in the parent's frame. Forces, impulses and torques
/// are in newtons, newton-seconds and newton-metres; a force or a torque acts for one frame.
class PhysicsNode : public Group {
public:
    PhysicsNode(Group& parent, Vec2 at) : Group(parent, at) {}
    ~PhysicsNode() override;

    void addBody(World& world, const BodyDefinition& definition);

    /// How the body is now, or null.
    const BodyDefinition* body() const { return body_ != nullptr ? definition_.get() : nullptr; }

    void setBodyType(BodyType type);
    void setSensor(bool isSensor);
    void setGroup(CollisionGroup group);
    /// A bullet cannot pass through other moving bodies, however fast it goes.
    void setBullet(bool isBullet);

    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    void stopMoving();

    void applyForce(Vec2 force, Vec2 point);
    void applyLinearImpulse(Vec2 impulse, Vec2 point);
    void applyTorque(float torque);

protected:
    /// Which reports the node wants. They come after the physics step in which they arose, so a
    /// handler may do anything at all.
    bool wantsContacts = false;
    bool wantsPreCollisions = false;

    /// A contact began or ended. None ends because a body was removed or changed its type, though
    /// after a change of type those that still hold begin again.
    virtual void onContact(Phase /*phase*/, PhysicsNode& /*other*/) {}
    /// The two bodies press on each other: reported for every step in which they do.
    virtual void onPreCollision(PhysicsNode& /*other*/) {}

    void onPlaced() override;
    void onRemoved() override { removeBody(); }

private:
    friend class World;

    void followBody();
    void wakeNeighbours();
    void removeBody();
    /// After any change to the body that the escape guard's list of boundaries would miss.
    void noteBoundaryChange();
    bool takesForces() const;

    Handle<World> world_;
    b2Body* body_ = nullptr;
    std::unique_ptr<BodyDefinition> definition_;
};

}  // namespace gullywump
