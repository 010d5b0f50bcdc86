/*
 * Mirrors one component of a context into one storage key. The matcher gathers entities that
 * gained or lost the component, and `Execute` writes the first one that still has it or deletes
 * the key if none does. It then raises the save request flag in the meta context. A subclass
 * supplies the context and the key.
 */
#pragma once

#include "common/entities/context_extensions.h"
#include "common/storage/storage_service.h"
#include "engine/ecs/reactive_system.h"
#include "generated/contexts.h"

namespace Pevrane::Common {

/// Keeps a component in the storage as it comes, changes and goes, and asks for a save each time.
/// TComponent must be described or have a Codec.
template <class TEntity, class TComponent>
class SaveComponentSystem : public ReactiveSystem<TEntity> {
public:
    static void Describe(Description<SaveComponentSystem>& type) { type.Inject(&SaveComponentSystem::_storage); }

    int GetComponentIDX() const { return _index; }

protected:
    SaveComponentSystem(Contexts& contexts, EntityContext<TEntity>& context, std::string saveKey)
        : ReactiveSystem<TEntity>(context, MatcherBuilders<TEntity>::AllOf(IndexIn(context)).AddedOrRemoved()),
          _contexts(contexts),
          _index(IndexIn(context)),
          _saveKey(std::move(saveKey)) {}

private:
    // Static because the base class needs the index before `_index` exists.
    static int IndexIn(const ContextBase& context) {
        return IContextExtensions::IndexOfComponentType<TComponent>(context);
    }

    // Entities that have lost the component must pass too, since they lead to `DeleteKey`.
    bool Filter(TEntity&) override { return true; }

    void Execute(EntitySpan<TEntity> entities) override {
        if (!StoreFirstHolder(entities)) _storage->DeleteKey(_saveKey);
        _contexts.meta.flagSaveRequest(true);
    }

    bool StoreFirstHolder(EntitySpan<TEntity> entities) {
        for (const TEntity& entity : entities) {
            if (!entity.HasComponent(_index)) continue;
            const auto* record = static_cast<const TComponent*>(entity.GetComponent(_index));
            // For a component without fields the pointer is not read; a fresh value is stored
            // instead.
            _storage->SetObject(_saveKey, std::is_empty_v<TComponent> ? TComponent{} : *record);
            return true;
        }
        return false;
    }

    Contexts& _contexts;
    int _index;
    std::string _saveKey;
    IStorageService* _storage = nullptr;
};

}  // namespace Pevrane::Common
