/*
 * Marks a drawbridge entity as opened when the player meets its trigger, and leaves the movement
 * to whoever listens for that mark.
 */
#include "level_objects/drawbridges/drawbridge_systems.h"

#include "core/contacts/contact_systems.h"

namespace Pevrane {
namespace {

class OpenDrawbridgeOnTriggerSystem final : public TriggerReactiveSystem {
public:
    explicit OpenDrawbridgeOnTriggerSystem(Contexts& contexts) : TriggerReactiveSystem(contexts) {}

private:
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.isPlayer(); }
    // A bridge already opened is filtered out, so that a further contact does not mark it again.
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.isDrawbridge() && !entity.isOpened(); }
    void Execute(InputEntity&, GameEntity&, GameEntity& drawbridge) override { drawbridge.isOpened(true); }
};

}  // namespace

DrawbridgeSystems::DrawbridgeSystems(Contexts& contexts) {
    AddAll<OpenDrawbridgeOnTriggerSystem>(contexts);
}

}  // namespace Pevrane
