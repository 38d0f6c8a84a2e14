/*
 * Ties a node to a Box2D body. addBody builds the body from a definition and keeps a copy, which
 * the setters change along with the body. Poses pass both ways: onPlaced carries the node's to the
 * body, and followBody brings the body's back after a step. Lengths and velocities are divided by
 * 30 on the way in and multiplied by it on the way out, while forces go in unscaled.
 */
#include "engine/physics/physics_node.h"

#include "engine/physics/escapes.h"
#include "engine/physics/physics_error.h"
#include "engine/physics/units.h"
#include "engine/physics/world.h"

namespace gullywump {
namespace {

b2BodyType toBox2d(BodyType type) {
    if (type == BodyType::static_) return b2_staticBody;
    return type == BodyType::dynamic ? b2_dynamicBody : b2_kinematicBody;
}

void addFixtures(b2Body& body, const BodyDefinition& definition) {
    b2FixtureDef fixture;
    fixture.density = definition.material.density;
    fixture.friction = definition.material.friction;
    fixture.restitution = definition.material.bounce;
    fixture.filter.categoryBits = definition.group.category;
    fixture.filter.maskBits = definition.group.mask;
    fixture.isSensor = definition.isSensor;
    if (definition.isBoundary) EscapeGuard::markAsBoundary(fixture);

    if (definition.outline.radius > 0) {
        // CreateFixture clones the shape, so a local one will do. A radius of 15 units makes a
        // circle of 0.5 m.
        b2CircleShape shape;
        shape.m_radius = definition.outline.radius / unitsPerMetre;
        fixture.shape = &shape;
        body.CreateFixture(&fixture);
    }
    static_assert(Polygon::limit <= b2_maxPolygonVertices, "more corners than Box2D takes");
    for (const Polygon& corners : definition.outline.polygons) {
        std::array<b2Vec2, b2_maxPolygonVertices> vertices{};
        std::ranges::transform(corners, vertices.begin(), toMetres);
        b2PolygonShape shape;
        // Only the corners given are read: a triangle fills three of the eight places, and the
        // zeros after it are left out.
        shape.Set(vertices.data(), static_cast<int32>(corners.size()));
        fixture.shape = &shape;
        body.CreateFixture(&fixture);
    }
}

}  // namespace

PhysicsNode::~PhysicsNode() { removeBody(); }

void PhysicsNode::addBody(World& world, const BodyDefinition& definition) {
    // Comes first because it needs the old world_ and definition_, both replaced below.
    removeBody();
    b2BodyDef body;
    body.type = toBox2d(definition.type);
    body.position = toMetres(requireFinite(position(), "a body's position"));
    body.angle = toRadians(requireFinite(rotation(), "a body's angle"));
    body.linearDamping = definition.damping.linear;
    body.angularDamping = definition.damping.angular;
    body.fixedRotation = definition.isFixedRotation;
    // World turns this pointer back into the node when it records contacts and follows bodies.
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(this);

    world_ = world;
    definition_ = std::make_unique<BodyDefinition>(definition);
    body_ = world.box2d_->CreateBody(&body);
    addFixtures(*body_, definition);
    world.escapes_->placedByHand(*body_);
    noteBoundaryChange();

    if (definition.inertia) {
        // Box2D takes inertia about the body's origin and subtracts the mass times the squared
        // distance to its centre, so that is added here: with 2 kg centred 0.5 m out, 0.5 goes on
        // and comes off again. Must follow addFixtures, as a fixture with density has the mass
        // worked out anew.
        b2MassData mass{};
        body_->GetMassData(&mass);
        mass.I = *definition.inertia + mass.mass * mass.center.LengthSquared();
        body_->SetMassData(&mass);
    }
}

void PhysicsNode::removeBody() {
    // An empty handle means that the world has gone, and its bodies with it. DestroyBody takes the
    // joints too, and the world's listener then drops their pivots. A second call finds no body
    // and does nothing.
    if (body_ != nullptr && world_) {
        world_->box2d_->DestroyBody(body_);
        noteBoundaryChange();
    }
    body_ = nullptr;
}

void PhysicsNode::noteBoundaryChange() {
    if (definition_->isBoundary) world_->escapes_->boundariesChanged();
}

void PhysicsNode::followBody() {
    Pose& pose = changePose();
    pose.position = toUnits(body_->GetPosition());
    pose.rotation = toDegrees(body_->GetAngle());
}

void PhysicsNode::onPlaced() {
    if (body_ == nullptr) return;
    body_->SetTransform(toMetres(requireFinite(position(), "a body's position")),
                        toRadians(requireFinite(rotation(), "a body's angle")));
    world_->escapes_->placedByHand(*body_);
    noteBoundaryChange();
    // SetTransform leaves the contact list as it was until the next step, so what rested on the
    // body at its old place is still found and woken.
    wakeNeighbours();
}

// Box2D lets sleepers lie when what they rest on or hang from is moved by hand.
void PhysicsNode::wakeNeighbours() {
    body_->SetAwake(true);
    for (auto* edge = body_->GetJointList(); edge != nullptr; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    for (auto* edge = body_->GetContactList(); edge != nullptr; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

void PhysicsNode::setBodyType(BodyType type) {
    if (body_ == nullptr) return;
    definition_->type = type;
    body_->SetType(toBox2d(type));
    noteBoundaryChange();
}

void PhysicsNode::setSensor(bool isSensor) {
    if (body_ == nullptr) return;
    definition_->isSensor = isSensor;
    for (auto* fixture = body_->GetFixtureList(); fixture != nullptr;
         fixture = fixture->GetNext()) {
        fixture->SetSensor(isSensor);
    }
    noteBoundaryChange();
    wakeNeighbours();
}

void PhysicsNode::setGroup(CollisionGroup group) {
    if (body_ == nullptr) return;
    definition_->group = group;
    for (auto* fixture = body_->GetFixtureList(); fixture != nullptr;
         fixture = fixture->GetNext()) {
        // Starts from the present filter to keep its group index. Setting it makes Box2D filter
        // the existing contacts again in the next step.
        b2Filter filter = fixture->GetFilterData();
        filter.categoryBits = group.category;
        filter.maskBits = group.mask;
        fixture->SetFilterData(filter);
    }
    wakeNeighbours();
}

void PhysicsNode::setBullet(bool isBullet) {
    if (body_ != nullptr) body_->SetBullet(isBullet);
}

Vec2 PhysicsNode::linearVelocity() const {
    return body_ != nullptr ? toUnits(body_->GetLinearVelocity()) : Vec2{};
}

void PhysicsNode::setLinearVelocity(Vec2 velocity) {
    if (body_ != nullptr) body_->SetLinearVelocity(toMetres(requireFinite(velocity, "a velocity")));
}

void PhysicsNode::stopMoving() {
    setLinearVelocity({});
    if (body_ != nullptr) body_->SetAngularVelocity(0);
}

// Forces on a paused world would pile up, and all act at once when it resumes.
bool PhysicsNode::takesForces() const { return body_ != nullptr && !world_->isPaused(); }

void PhysicsNode::applyForce(Vec2 force, Vec2 point) {
    if (!takesForces()) return;
    // World clears forces after the last step of a frame, so one given between frames acts in both
    // steps. The final argument wakes a sleeping body, which would otherwise ignore the force.
    body_->ApplyForce(unscaled(requireFinite(force, "a force")),
                      toMetres(requireFinite(point, "a force's point")), true);
}

void PhysicsNode::applyLinearImpulse(Vec2 impulse, Vec2 point) {
    if (!takesForces()) return;
    body_->ApplyLinearImpulse(unscaled(requireFinite(impulse, "an impulse")),
                              toMetres(requireFinite(point, "an impulse's point")), true);
}

void PhysicsNode::applyTorque(float torque) {
    if (takesForces()) body_->ApplyTorque(requireFinite(torque, "a torque"), true);
}

}  // namespace gullywump
