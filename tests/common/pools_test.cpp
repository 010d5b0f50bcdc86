/*
 * Checks how pools prewarm, hand out, take back and clear objects, and how the pooled effects
 * return themselves. SetUp writes a coin template and a prewarm record for two of them, then loads
 * the services and a scene with the pool installer, so every test starts with two idle coins. The
 * coin carries a component that notes whether it would have an entity at the moment, which shows
 * whether the pool sent its messages. Destruction takes effect in a later frame, so the tests run
 * frames before they count objects.
 */
#include "common/framework_test.h"
#include "common/pools/object_pool_manager.h"
#include "common/pools/pooled_effects.h"
#include "engine/particles/particle_system.h"

namespace Pevrane::Common {
namespace {

/// Answers the pool's broadcasts as an object with an entity does.
struct Inhabited final : Behaviour {
    // The pool reaches the methods by these names, so the strings must match the messages it
    // sends. StartPooled runs OnCreate again, which marks a reused object just like a new one.
    static void Describe(Description<Inhabited>& type) {
        type.Method("StartPooled", &Inhabited::OnCreate);
        type.Method("DestroyPooled", &Inhabited::Leave);
        type.Inject(&Inhabited::pools);
    }

    void OnCreate() override { hasEntity = true; }
    // Gives the object back while the pool is already taking it back, so Destroy is entered a
    // second time from within its own message and must cope with that.
    void Leave() {
        hasEntity = false;
        pools->Destroy(Object());
    }

    bool hasEntity = false;
    // Filled by injection and null until then.
    IObjectPoolService* pools = nullptr;
};

// Loads the record that SetUp wrote and binds it in the container, where the pool's side can find
// the counts.
struct PrewarmInstaller final : Record, Installer {
    void InstallBindings(Container& container) override {
        container.BindInstance(*container.Resolve<AssetLibrary>().Load<PrewarmConfig>("prewarm"));
    }
};

class PoolsTest : public FrameworkTest {
protected:
    // Types and files come before the scene, because loading it follows the chain: the installer
    // loads prewarm, that names coin, and coin names Inhabited.
    void SetUp() override {
        types.Add<Inhabited, PrewarmInstaller>();
        Write("coin", "{name: Coin, components: {Inhabited: ~}}");
        Write("prewarm", "PrewarmConfig: {list: [{template: coin, count: 2}]}");
        LoadServices();
        Load(R"(
objects:
  - name: Pools
    components:
      SceneContainer: {installers: [{PrewarmInstaller: {}}]}
      ObjectPoolInstaller: {objectPoolRoot: .})");
    }

