/*
 * Maps string ids to sprites in a list filled from data, and lets an installer bind one such
 * dictionary to a container for injection.
 */
#pragma once

#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

class SpriteDictionary final : public Record {
public:
    struct Entry {
        static void Describe(Description<Entry>& type) {
            type.Field("id", &Entry::id);
            type.Field("sprite", &Entry::sprite);
        }

        std::string id;
        Ref<Sprite> sprite;
    };

    static void Describe(Description<SpriteDictionary>& type) { type.Field("list", &SpriteDictionary::_list); }

    /// Null when no entry has that id.
    Ref<Sprite> GetById(std::string_view id) const {
        // Walks the list in order, so the first of several entries with the same id wins.
        const auto found = std::ranges::find(_list, id, &Entry::id);
        return found == _list.end() ? nullptr : found->sprite;
    }

private:
    std::vector<Entry> _list;
};

class SpriteDictionaryInstaller final : public Record, public Installer {
public:
    static void Describe(Description<SpriteDictionaryInstaller>& type) {
        // Required because `InstallBindings` dereferences it without a check.
        type.Field("dictionary", &SpriteDictionaryInstaller::dictionary).Required();
    }

    void InstallBindings(Container& container) override { container.BindInstance(*dictionary); }

    Ref<SpriteDictionary> dictionary;
};

}  // namespace Pevrane::Common
