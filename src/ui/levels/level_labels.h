#pragma once

#include "core/entities/listener_entity.h"
#include "engine/canvas/image.h"

namespace Pevrane {

namespace Common {
class LocalizationService;
}
class LevelService;

/// Shows the level's number in the Label on its object.
class LevelLabel : public Behaviour, public IAnyCurrentLevelListener {
public:
    enum class Mode { Absolute, WithinZone };

    static void Describe(Description<LevelLabel>& type);

    void OnAnyCurrentLevel(MetaEntity&, int number, Ref<LevelConfig>) final;

    Mode mode = Mode::Absolute;
    int offset = 0;  ///< levels count from 0

protected:
    void Refresh();

private:
    void Init(Contexts& contexts);
    virtual std::string TextFor(std::int64_t value) const { return std::to_string(value); }

    const LevelService* _levelService = nullptr;
    MetaListener _listener;
    std::optional<int> _value;
};

void Describe(EnumDescription<LevelLabel::Mode>& type);

/// Shows "LEVEL 7" in the player's language.
class LocalizedLevelLabel final : public LevelLabel {
public:
    static void Describe(Description<LocalizedLevelLabel>& type);

private:
    void FollowLanguage(Common::LocalizationService& localization);
    std::string TextFor(std::int64_t value) const override;

    const Common::LocalizationService* _localization = nullptr;
};

/// Shows the zone's number in the first Label on or below its object, unless that object is inactive.
class ZoneLabel final : public Behaviour, public IAnyCurrentZoneListener {
public:
    static void Describe(Description<ZoneLabel>& type);

    void OnAnyCurrentZone(MetaEntity&, int number, Ref<ZoneConfig>) override;

    int offset = 0;  ///< zones count from 0

private:
    void Init(Contexts& contexts);

    MetaListener _listener;
};

class LevelProgressView final : public Behaviour, public IAnyLevelProgressListener {
public:
    static void Describe(Description<LevelProgressView>& type);

    void OnAnyLevelProgress(MetaEntity&, float value) override { fill->SetFillAmount(value); }

    Ref<Image> fill;

private:
    void Init(Contexts& contexts);

    MetaListener _listener;
};

}  // namespace Pevrane
