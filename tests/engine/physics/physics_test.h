/*
 * Gives physics tests a scene whose world moves on request. A test places objects from text, then
 * either calls Step, which simulates at once without running a frame, or calls PlaceStepper, after
 * which each physics step of the frames simulates. A Listener placed in the scene turns callbacks
 * into strings, and Heard hands them over for comparison.
 */
#pragma once

#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "support/scene_test.h"

namespace Engine {

/// Writes down what it hears, as "begin Floor", "end Floor", "enter Zone", "leave Zone" and "broken".
class Listener final : public Behaviour {
public:
    void OnContactBegin(const Contact& contact) override {
        // Later contacts leave the first one in place; of those, just the name goes into heard.
        if (!first) first.emplace(contact);
        Hear("begin", contact.other);
    }
    void OnContactEnd(const Contact& contact) override { Hear("end", contact.other); }
    void OnTriggerBegin(Collider& other) override { Hear("enter", other); }
    void OnTriggerEnd(Collider& other) override { Hear("leave", other); }
    void OnJointBroken(float) override { heard.emplace_back("broken"); }

    std::vector<std::string> heard;
    std::optional<Contact> first;
    std::function<void(Collider& other)> react;

private:
    void Hear(const std::string& what, Collider& other) {
        heard.push_back(what + " " + other.Object().Name());
        // react runs after the entry is added, so it finds the current event already in heard. A
        // broken joint does not reach it.
        if (react) react(other);
    }
};

/// Simulates in every physics step, as the game does.
class Stepper final : public Behaviour {
public:
    void OnPhysicsStep() override {
        if (before) before();
        GetRuntime().Get<PhysicsWorld>().Simulate(Time().FixedStep());
    }

    std::function<void()> before;
};

class PhysicsTest : public SceneTest {
protected:
    static constexpr float step = 0.02f;

    PhysicsTest() {
        // Types have to be registered before Place loads a scene that names them as components.
        RegisterPhysicsTypes(types);
        types.Add<Listener, Stepper>();
    }

    PhysicsWorld& World() { return GetRuntime().Get<PhysicsWorld>(); }
    Rigidbody& BodyOf(std::string_view name) { return Get<Rigidbody>(name); }
    Transform& TransformOf(std::string_view name) { return Object(name).GetTransform(); }
    // Takes the list and leaves an empty one, so a second call returns just what was heard since
    // the first.
    std::vector<std::string> Heard(std::string_view name) { return std::exchange(Get<Listener>(name).heard, {}); }
    LayerMask Only(std::string_view layer) { return LayerMask::Of(GetRuntime().Assets().FindLayer(layer)); }

    /// Loads a list of objects.
    void Place(const std::string& objects) { Load("objects:\n" + objects); }
    /// Its top is at height 0.
    void PlaceFloor() { Place("- {name: Floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}"); }
    /// From now on frames step the world.
    Stepper& PlaceStepper() {
        Place("- {name: Stepper, components: {Stepper: {}}}");
        return Get<Stepper>("Stepper");
    }
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) World().Simulate(step);
    }
};

}  // namespace Engine
