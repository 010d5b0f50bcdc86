#include "engine/scene/scene_container.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

struct IShape {
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};

template <int N>
struct Polygon : IShape {
    int Sides() const override { return N; }
};

struct Painter {
    static void Describe(Description<Painter>& type) {
        type.Constructor<IShape&>();
        type.Inject(&Painter::Init);
        type.Inject(&Painter::spare).Id("spare").Optional();
    }
    explicit Painter(IShape& given) : shape(given) {}
    void Init(std::vector<IShape*> shapes) {
        for (const IShape* each : shapes) seen.push_back(each->Sides());
        if (spare) seen.push_back(spare->Sides());
    }

    IShape& shape;
    IShape* spare = nullptr;
    std::vector<int> seen;
};

struct Egg;
struct Hen {
    static void Describe(Description<Hen>& type) { type.Constructor<Egg&>(); }
    explicit Hen(Egg&) {}
};
struct Egg {
    static void Describe(Description<Egg>& type) { type.Constructor<Hen&>(); }
    explicit Egg(Hen&) {}
};

TEST(Containers, ResolveByNearnessIdConsumerAndOrder) {
    const auto parent = std::make_shared<Container>();
    parent->Bind<IShape>().To<Polygon<3>>();
    parent->Bind<IShape>().To<Polygon<8>>().WithId("spare").Transient();
    Container child(parent);
    EXPECT_EQ(&child.Resolve<IShape>(), &parent->Resolve<IShape>());
    EXPECT_NE(&child.Resolve<IShape>("spare"), &child.Resolve<IShape>("spare"));

    child.Bind<IShape>().To<Polygon<4>>();
    child.Bind<IShape>().To<Polygon<5>>().OnlyFor<Painter>();
    child.Bind<Painter>();
    EXPECT_EQ(child.Resolve<IShape>().Sides(), 4);
    EXPECT_EQ(child.Resolve<Painter>().shape.Sides(), 5);
    EXPECT_THAT(child.Resolve<Painter>().seen, ElementsAre(5, 3, 8));
    EXPECT_EQ(parent->TryResolve<Painter>(), nullptr);
}

TEST(Containers, NameTheTypeAndWhoAskedWhenABindingIsMissingDoubledOrCircular) {
    Container container;
    const auto paint = [&] { container.Instantiate<Painter>(); };
    EXPECT_THAT(paint, ThrowsMessage<Error>("there is no binding of IShape, which Painter asks for"));

    container.Bind<IShape>().To<Polygon<3>>();
    container.Bind<IShape>().To<Polygon<4>>();
    EXPECT_THAT(paint, ThrowsMessage<Error>("there are 2 bindings of IShape, which Painter asks for"));

    container.Bind<Hen>().AtOnce();
    container.Bind<Egg>();
    EXPECT_THAT([&] { container.Start(); },
                ThrowsMessage<Error>("circular binding of Hen, which Egg asks for: Hen -> Egg -> Hen"));
}

struct Tuning final : Record, Installer {
    static void Describe(Description<Tuning>& type) { type.Field("speed", &Tuning::speed); }
    void InstallBindings(Container& container) override { container.BindAsOwnType(*this); }

    int speed = 0;
};

/// Reads a scene's behaviour as soon as it is made, which only works if that behaviour has been injected by then.
struct Motor;
struct Gauge : Referable {
    static void Describe(Description<Gauge>& type) { type.Constructor<Motor&>(); }
    explicit Gauge(Motor& motor);

    int reading;
};

struct Motor final : Behaviour, Installer {
    static void Describe(Description<Motor>& type) { type.Inject(&Motor::tuning); }
    void InstallBindings(Container& container) override {
        EXPECT_TRUE(container.IsInstalling());
        container.Bind<Gauge>().AtOnce();
        container.BindInstance(*this);
    }

    Ref<const Tuning> tuning;
};

Gauge::Gauge(Motor& motor) : reading(motor.tuning->speed) {}

struct Dial final : Behaviour {
    static void Describe(Description<Dial>& type) { type.Inject(&Dial::gauge); }

    Gauge* gauge = nullptr;
};

using SceneContainers = SceneTest;

TEST_F(SceneContainers, ServeLaterScenesAndCopiesAndOutliveTheirOwnScene) {
    types.Add<Tuning, Motor, Dial>();
    Write("dial", "components: {Dial: }");
    EXPECT_THAT(LoadError("objects: [{use: dial}]"), testing::HasSubstr(":1:11: dial: there is no binding of Gauge"));

    Scene& boot = Load("objects: [{components: {SceneContainer: {installers: [{Tuning: {speed: 7}}]}, Motor: }}]");
    Load("objects: [{name: Later, use: dial}]");
    const Ref<Gauge> gauge = Get<Dial>("Later").gauge;
    SceneObject& copy = GetRuntime().Scenes().Instantiate(*GetRuntime().Assets().Load<Template>("dial"));
    EXPECT_EQ(copy.Get<Dial>().gauge, gauge.Get());

    GetRuntime().Scenes().Unload(&boot);
    RunFrames(2);
    EXPECT_EQ(gauge->reading, 7);
    Object("Later").Destroy();
    RunFrames();
    EXPECT_FALSE(gauge);
}

}  // namespace
}  // namespace Engine