    IObjectPoolService& Pools() { return Service<IObjectPoolService>(); }
    Template& Original(std::string_view path = "coin") { return *GetRuntime().Assets().Load<Template>(path); }
    ObjectPool& CoinPool() { return Get<ObjectPool>("Coin Pool"); }
    // Writes the components as the template "effect" and takes one object from its pool.
    // Original("effect") gives the same template again for a second Create.
    SceneObject& CreateWith(std::string_view components) {
        Write("effect", fmt::format("components: {{{}}}", components));
        return Pools().Create(Original("effect"));
    }
};

TEST_F(PoolsTest, PrewarmingLeavesExactlyThatManyIdleWithoutEntities) {
    EXPECT_EQ(CoinPool().Object().Path(), "/Pools/Coin Pool");
    EXPECT_EQ(CoinPool().Count(), 2);
    // Goes up from two to five, down to two, and then asks for what is already there. The count is
    // a target and not an addition, so the number of coins must equal it each time.
    for (const int count : {5, 2, 2}) {
        Pools().Prewarm(Original(), count);
        RunFrames();
        EXPECT_EQ(CoinPool().HighWaterMark(), count);
        const auto coins = GetRuntime().Scenes().FindAll<Inhabited>(Inactive::Include);
        EXPECT_EQ(std::ssize(coins), count);
        // OnCreate sets the flag, so a prewarmed coin must not have kept it, and it must be
        // switched off.
        for (const Inhabited* coin : coins) EXPECT_FALSE(coin->hasEntity || coin->Object().IsActiveSelf());
    }
}

TEST_F(PoolsTest, AnObjectGivenBackTwiceGoesOutOnce) {
    // Removes the two idle coins, so that the one created next is the only candidate for reuse.
    Pools().Clear();
    SceneObject& coin = Pools().Create(Original());
    // Moved away and switched off by hand, the coin must still lose its entity and return below
    // the pool.
    coin.GetTransform().SetParent(nullptr);
    coin.SetActive(false);
    Pools().Destroy(coin);
    Pools().Destroy(coin);
    EXPECT_FALSE(coin.Get<Inhabited>().hasEntity);
    EXPECT_EQ(coin.Parent(), &CoinPool().Object());

    EXPECT_EQ(&Pools().Create(Original(), {1, 2, 3}, Euler({0, 90, 0})), &coin);
    EXPECT_TRUE(coin.IsActive() && coin.Get<Inhabited>().hasEntity);
    // A quarter turn about the y axis takes forward to (1, 0, 0), and the position (1, 2, 3) is
    // added to that.
    EXPECT_THAT(coin.GetTransform().PointToWorld(Axis::forward), IsNear({2, 2, 3}));
    // Had the second Destroy listed the coin twice, this call would hand it out again while it is
    // in use.
    EXPECT_NE(&Pools().Create(Original()), &coin);
}

TEST_F(PoolsTest, OnlyIdleObjectsAndStrangersAreDestroyed) {
    // A Ref tests false once its object is destroyed, which is how the fates of the three are told
    // apart below.
    const Ref<SceneObject> inUse = &Pools().Create(Original());
    const Ref<SceneObject> idle = &Pools().Create(Original());
    const Ref<SceneObject> stranger = &GetRuntime().Scenes().CreateObject("Stranger");
    Pools().Destroy(*idle);
    Pools().Destroy(*stranger);
    Pools().Clear();
    RunFrames();
    EXPECT_FALSE(idle || stranger);

    // The coin in use outlived Clear and still belongs to its pool, which counts it as before.
    Pools().Destroy(*inUse);
    EXPECT_EQ(CoinPool().Count(), 1);
    // Destroyed without the pool's help, the coin must drop out of the count, and the next Create
    // must make a new one instead of handing out a dead one.
    inUse->Destroy();
    RunFrames();
    EXPECT_EQ(CoinPool().Count(), 0);
    EXPECT_TRUE(Pools().Create(Original()).IsActive());
}

// This pool leaves an idle object active and sets its alpha to 0; giving it back twice must still
// let it out again as usual.
TEST_F(PoolsTest, TheWorldInterfacePoolHidesByTransparency) {
    Write("badge", "components: {CanvasGroup: ~}");
    auto& pool = Service<IObjectPoolService>("WorldUI");
    SceneObject& badge = pool.Create(Original("badge"), {1, 0, 0});
    pool.Destroy(badge);
    pool.Destroy(badge);
    EXPECT_TRUE(badge.IsActive());
    EXPECT_EQ(badge.Get<CanvasGroup>().Alpha(), 0);

    EXPECT_EQ(&pool.Create(Original("badge"), {5, 0, 0}), &badge);
    EXPECT_EQ(badge.Get<CanvasGroup>().Alpha(), 1);
    // A reused badge stays where it was first created, at 1, although 5 is passed.
    EXPECT_THAT(badge.GetTransform().Position(), IsNear({1, 0, 0}));
    pool.Prewarm(Original("badge"), 2);
    // The badge in use and the two prewarmed ones share a parent; Clear then takes just the idle
    // two.
    EXPECT_EQ(badge.GetTransform().Parent()->Children().size(), 3u);
    pool.Clear();
    RunFrames();
    EXPECT_EQ(badge.GetTransform().Parent()->Children().size(), 1u);
}

TEST_F(PoolsTest, AReusedObjectDespawnsByItsOwnDelay) {
    SceneObject& effect = CreateWith("DespawnAfer: {delay: 1}");
    RunSeconds(0.6);
    // Given back after 0.6 of its 1 second and taken out again at once, so the object has to start
    // its delay anew.
    Pools().Destroy(effect);
    Pools().Create(Original("effect"));
    // That makes 1.5 seconds since the first start but 0.9 since the second, so a timer left over
    // from the first use would have fired by now.
    RunSeconds(0.9);
    EXPECT_TRUE(effect.IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(effect.IsActive());
}

TEST_F(PoolsTest, ParticlesFadeInTheirTimeAndTheEffectGivesItselfBack) {
    // The lifetime of 9 seconds outlasts the test, so no particle dies by itself and a lower alpha
    // can come only from the fade.
    SceneObject& effect = CreateWith(R"(
        ParticleSystem: {lifetime: 9, bursts: [{count: 200}]},
        ParticleSystemPooled: ~,
        FadeParticles: {startDelay: 0.5, fadeTime: 1})");
    effect.Get<ParticleSystemPooled>().Play(2);
    RunFrames();
    effect.Get<FadeParticles>().FadeOut();
    // After the delay of 0.5 the fade takes 1 second, so the looks at 0.5, 1 and 1.5 seconds find
    // it beginning, half done and finished.
    for (const float alpha : {1.0f, 0.5f, 0.0f}) {
        RunSeconds(0.5);
        const auto particles = effect.Get<ParticleSystem>().Particles();
        // Fading changes the colours alone; the particles themselves all remain.
        ASSERT_EQ(particles.size(), 200u);
        EXPECT_NEAR(particles.back().startColor.a, alpha, 0.04f);
    }
    // Now 2.1 seconds have passed since Play(2), so the effect must have gone back to its pool.
    RunSeconds(0.6);
    EXPECT_FALSE(effect.IsActive());
}

}  // namespace
}  // namespace Pevrane::Common
