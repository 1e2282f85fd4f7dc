// Physics overhead: 30 ragdolls (12 bodies, 11 hinges each, the fighter's shape) fall and
// settle on a floor for 10 simulated seconds, once through our scene and physics layer and
// once on bare Box2D with the same bodies, shapes, masses and joints. Prints both times and,
// last, the ratio ours / bare.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/runtime.h"

namespace {

using platform::Vec2;

constexpr int kRagdolls = 30;
constexpr int kSteps = 500;  // 10 s at 0.02 s
constexpr float kStep = 0.02f;
constexpr int kRuns = 7;     // best of, the machine is shared
constexpr int kRagdollLayer = 8;

// One body part: where it sits in the fighter, its shape, mass and the hinge to its parent.
struct Part {
  const char* name;
  Vec2 centre;      // fighter-local
  Vec2 boxSize;     // zero for the head's circle
  float radius;     // circle only
  float mass;       // kg
  int parent;       // index, -1 for the root part
  Vec2 pivot;       // fighter-local hinge point
  float lower, upper;  // hinge limits, degrees
};

// The parent column holds row positions in this table, so inserting or moving a row means
// renumbering it. A zero radius selects the box and a positive one the circle, which is why the
// Head row alone leaves its box size at zero. The loops below use the literal 12 and must change
// with the row count.
const Part kParts[12] = {
    {"Body1", {0.0f, 1.60f}, {0.60f, 0.45f}, 0, 4.0f, -1, {0, 0}, 0, 0},
    {"Head", {0.0f, 2.10f}, {0, 0}, 0.25f, 1.5f, 0, {0.0f, 1.85f}, -30, 30},
    {"Body2", {0.0f, 1.15f}, {0.55f, 0.40f}, 0, 3.0f, 0, {0.0f, 1.37f}, -15, 15},
    {"Body3", {0.0f, 0.75f}, {0.55f, 0.35f}, 0, 3.0f, 2, {0.0f, 0.95f}, -15, 15},
    {"UpHandLeft", {-0.05f, 1.40f}, {0.15f, 0.50f}, 0, 0.8f, 0, {-0.05f, 1.65f}, -120, 120},
    {"LowerHandLeft", {-0.05f, 0.92f}, {0.13f, 0.45f}, 0, 0.6f, 4, {-0.05f, 1.15f}, -120, 10},
    {"UpHandRight", {0.05f, 1.40f}, {0.15f, 0.50f}, 0, 0.8f, 0, {0.05f, 1.65f}, -120, 120},
    {"LowerHandRight", {0.05f, 0.92f}, {0.13f, 0.45f}, 0, 0.6f, 6, {0.05f, 1.15f}, -120, 10},
    {"UpLegLeft", {-0.12f, 0.32f}, {0.18f, 0.55f}, 0, 8.0f, 3, {-0.12f, 0.60f}, -60, 60},
    {"LowerLegLeft", {-0.12f, -0.22f}, {0.16f, 0.55f}, 0, 6.0f, 8, {-0.12f, 0.05f}, -10, 120},
    {"UpLegRight", {0.12f, 0.32f}, {0.18f, 0.55f}, 0, 8.0f, 3, {0.12f, 0.60f}, -60, 60},
    {"LowerLegRight", {0.12f, -0.22f}, {0.16f, 0.55f}, 0, 6.0f, 10, {0.12f, 0.05f}, -10, 120},
};

// Ragdolls stand 3 units apart, from x = -45 for i = 0 to x = 42 for i = 29, well inside the
// floor's -100 to 100. The height cycles through 1.0 to 1.4, so neighbours land at different
// moments. The floor's top is at -0.5 and the feet reach 0.495 below the origin, which gives drops
// of about 1.0 to 1.4 units.
Vec2 RagdollOrigin(int i) { return {-45.0f + 3.0f * static_cast<float>(i), 1.0f + 0.1f * static_cast<float>(i % 5)}; }

// Times only the callable. Both runs build their scene before calling it, so set-up cost stays out
// of the ratio.
double Millis(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// ---------------------------------------------------------------- ours

double RunOurs() {
  platform::Runtime runtime;
  auto& world = runtime.AddService<platform::PhysicsWorld>();
  // Parts of one fighter overlap as built, for instance the upper arms and Body1, so contacts
  // inside the layer would push the jointed bodies apart. The bare run gets the same rule from its
  // filter bits.
  world.SetLayersCollide(kRagdollLayer, kRagdollLayer, false);
  platform::Object* floor = runtime.CreateObject("floor");
  floor->GetTransform().SetPosition2D({0.0f, -1.0f});
  floor->Add<platform::BoxCollider>(Vec2(200.0f, 1.0f));
  for (int r = 0; r < kRagdolls; ++r) {
    platform::Object* root = runtime.CreateObject("fighter");
    root->GetTransform().SetPosition2D(RagdollOrigin(r));
    std::vector<platform::Object*> objects;
    runtime.RunBuilder([&] {
      for (const Part& part : kParts) {
        platform::Object* o = runtime.CreateObject(part.name, root);
        o->SetLayer(kRagdollLayer);
        o->GetTransform().SetLocalPosition({part.centre.x, part.centre.y, 0.0f});
        o->Add<platform::RigidBody>()->SetMass(part.mass);
        if (part.radius > 0.0f) {
          o->Add<platform::CircleCollider>(part.radius);
        } else {
          o->Add<platform::BoxCollider>(part.boxSize);
        }
        objects.push_back(o);
      }
      // Hinges wait until all twelve objects exist, so a row may name any other row as its parent.
      for (std::size_t i = 0; i < 12; ++i) {
        const Part& part = kParts[i];
        if (part.parent < 0) continue;
        auto* hinge = objects[i]->Add<platform::HingeJoint>();
        hinge->SetConnectedBody(objects[static_cast<std::size_t>(part.parent)]->Get<platform::RigidBody>());
        // The anchor is relative to the part's own centre: for the head, 1.85 - 2.10 gives -0.25,
        // the bottom of its circle.
        hinge->SetAnchor(part.pivot - part.centre);
        hinge->SetLimits({part.lower, part.upper});
        hinge->SetUseLimits(true);
      }
    });
  }
  // This times whole runtime frames, so scene work around the physics counts as part of our
  // overhead.
  return Millis([&] {
    for (int s = 0; s < kSteps; ++s) runtime.Frame(kStep);
  });
}

// ---------------------------------------------------------------- bare Box2D

double RunBare() {
  // Gravity, friction and the iteration counts are written out in this function, while RunOurs
  // leaves them to the physics layer. The comparison is like for like only while the layer's
  // values agree with these.
  b2World world(b2Vec2(0.0f, -9.81f));
  b2BodyDef floorDef;
  floorDef.position.Set(0.0f, -1.0f);
  b2Body* floor = world.CreateBody(&floorDef);
  b2PolygonShape floorShape;
  // SetAsBox takes half extents, so this is the same 200 by 1 floor that RunOurs makes from full
  // sizes.
  floorShape.SetAsBox(100.0f, 0.5f);
  floor->CreateFixture(&floorShape, 0.0f);
  for (int r = 0; r < kRagdolls; ++r) {
    const Vec2 origin = RagdollOrigin(r);
    b2Body* bodies[12];
    for (std::size_t i = 0; i < 12; ++i) {
      const Part& part = kParts[i];
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(origin.x + part.centre.x, origin.y + part.centre.y);
      bodies[i] = world.CreateBody(&def);
      b2FixtureDef fixture;
      // CreateFixture clones the shape it is given, so these locals may go out of scope after each
      // part.
      b2PolygonShape box;
      b2CircleShape circle;
      if (part.radius > 0.0f) {
        circle.m_radius = part.radius;
        fixture.shape = &circle;
      } else {
        box.SetAsBox(part.boxSize.x * 0.5f, part.boxSize.y * 0.5f);
        fixture.shape = &box;
      }
      // The density only has to be positive: it yields a provisional mass and inertia, which are
      // rescaled below to the table's mass.
      fixture.density = 1.0f;
      fixture.friction = 0.4f;
      fixture.filter.categoryBits = 0x0002;  // ragdoll parts meet the floor, not each other
      // The floor keeps Box2D's default category 0x0001 and full mask, so part against floor
      // passes both ways, while part against part gives 0x0001 & 0x0002 = 0.
      fixture.filter.maskBits = 0x0001;
      bodies[i]->CreateFixture(&fixture);
      b2MassData mass;
      bodies[i]->GetMassData(&mass);
      // Scale the inertia while mass.mass still holds the provisional value. Body1 has area 0.27,
      // so its inertia grows by 4.0 / 0.27, about 14.8. Setting the mass first would make the
      // factor 1.
      mass.I *= part.mass / mass.mass;
      mass.mass = part.mass;
      bodies[i]->SetMassData(&mass);
    }
    for (std::size_t i = 0; i < 12; ++i) {
      const Part& part = kParts[i];
      if (part.parent < 0) continue;
      b2RevoluteJointDef def;
      // Initialize takes the pivot in world space and uses the current pose as angle zero. The
      // parent goes first because the joint angle is the child's minus the parent's; swapped, a
      // knee's -10 to 120 degrees would bend the other way.
      def.Initialize(bodies[part.parent], bodies[i], b2Vec2(origin.x + part.pivot.x, origin.y + part.pivot.y));
      def.enableLimit = true;
      def.lowerAngle = part.lower * platform::kDegToRad;
      def.upperAngle = part.upper * platform::kDegToRad;
      world.CreateJoint(&def);
    }
  }
  // 8 velocity and 3 position iterations per step.
  return Millis([&] {
    for (int s = 0; s < kSteps; ++s) world.Step(kStep, 8, 3);
  });
}

}  // namespace

int main() {
  double ours = 1e30;
  double bare = 1e30;
  // Each side keeps its own fastest run, and the two alternate so that a slow spell on the machine
  // tends to touch both.
  for (int run = 0; run < kRuns; ++run) {
    bare = std::min(bare, RunBare());
    ours = std::min(ours, RunOurs());
  }
  std::printf("ragdolls: %d\n", kRagdolls);
  std::printf("simulated-seconds: %.1f\n", kSteps * kStep);
  std::printf("bare-box2d-ms: %.2f\n", bare);
  std::printf("limbclash-physics-ms: %.2f\n", ours);
  std::printf("physics-overhead-ratio: %.3f\n", ours / bare);
  return 0;
}
