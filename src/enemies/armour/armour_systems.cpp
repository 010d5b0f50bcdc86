/*
 * Builds the list of armour on each enemy when Gameplay begins, and knocks off one layer per
 * removal request. Equip files the pieces by layer and sets layersLeft to the number of layers.
 * RemoveArmourLayerSystem uses that count to find the outermost layer, throws its pieces and
 * lowers the count. The lists themselves are never shortened, which is how Equip recognises a
 * piece it has already filed.
 */
#include "enemies/armour/armour_systems.h"

#include "core/combat/enemy_config.h"
#include "core/combat/pushes.h"
#include "core/input/camera_service.h"
#include "enemies/enemy_access.h"

namespace Pevrane {
namespace {

constexpr float swipeLift = 0.5f;
constexpr float scatterAngle = 30;  ///< degrees either way

void Equip(GameEntity& wearer, GameEntity& piece) {
    if (!wearer.hasEquippedArmours()) wearer.AddEquippedArmours({});
    auto& layers = wearer.equippedArmours().instances;
    const int layer = piece.armour().layer;
    // The list grows to fit the layer: a first piece on layer 2 makes three layers, so layersLeft
    // becomes 3 even while layers 0 and 1 are empty.
    if (layer >= std::ssize(layers)) layers.resize(layer + 1);

    // A level that enters Gameplay again must not give back what has been knocked off.
    if (std::ranges::count(layers[layer], Ref(&piece)) > 0) return;
    layers[layer].emplace_back(&piece);
    if (wearer.hasArmoured()) wearer.armoured().layersLeft = std::ssize(layers);
}

}  // namespace

void InitializeArmouredEnemiesSystem::OnEnter(GameState) {
    for (GameEntity& piece : _pieces) {
        if (const Ref<GameEntity> wearer = EntityBehind(piece.armour().enemy)) Equip(*wearer, piece);
    }
}

void RemoveArmourLayerSystem::Describe(Description<RemoveArmourLayerSystem>& type) {
    InjectAll(type, &RemoveArmourLayerSystem::_config, &RemoveArmourLayerSystem::_camera,
              &RemoveArmourLayerSystem::_random);
}

bool RemoveArmourLayerSystem::Filter(GameEntity& entity) {
    return entity.isArmourLayerRemovalRequest() && entity.hasArmoured() && entity.isEnemy();
}

void RemoveArmourLayerSystem::React(GameEntity& enemy) {
    const int outermost = enemy.armoured().layersLeft - 1;
    // An enemy with no pieces still has a count of 0 and may have no EquippedArmours at all, so
    // this must come before the list is read.
    if (outermost < 0) return;
    // Worked out once, so the whole layer shares one direction and only the noise differs between
    // pieces.
    const Vector3 direction = Direction();
    for (const Ref<GameEntity>& piece : enemy.equippedArmours().instances[outermost]) {
        if (piece) KnockOff(*piece, direction);
    }
    if (outermost == 0) {
        enemy.RemoveArmoured();
    } else {
        enemy.ReplaceArmoured(outermost);
    }
}

Vector3 RemoveArmourLayerSystem::Direction() const {
    if (!_contexts.input.hasSwipe()) return Axis::up;
    const Vector2 stroke = _contexts.input.swipe().direction;
    // The stroke's y becomes depth. A swipe of (1, 0) gives (1, 0.5, 0), about (0.89, 0.45, 0)
    // once normalized, which the camera then turns into world space.
    return _camera->TransformDirection(Normalized(Vector3(stroke.x, swipeLift, stroke.y)));
}

void RemoveArmourLayerSystem::KnockOff(GameEntity& piece, Vector3 direction) {
    SceneObject& object = *piece.sceneObject().instance;
    // The piece may have been hidden by disableOnStart.
    object.SetActive(true);
    object.GetTransform().SetParent(nullptr);

    Rigidbody& body = *piece.rigidBody().value;
    // A kinematic body does not respond to forces, so this has to precede the impulse.
    body.SetKinematic(false);
    body.SetDetectCollisions(true);
    const Vector3 noise = AddNoiseOnAngle(*_random, -scatterAngle, scatterAngle);
    body.AddForce((direction + noise) * _config->removedArmourForce, ForceMode::Impulse);
}

}  // namespace Pevrane
