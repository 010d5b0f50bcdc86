#pragma once

#include "core/entities/listener_entity.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace Pevrane {

class LevelService;

/// One level in a row of those of a zone.
class StageWidget : public Behaviour {
public:
    enum class State { Previous, Current, Next };

    static void Describe(Description<StageWidget>& type);

    Ref<Image> backgroundSprite;
    Ref<Material> activeMaterial;
    Ref<Material> inactiveMaterial;
};

/// A pip that lights up once its level is done.
class LevelWidgetView final : public StageWidget {
public:
    static void Describe(Description<LevelWidgetView>& type);

    void SetState(State state);
    void SetNumber(std::int64_t num);
    /// `active` shows the bar to the next widget, so it is false for the last one.
    void SetLast(bool active) { nextBar->SetEnabled(active); }

    Ref<Image> currentIndicator;
    Ref<Image> activeIndicator;     ///< optional
    Ref<SceneObject> currentGroup;  ///< optional
    Ref<Image> nextBar;
};

/// A numbered stop that lights up once its level is reached.
class LevelZoneWidgetView final : public StageWidget {
public:
    static void Describe(Description<LevelZoneWidgetView>& type);

    void OnCreate() override { SetBoss(false); }

    void SetState(State state);
    void SetNumber(std::int64_t num);
    /// `active` shows the bar to the next widget, so it is false for the last one.
    void SetLast(bool active);
    void SetBoss(bool isBoss);

    Ref<SceneObject> activeIndicator;  ///< optional
    Ref<SceneObject> nextGroup;        ///< optional
    Ref<SceneObject> nextBar;
    Ref<SceneObject> currentIndicator;
    Ref<Label> numberActive;
    Ref<Label> numberInActive;
    Ref<Image> bossIcon;

private:
    void ShowActiveIndicator();

    bool _isLast = false;
    bool _isReached = false;
};

/// A row of widgets, which needs as many as the largest zone has levels.
class StageBar : public Behaviour, public IAnyCurrentLevelListener, public IAnyCurrentZoneListener {
public:
    static void Describe(Description<StageBar>& type);

    void OnCreate() override;
    void OnAnyCurrentLevel(MetaEntity&, int, Ref<LevelConfig>) final { Refresh(); }
    void OnAnyCurrentZone(MetaEntity&, int, Ref<ZoneConfig>) final { Refresh(); }

protected:
    struct Standing {
        StageWidget::State StateAt(int index) const;

        int zone;
        int levels;  ///< in the zone
        int level;   ///< within the zone
    };

private:
    void Refresh();
    virtual void Show(const Standing& standing) = 0;

    Contexts* _contexts = nullptr;
    MetaListener _listener;
};

class ZoneProgressBar final : public StageBar {
public:
    static void Describe(Description<ZoneProgressBar>& type);

    std::vector<Ref<LevelWidgetView>> stageWidgets;

private:
    void Show(const Standing& standing) override;
};

/// From the second zone on, it shows the last level as a boss level.
class LevelZoneProgressBar final : public StageBar {
public:
    static void Describe(Description<LevelZoneProgressBar>& type);

    std::vector<Ref<LevelZoneWidgetView>> stageWidgets;

private:
    void Show(const Standing& standing) override;

    const LevelService* _levelService = nullptr;
};

/// Shows one of its children, the next one with each pass through the zones.
class ZoneLoopSelector final : public Behaviour {
public:
    static void Describe(Description<ZoneLoopSelector>& type);

    void OnStart() override;

private:
    const LevelService* _levelService = nullptr;
};

}  // namespace Pevrane
