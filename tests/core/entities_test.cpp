/*
 * Checks how scene objects are tied to entities, how pooled objects get a new entity for each use,
 * and how physics contacts reach the systems that react to them. Witness components write each
 * creation and destruction they are told of into a Journal held by the runtime, and the tests take
 * that journal and compare its lines in order. For contacts, ContactNotes does the same job as a
 * reactive system that the test runs by hand.
 */
#include "common/pools/object_pool_service.h"
#include "core/contacts/contact_systems.h"
#include "core/entities/processors.h"
#include "engine/physics/physics_world.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
};

// Writes the link's object, a sign and its own object: "Outer+Last" means that the witness on Last
// was told of the entity made at Outer.
class Witness final : public Linker {
    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { Note("+", link); }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity& link) override { Note("-", link); }
    void Note(const char* sign, const SceneObjectEntity& link) {
        GetRuntime().Get<Journal>().lines.push_back(link.Object().Name() + sign + Object().Name());
    }
};

class EntitiesTest : public GameTest {
protected:
    // The type has to be known before a level that names Witness is loaded.
    EntitiesTest() { types.Add<Witness>(); }

    // Hands over the lines and leaves the journal empty, so each check sees just what happened
    // since the last one.
    std::vector<std::string> TakeJournal() { return std::exchange(GetRuntime().Get<Journal>().lines, {}); }
};

TEST_F(EntitiesTest, ALinkCallsTheProcessorsBelowItUpToTheNextLink) {
    // Off shows that an inactive child is told as well. Inner has a link of its own, so Deep below
    // it hears from Inner and not from Outer. Last has an extender, through which the entity of
    // Outer is found from Last, with the origin at 1, 2, 3.
    Boot(R"(
objects:
  - name: Outer
    at: [1, 2, 3]
    components: {SceneObjectEntity: {componentProcessors: [AddOriginPointComponent]}, Witness: }
    children:
      - {name: Off, active: false, components: {Witness: }}
      - {name: Inner, components: {SceneObjectEntity: }, children: [{name: Deep, components: {Witness: }}]}
      - {name: Last, components: {Witness: , SceneObjectEntityExtender: }}
)");
    EXPECT_THAT(TakeJournal(), ElementsAre("Outer+Outer", "Outer+Off", "Outer+Last", "Inner+Deep"));
    EXPECT_THAT(EntityNamed("Last").originPoint().value, IsNear({1, 2, 3}));

    // An object that joins after Inner's entity was made is told of that entity once, and is told
    // of its end together with Deep.
    SceneObject& late = GetRuntime().Scenes().CreateObject("Late", &Object("Inner").GetTransform());
    late.Add<Witness>();
    late.Add<SceneObjectEntityExtender>();
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("Inner+Late"));

    // The Ref turns false when its entity is destroyed, so it can be asked after the object has
    // gone.
    const Ref<GameEntity> inner = &EntityNamed("Inner");
    Object("Inner").Destroy();
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("Inner-Deep", "Inner-Late"));
    EXPECT_FALSE(inner);

    // Witness is a registered type, yet it is refused in the list of processors by an error that
    // gives the place and the name.
    EXPECT_THAT(LoadError("objects: [{components: {SceneObjectEntity: {componentProcessors: [Witness]}}}]"),
                AllOf(HasSubstr(".yaml:1:"), HasSubstr("'Witness'")));
}

TEST_F(EntitiesTest, APooledObjectHasAnEntityForEachTurn) {
    Write("shot",
          "{name: Shot, components: {SceneObjectEntity: {componentProcessors: [AddPooledComponent]}, Witness: }}");
    Boot();
    auto& pools = Service<Common::IObjectPoolService>();
    Template& original = *GetRuntime().Assets().Load<Template>("shot");

    SceneObject& shot = pools.Create(original);
    const Ref<GameEntity> first = EntityOf(shot);
    RunFrames();
    EXPECT_TRUE(first->isPooled());
    pools.Destroy(shot);
    // The pool must give back the very same object; the first entity has ended all the same, and a
    // second one has taken its place.
    ASSERT_EQ(&pools.Create(original), &shot);
    EXPECT_FALSE(first);
    EXPECT_TRUE(EntityOf(shot)->isPooled());

    // Here the entities are reset before the object goes back to its pool. The end of the second
    // turn must still be noted once, not twice.
    Game().Reset();
    pools.Destroy(shot);
    EXPECT_THAT(TakeJournal(), ElementsAre("Shot+Shot", "Shot-Shot", "Shot+Shot", "Shot-Shot"));
}

