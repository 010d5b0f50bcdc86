/*
 * Gives the cheat menu two panels that act on the game when a button is clicked: one loads a level
 * or wipes the stored progress, the other spawns enemies near the player. Both read their input
 * fields at the moment of the click and do nothing when a needed number can't be read.
 */
#include "dev_tools/cheat_menu/level_panels.h"

#include "core/levels/level_service.h"
#include "dev_tools/cheat_menu/cheat_menu_numbers.h"
#include "engine/canvas/button.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/key_value_store.h"

namespace Pevrane {

void CheatMenuLoadLevel::Describe(Description<CheatMenuLoadLevel>& type) {
    type.Field("stage", &CheatMenuLoadLevel::stage).Required();
    type.Field("level", &CheatMenuLoadLevel::level).Required();
    type.Field("loadLevelButton", &CheatMenuLoadLevel::loadLevelButton).Required();
    type.Field("resetButton", &CheatMenuLoadLevel::resetButton).Required();
    type.Inject(&CheatMenuLoadLevel::_levelService);
}

void CheatMenuLoadLevel::OnCreate() {
    loadLevelButton->onClick.Add(this, &CheatMenuLoadLevel::LoadLevel);
    resetButton->onClick.Add(this, &CheatMenuLoadLevel::ResetProgress);
}

void CheatMenuLoadLevel::LoadLevel() {
    const std::optional<int> zone = ReadWholeNumber(stage->Text());
    const std::optional<int> number = ReadWholeNumber(level->Text());
    if (!zone || !number) return;
    // The fields count from 1 and the service from 0: stage 3, level 1 becomes LoadLevel(2, 0). A
    // typed 0 is held at 0 instead of becoming -1. No upper limit is applied here.
    _levelService->LoadLevel(std::max(*zone - 1, 0), std::max(*number - 1, 0));
}

// Past the storage service, which would write its own copy back.
void CheatMenuLoadLevel::ResetProgress() {
    KeyValueStore& store = GetRuntime().Get<KeyValueStore>();
    store.Delete(storedLevelKey);
    store.Delete(storedZoneKey);
    // Flush comes before Quit, so that both deletions are written out while the game is still
    // running.
    store.Flush();
    GetRuntime().Quit();
}

void CheatMenuSpawnEnemy::Describe(Description<CheatMenuSpawnEnemy>& type) {
    type.Field("enemyX", &CheatMenuSpawnEnemy::enemyX).Required();
    type.Field("enemyY", &CheatMenuSpawnEnemy::enemyY).Required();
    type.Field("enemyZ", &CheatMenuSpawnEnemy::enemyZ).Required();
    type.Field("rotY", &CheatMenuSpawnEnemy::rotY).Required();
    type.Field("howMany", &CheatMenuSpawnEnemy::howMany).Required();
    type.Field("enemyTypes", &CheatMenuSpawnEnemy::enemyTypes).Required();
    type.Field("spawnButton", &CheatMenuSpawnEnemy::spawnButton).Required();
    type.Field("runnerTemplate", &CheatMenuSpawnEnemy::runnerTemplate).Required();
    type.Field("shooter1Template", &CheatMenuSpawnEnemy::shooter1Template).Required();
    type.Field("shooter2Template", &CheatMenuSpawnEnemy::shooter2Template).Required();
    type.Field("runnerShieldTemplate", &CheatMenuSpawnEnemy::runnerShieldTemplate).Required();
    type.Field("shooterShieldTemplate", &CheatMenuSpawnEnemy::shooterShieldTemplate).Required();
    type.Field("groupTemplate", &CheatMenuSpawnEnemy::groupTemplate).Required();
    type.Inject(&CheatMenuSpawnEnemy::Init);
}

// Fills in a usable default: one enemy, 5 metres from the player along the world's z axis, turned
// by 180 degrees. It writes to the input fields, so they must be set before injection.
void CheatMenuSpawnEnemy::Init(Contexts& contexts) {
    _contexts = &contexts;
    howMany->SetText("1");
    enemyX->SetText("0");
    enemyY->SetText("0");
    enemyZ->SetText("5");
    rotY->SetText("180");
}

void CheatMenuSpawnEnemy::OnCreate() {
    spawnButton->onClick.Add(this, &CheatMenuSpawnEnemy::SpawnEnemy);
}

void CheatMenuSpawnEnemy::SpawnEnemy() {
    const Ref<GameEntity> player = _contexts->game.playerEntity();
    // The spawn point is measured from the player's rigid body, so without one there is nowhere to
    // spawn.
    if (!player || !player->hasRigidBody()) return;
    const std::optional<float> x = ReadDecimal(enemyX->Text());
    const std::optional<float> y = ReadDecimal(enemyY->Text());
    const std::optional<float> z = ReadDecimal(enemyZ->Text());
    const std::optional<float> turn = ReadDecimal(rotY->Text());
    const std::optional<int> count = ReadWholeNumber(howMany->Text());
    // Everything is read and checked before anything is created, so one bad field can't leave an
    // empty group behind.
    if (!x || !y || !z || !turn || !count) return;

    _pickedTemplate = &PickTemplate();
    // The offset isn't turned with the player. With the default fields and the player at (2, 0,
    // 10), the enemies appear at (2, 0, 15) whichever way the player faces.
    const Vector3 position = player->rigidBody().value->Position() + Vector3(*x, *y, *z);
    const Quaternion rotation = AngleAxis(*turn, {0, 1, 0});
    // Enemies wake, fight and count as the members of a group, so they come with one of their own.
    SceneManager& scenes = GetRuntime().Scenes();
    SceneObject& group = scenes.Instantiate(*groupTemplate, {.position = position, .rotation = Quaternion()});
    // Every enemy gets the same position and rotation as a child of the one group. A count of 0 or
    // less creates the group alone.
    for (int made = 0; made < *count; ++made) {
        scenes.Instantiate(*_pickedTemplate,
                           {.parent = &group.GetTransform(), .position = position, .rotation = rotation});
    }
}

// The dropdown's options have to stay in the order of these cases, since only the index is read.
// Index 0 and any index without a case give the runner.
Template& CheatMenuSpawnEnemy::PickTemplate() const {
    switch (enemyTypes->Value()) {
        case 1: return *shooter1Template;
        case 2: return *shooter2Template;
        case 3: return *runnerShieldTemplate;
        case 4: return *shooterShieldTemplate;
        default: return *runnerTemplate;
    }
}

}  // namespace Pevrane
