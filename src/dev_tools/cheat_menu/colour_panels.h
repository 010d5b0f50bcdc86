/*
 * Declares the menu panels that recolour a running level: scenery, fog, gameplay objects and the
 * sky's background. They share one pattern: public references are filled from the panel's
 * description, OnCreate subscribes private handlers to the fields, and the handlers write to an
 * injected KelvrimMarketingConfig. ShowHexColor is public because the window's opening event calls
 * it from outside the class, to fill the fields with the current values.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "generated/contexts.h"

namespace Engine {
class CanvasGroup;
class Image;
class InputField;
class Material;
class ParticleSystem;
class Toggle;
}  // namespace Engine

namespace Pevrane {

class KelvrimMarketingConfig;

/// Recolours the level's ground and walls with the test materials.
class CheatMenuEnviroColors final : public Behaviour {
public:
    static void Describe(Description<CheatMenuEnviroColors>& type);

    void OnCreate() override;
    void ShowHexColor();

    Ref<InputField> colorGround;
    Ref<InputField> colorWalls;
    Ref<Image> previewGround;
    Ref<Image> previewWalls;

private:
    void OnGroundChanged(const std::string& text);
    void OnWallsChanged(const std::string& text);
    // Throws when the level has no scenery object.
    void Paint(const Ref<Material>& material, LayerMask layers);

    // Not owned; null until injection.
    KelvrimMarketingConfig* marketingConfig = nullptr;
};

// Edits the fog's colour and its start and end distances, which live in the environment rather
// than in this panel.
class CheatMenuFogColor final : public Behaviour {
public:
    static void Describe(Description<CheatMenuFogColor>& type);

    void OnCreate() override;
    void ShowHexColor();

    Ref<InputField> colorHash;
    Ref<InputField> startDist;
    Ref<InputField> endDist;
    Ref<Image> colorPreview;

private:
    void OnColorChanged(const std::string& text);
    void OnStartChanged(const std::string& text);
    void OnEndChanged(const std::string& text);
    void ShowDistances();

    KelvrimMarketingConfig* marketingConfig = nullptr;
};

/// Recolours the enemies, the obstacles, the hands' material and the force's effects.
class CheatMenuGameplayColors final : public Behaviour {
public:
    static void Describe(Description<CheatMenuGameplayColors>& type);

    void OnCreate() override;
    void ShowHexColor();

    /// Every colour of the particle system becomes that one; only the fading of its particles stays.
    static void ColorParticle(ParticleSystem& ps, Color newColor);

    Ref<InputField> colorEnemies;
    Ref<InputField> colorHands;
    Ref<InputField> colorForce;
    Ref<InputField> colorObstacles;
    Ref<Image> previewEnemies;
    Ref<Image> previewHands;
    Ref<Image> previewForce;
    Ref<Image> previewObstacles;

private:
    // Has to run before ShowHexColor or any handler, since those use the config and both groups
    // without checking them.
    void Init(KelvrimMarketingConfig& config, Contexts& contexts);
    void OnEnemiesChanged(const std::string& text);
    void OnHandsChanged(const std::string& text);
    void OnForceChanged(const std::string& text);
    void OnObstaclesChanged(const std::string& text);

    KelvrimMarketingConfig* marketingConfig = nullptr;
    // Optional only because a group can't be had before Init receives the contexts.
    std::optional<GameGroup> _group;
    // Scratch list, kept as a member so that its storage can be reused. Between calls it may name
    // enemies that are gone, so refill it from the group before reading it.
    std::vector<Ref<GameEntity>> _buffer;
    std::optional<GameGroup> _groupObstacles;
    std::vector<Ref<GameEntity>> _bufferObstacles;
};

/// Switches between the sky and a plain background, and colours the background.
class CheatMenuSkyboxColor final : public Behaviour {
public:
    static void Describe(Description<CheatMenuSkyboxColor>& type);

    void OnCreate() override;
    void ShowHexColor();

    Ref<Toggle> toggle;
    Ref<InputField> colorHash;
    // Holds the controls that are dimmed while the sky is shown.
    Ref<CanvasGroup> content;
    Ref<Image> colorPreview;

private:
    void Init(KelvrimMarketingConfig& config);
    void OnToggled(bool disabled);
    void OnColorChanged(const std::string& text);
    void ShowContent(bool usable);

    KelvrimMarketingConfig* marketingConfig = nullptr;
};

}  // namespace Pevrane