/// Notes each contact as "detector>other".
template <class Base>
class ContactNotes final : public Base {
public:
    ContactNotes(Contexts& contexts, CollisionEventType type) : Base(contexts, type) {}

    std::vector<std::string> Take() {
        // The Execute with three arguments declared below hides the one without arguments, so the
        // call goes through System.
        static_cast<System&>(*this).Execute();
        return std::exchange(_notes, {});
    }

    bool spendsDetector = false;

private:
    static std::string Name(GameEntity& entity) {
        // An object without a link arrives as an entity that is not enabled and has no scene
        // object to ask for a name, hence the question mark.
        return entity.isEnabled() ? entity.sceneObject().instance->Name() : "?";
    }

    // Also drops the remaining contacts of a detector that an earlier contact in the same run has
    // destroyed.
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.isEnabled(); }
    // Neither this nor the next function is marked override: the template is used with two bases,
    // and the word would not compile with a base that lacks the function.
    bool FilterTriggerEntity(GameEntity&) { return true; }
    bool FilterColliderEntity(GameEntity&) { return true; }
    void Execute(InputEntity&, GameEntity& detector, GameEntity& other) override {
        _notes.push_back(Name(detector) + ">" + Name(other));
        if (spendsDetector) detector.Destroy();
    }

    std::vector<std::string> _notes;
};

TEST_F(EntitiesTest, ContactsReachTheSystemsOfTheirKindAndLastOneStep) {
    Boot(R"(
objects:
  - {name: Floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [9, 1, 9]}}}
  - name: Zone
    components: {BoxCollider: {size: 3, trigger: true}, SceneObjectEntity: , CollisionEventsDetector: {onlyEntities: true}}
  - name: Ball
    at: [0, 50, 0]
    components: {SphereCollider: , Rigidbody: {useGravity: false}, SceneObjectEntity: , CollisionEventsDetector: }
  - {name: Stone, at: [0, 60, 0], components: {SphereCollider: , Rigidbody: {useGravity: false}}}
)");
    ContactNotes<TriggerReactiveSystem> entered(GetContexts(), CollisionEventType::Enter);
    ContactNotes<TriggerReactiveSystem> left(GetContexts(), CollisionEventType::Exit);
    ContactNotes<CollisionReactiveSystem> hit(GetContexts(), CollisionEventType::Enter);
    // Moves an object and steps the physics world directly, so the contacts can be read before
    // RunSteps clears them away.
    const auto moveAndStep = [&](const char* name, Vector3 to) {
        Object(name).GetTransform().SetPosition(to);
        Service<PhysicsWorld>().Simulate(0.02f);
    };

    // Stone reaches into Zone, which spans 1.5 each way from the origin, but it has no entity and
    // Zone's detector asks for entities alone.
    moveAndStep("Stone", {1.2f, 1, 1.2f});
    EXPECT_THAT(entered.Take(), IsEmpty());
    // The floor's top is at height 0, so Ball now touches the floor and is inside Zone. Ball and
    // Zone both have detectors and each notes the other; the solid floor shows up in the collision
    // system instead, without a name.
    moveAndStep("Ball", {0, 0.49f, 0});
    EXPECT_THAT(entered.Take(), testing::UnorderedElementsAre("Zone>Ball", "Ball>Zone"));
    EXPECT_THAT(hit.Take(), ElementsAre("Ball>?"));
    EXPECT_THAT(Input().GetGroup(InputMatcher::Collision).GetSingleEntity()->collision().collision.normal,
                IsNear({0, 1, 0}));
    EXPECT_THAT(left.Take(), IsEmpty());
    moveAndStep("Ball", {0, 50, 0});
    EXPECT_THAT(left.Take(), testing::UnorderedElementsAre("Zone>Ball", "Ball>Zone"));
    RunSteps();
    EXPECT_TRUE(Input().GetGroup(InputMatcher::AnyOf(InputMatcher::Trigger, InputMatcher::Collision)).IsEmpty());

    // A bullet that touches two things in one step is spent on the first.
    entered.spendsDetector = true;
    for (int contact = 0; contact < 2; ++contact) {
        Input().CreateEntity().AddTrigger(&EntityNamed("Ball"), &EntityNamed("Zone"), CollisionEventType::Enter);
    }
    EXPECT_THAT(entered.Take(), ElementsAre("Ball>Zone"));
}

}  // namespace
}  // namespace Pevrane
