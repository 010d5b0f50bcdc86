/*
 * Moves bosses along tween paths and keeps tank parts turned the right way. BossPathView waits for
 * Gameplay and for aggro, in either order, then calls Begin once; the subclasses decide how the
 * boss gets onto its path. BossPathBehaviour flies to the first waypoint and then loops, banking
 * as it goes, while BossSimplePathBehaviour turns first and then starts the path. The two tank
 * behaviours set their rotation anew each frame.
 */
#include "enemies/boss/boss_paths.h"

#include "core/state/game_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"

namespace Pevrane {
namespace {

constexpr float bankAngle = 15;    ///< degrees of roll
constexpr float bankTime = 1;      ///< seconds
constexpr float approachTime = 2;  ///< seconds to the start of the round

Quaternion TurnedAboutUp(Vector3 forward, float degrees) {
    // The extra angle is applied after the look rotation, so it turns about the world's up and not
    // about a tilted local axis.
    return AngleAxis(degrees, Axis::up) * LookRotation(forward, Axis::up);
}

}  // namespace

void BossPathView::OnLinked(GameEntity& entity) {
    _path = &Object().Get<TweenPath>();
    _path->movesBody = true;
    entity.AddAggroListener(this);
    entity.AddDeadListener(this);
    // The game state belongs to the meta context and not to the boss, so it is heard through a
    // separate listener, which OnEntityDestroyed destroys.
    _stateListener.Renew(_contexts->meta).AddAnyGameStateListener(this);
}

void BossPathView::OnAggro(GameEntity&) {
    _isAggro = true;
    TryStart();
}

void BossPathView::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    _isGameplay = current == GameState::Gameplay;
    TryStart();
}

void BossPathView::OnDead(GameEntity&) {
    _path->Kill();
    // The approach of BossPathBehaviour is a tween on the body and not part of the path. Killing
    // the path alone would let a dead boss fly on to its start.
    KillTweens(Object().Get<Rigidbody>());
}

void BossPathView::TryStart() {
    // `_started` keeps a later return to Gameplay from beginning the path again, and the last test
    // covers a boss that died before both conditions were met.
    if (_started || !_isGameplay || !_isAggro || _entity->isDead()) return;
    _started = true;
    Begin();
}

void BossPathBehaviour::Describe(Description<BossPathBehaviour>& type) {
    type.Field("rotationParent", &BossPathBehaviour::rotationParent).Required();
}

void BossPathBehaviour::Begin() {
    std::vector<Vector3> points = Path().WorldWaypoints();
    if (points.empty()) throw ContentError(Object().Origin(), "the boss {} has no waypoints", Object().Path());
    const Vector3 start = points.front();
    // The first waypoint serves only as the target of the approach. With waypoints A, B and C, the
    // body flies to A and the path is left with B and C.
    points.erase(points.begin());
    Path().SetWorldWaypoints(points);

    Rigidbody& body = Object().Get<Rigidbody>();
    TweenWith<Vector3>(
        body, [&body] { return body.Position(); }, [&body](Vector3 at) { body.MovePosition(at); }, start, approachTime)
        .WithEase(Ease::InOutSine)
        .OnComplete({this, &BossPathBehaviour::Arrive});
}

void BossPathBehaviour::Arrive() {
    Path().RestartFromHere();
    Path().Handle().OnLoop({this, &BossPathBehaviour::OnLoop});
    Bank(bankAngle);
}

void BossPathBehaviour::OnLoop() {
    // The bank changes sides with each round: Arrive starts at 15 degrees, one completed loop
    // gives -15, and two give 15 again.
    Bank(Path().Handle().CompletedLoops() % 2 == 0 ? bankAngle : -bankAngle);
}

void BossPathBehaviour::Bank(float degrees) {
    TweenLocalRotation(*rotationParent, AngleAxis(degrees, Axis::forward), bankTime);
}

void BossSimplePathBehaviour::Describe(Description<BossSimplePathBehaviour>& type) {
    type.Field("startRotation", &BossSimplePathBehaviour::startRotation);
    type.Field("startRotTime", &BossSimplePathBehaviour::startRotTime).AtLeast(0);
}

void BossSimplePathBehaviour::Begin() {
    TweenLocalRotation(Object().GetTransform(), Euler(startRotation), startRotTime)
        .OnComplete({&Path(), &TweenPath::RestartFromHere});
}

void TankLookAtPathBehaviour::Describe(Description<TankLookAtPathBehaviour>& type) {
    type.Field("path", &TankLookAtPathBehaviour::path).Required();
    type.Field("addAngle", &TankLookAtPathBehaviour::addAngle);
}

void TankLookAtPathBehaviour::OnFrame() {
    GetTransform().SetRotation(TurnedAboutUp(path->Forward(), addAngle));
}

void TankLookAtPlayerBehaviour::Describe(Description<TankLookAtPlayerBehaviour>& type) {
    type.Field("addAngle", &TankLookAtPlayerBehaviour::addAngle);
    type.Inject(&TankLookAtPlayerBehaviour::_contexts);
}

void TankLookAtPlayerBehaviour::OnFrame() {
    if (!_contexts || !IsGameplay(*_contexts) || !_contexts->game.isPlayer()) return;
    const Vector3 player = _contexts->game.playerEntity()->transform().instance->Position();
    const Vector3 away = GetTransform().Position() - player;
    // The height difference is dropped so that the turret stays level whether the player stands
    // higher or lower.
    GetTransform().SetRotation(TurnedAboutUp(Vector3(away.x, 0, away.z), addAngle));
}

}  // namespace Pevrane
