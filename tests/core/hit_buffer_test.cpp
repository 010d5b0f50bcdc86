/*
 * Runs one physics search into a buffer with a place to spare and into one that it just fills, and
 * checks that the full one is warned about a single time.
 */
#include "core/contacts/hit_buffer.h"

#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "support/scene_test.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HitBufferTest : public SceneTest {
protected:
    HitBufferTest() { RegisterPhysicsTypes(types); }
};

TEST_F(HitBufferTest, SaysOnceThatAQueryFilledIt) {
    // The warning goes through the debug log, so without that log the last check could not pass.
    if (!Common::PvnLogger::isCompiledIn) GTEST_SKIP() << "the debug log is compiled out of this build";
    Load(R"(
objects:
  - {components: {BoxCollider: {}}}
  - {at: [2, 0, 0], components: {BoxCollider: {}}}
  - {at: [4, 0, 0], components: {BoxCollider: {}}}
)");
    PhysicsWorld& physics = GetRuntime().Get<PhysicsWorld>();
    HitBuffer<Collider*> roomy{"The roomy search", 4};
    HitBuffer<Collider*> tight{"The tight search", 3};
    // Both buffers get the same three boxes, so nothing is lost even in the tight one. The second
    // round shows that the warning is not repeated.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(roomy.Kept(physics.CollidersInSphere({2, 0, 0}, 5, roomy)).size(), 3);
        EXPECT_EQ(tight.Kept(physics.CollidersInSphere({2, 0, 0}, 5, tight)).size(), 3);
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("The tight search filled all its 3 places")));
}

}  // namespace
}  // namespace Pevrane
