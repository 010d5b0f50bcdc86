#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"

namespace Pevrane {

class PauseService;

/// Something that covers the screen while a level loads. When a load fails it stays.
class LoadingCover : public Behaviour, public IAnyLevelLoadingListener {
public:
    static void Describe(Description<LoadingCover>& type);

    void OnAnyLevelLoading(MetaEntity&, const Task<>& task) final { Start(CoverDuring(task)); }

protected:
    virtual void FadeIn() = 0;
    virtual void FadeOut() = 0;

private:
    void Init(Contexts& contexts);
    Routine CoverDuring(Task<> load);

    MetaListener _listener;
};

/// Keeps the Window on its object open while a level loads.
class LoadingWindow final : public LoadingCover {
private:
    void FadeIn() override;
    void FadeOut() override;
};

/// Lets the Button on its object ask for the next level, or after a defeat for the same one.
class ContinueGameRequestButton final : public Behaviour {
public:
    static void Describe(Description<ContinueGameRequestButton>& type);

    void OnCreate() override;
    void Click();

private:
    Contexts* _contexts = nullptr;
    PauseService* _pauseService = nullptr;
};

}  // namespace Pevrane
