#include "core/save/save_system.h"

#include "common/storage/storage_service.h"
#include "core/levels/level_service.h"
#include "core/loop/systems.h"

namespace Pevrane {
namespace {

/// Stores a win as the level that comes next, and has it saved in the same step, so that quitting on the win screen, or
/// a crash before the next level has loaded, does not send the player back to the level already won.
class SaveWonLevelSystem final : public MetaReaction {
public:
    static void Describe(Description<SaveWonLevelSystem>& type) {
        InjectAll(type, &SaveWonLevelSystem::_storageService, &SaveWonLevelSystem::_levelService);
    }

    explicit SaveWonLevelSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::GameResult) {}

private:
    bool Filter(MetaEntity& entity) override {
        return entity.hasGameResult() && entity.gameResult().value == GameResult::Success;
    }

    void React(MetaEntity&) override {
        if (!_contexts.meta.hasCurrentLevel() || !_contexts.meta.hasCurrentZone()) return;
        const LevelPlace next = _levelService->NextLevelPlace();
        _storageService->SetInt(storedLevelKey, next.level);
        _storageService->SetInt(storedZoneKey, next.zone);
        _contexts.meta.flagSaveRequest(true);
    }

    Common::IStorageService* _storageService = nullptr;
    LevelService* _levelService = nullptr;
};

class HandleSaveRequestSystem final : public MetaReaction {
public:
    static void Describe(Description<HandleSaveRequestSystem>& type) {
        type.Inject(&HandleSaveRequestSystem::_storageService);
    }

    explicit HandleSaveRequestSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::SaveRequest) {}

private:
    void React(MetaEntity&) override {
        // Cleared first: a flag that a failed save left set would swallow every later request.
        _contexts.meta.flagSaveRequest(false);
        _storageService->Save();
    }

    Common::IStorageService* _storageService = nullptr;
};

}  // namespace

SaveSystem::SaveSystem(Contexts& contexts) : InjectableFeature("Save System") {
    Add<SaveWonLevelSystem>(contexts);
    Add<HandleSaveRequestSystem>(contexts);
}

}  // namespace Pevrane
