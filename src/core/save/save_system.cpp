#include "core/save/save_system.h"

#include "common/storage/storage_service.h"
#include "core/loop/systems.h"

namespace Pevrane {
namespace {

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
    Add<HandleSaveRequestSystem>(contexts);
}

}  // namespace Pevrane
