#pragma once

#include <chrono>
#include <cstdlib>

#include "core/entities/scene_object_entity.h"
#include "engine/render/camera.h"
#include "force/grab/force_grab_config.h"
#include "game_in_a_window.h"
#include "publisher/ab_tests/game_configuration.h"

namespace Pevrane {

inline constexpr float strokeInches = 1.2f;

/// A player at the window, who looks at the world to aim as anyone would, and acts only through the mouse.
class Player {
public:
    Player(GameInAWindow& game) : _game(game), _runtime(game.GetRuntime()) {}

    GameContext& Game() { return Contexts::sharedInstance().game; }
    GameEntity& Named(std::string_view name) {
        const Ref<GameEntity> entity = EntityOf(Object(name));
        if (!entity) throw Error("'{}' has no entity", name);
        return *entity;
    }
    Vector3 PositionOf(std::string_view name) { return Object(name).GetTransform().Position(); }
    /// A test that looks for what is gone fails with its name, rather than reading through nothing.
    SceneObject& Object(std::string_view name) {
        const Ref<SceneObject> object = _runtime.Scenes().FindObject(name);
        if (!object) throw Error("there is no object named '{}'", name);
        return *object;
    }
    bool IsStanding() { return Game().isPlayer() && !Game().playerEntity()->isMoving(); }

    /// From the top left of the window, as the mouse counts.
    Vector2 PixelOf(Vector3 point) {
        const Vector3 shown = Contexts::sharedInstance().meta.mainCamera().camera->WorldToScreenPoint(point);
        return {shown.x, _runtime.Screen().Size().y - shown.y};
    }
    /// A stroke that starts on the point and goes the way of the other along the ground: up the screen is ahead. Its
    /// moves are a frame or more apart, however slow the machine, since the game reads a swipe from the pointer's
    /// positions in its frames.
    void Swipe(Vector3 from, Vector3 toward) {
        const Vector2 start = PixelOf(from);
        const Transform& eye = Contexts::sharedInstance().meta.mainCamera().camera->GetTransform();
        const Vector3 ahead = Normalized(Flattened(eye.Forward()));
        const Vector3 offset = toward - from;
        const Vector2 along{Dot(offset, Cross(Axis::up, ahead)), -Dot(offset, ahead)};
        const Vector2 way = Normalized(along) * strokeInches * _runtime.Screen().DotsPerInch();
        std::string actions = fmt::format("mousemove --window %1 {:.0f} {:.0f} mousedown 1", start.x, start.y);
        const float pause = Pause();
        for (const float share : {0.33f, 0.67f, 1.0f}) {
            const Vector2 at = start + way * share;
            actions += fmt::format(" sleep {} mousemove --window %1 {:.0f} {:.0f}", pause, at.x, at.y);
        }
        Mouse(actions + fmt::format(" sleep {} mouseup 1", pause));
        RunFor(4 * pause);
    }
    /// Holds the finger on the prop until the force has it, leads it in front of the goal and lets it fly.
    bool Throw(std::string_view prop, Vector3 goal) {
        const Vector2 at = PixelOf(PositionOf(prop));
        Mouse(fmt::format("mousemove --window %1 {:.0f} {:.0f} mousedown 1", at.x, at.y));
        if (!_game.RunUntil([&] { return Game().isConfirmedGrab(); })) return false;
        RunFor(0.3f);
        const Vector3 held = Game().forceGrabEntity()->transform().instance->Position();
        const Vector2 metres{goal.x - held.x, goal.y - held.y + 0.7f};
        const float inches = 1 / _runtime.Assets()
                                     .Load<GameConfiguration>("config/game")
                                     ->GetConfig<ForceGrabConfig>()
                                     ->grabDisplacementSpeed;
        const Vector2 to = at + Vector2(metres.x, -metres.y) * inches * _runtime.Screen().DotsPerInch();
        Mouse(fmt::format("mousemove --window %1 {:.0f} {:.0f} sleep 0.1 mousemove --window %1 {:.0f} {:.0f}",
                          (at.x + to.x) / 2, (at.y + to.y) / 2, to.x, to.y));
        RunFor(0.5f);
        Mouse("mouseup 1");
        return true;
    }
    void RunFor(float seconds) {
        const float end = _runtime.Time().UnscaledNow() + seconds;
        _game.RunUntil([&] { return _runtime.Time().UnscaledNow() >= end; });
    }

private:
    /// Seconds between the moves of a gesture: two frames of this window as it runs now, and no less than 0.15.
    float Pause() {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        _game.RunUntil([&] { return ++frames > 5; });
        const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
        return std::max(0.15f, 2 * took.count() / 5);
    }
    /// In the background, so that the game runs on while the hand moves.
    void Mouse(std::string_view actions) {
        const std::string command = fmt::format("xdotool search --name {} {} &", productName, actions);
        if (std::system(command.c_str()) != 0) throw Error("'{}' failed", command);
        RunFor(0.2f);
    }

    GameInAWindow& _game;
    Runtime& _runtime;
};

}  // namespace Pevrane
