#pragma once

#include "engine/scene/behaviour.h"
#include "generated/contexts.h"

namespace Engine {
class Button;
class Dropdown;
class InputField;
class Template;
}  // namespace Engine

namespace Pevrane {

class LevelService;

/// Jumps to a level, or forgets where the player is and quits.
class CheatMenuLoadLevel final : public Behaviour {
public:
    static void Describe(Description<CheatMenuLoadLevel>& type);

    void OnCreate() override;

    Ref<InputField> stage;  ///< from 1
    Ref<InputField> level;  ///< from 1
    Ref<Button> loadLevelButton;
    Ref<Button> resetButton;

private:
    void LoadLevel();
    void ResetProgress();

    LevelService* _levelService = nullptr;
};

/// Puts enemies of a chosen kind beside the player, in an enemy group of their own, so that they wake and fight.
class CheatMenuSpawnEnemy final : public Behaviour {
public:
    static void Describe(Description<CheatMenuSpawnEnemy>& type);

    void OnCreate() override;
    void SpawnEnemy();

    Ref<InputField> enemyX;  ///< metres along the world's axes from the player
    Ref<InputField> enemyY;
    Ref<InputField> enemyZ;
    Ref<InputField> rotY;     ///< degrees about the vertical
    Ref<InputField> howMany;  ///< all at one point
    Ref<Dropdown> enemyTypes;
    Ref<Button> spawnButton;
    Ref<Template> runnerTemplate;
    Ref<Template> shooter1Template;
    Ref<Template> shooter2Template;
    Ref<Template> runnerShieldTemplate;
    Ref<Template> shooterShieldTemplate;
    Ref<Template> groupTemplate;

private:
    void Init(Contexts& contexts);
    Template& PickTemplate() const;

    Contexts* _contexts = nullptr;
    Ref<Template> _pickedTemplate;
};

}  // namespace Pevrane
