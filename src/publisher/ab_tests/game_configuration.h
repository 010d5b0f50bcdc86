#pragma once

#include "common/config_editor/runtime_config_editor.h"
#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// A set of tuning records, at most one of each class. Those of the set in force are injected by their exact class.
class GameConfiguration final : public Record, public Common::IConfigurationSet {
public:
    static void Describe(Description<GameConfiguration>& type);

    /// The first record that is a T, or null.
    template <class T>
    Ref<T> GetConfig() const {
        const auto found = std::ranges::find_if(configs, Is<T>);
        return found == configs.end() ? nullptr : found->template As<T>();
    }

    /// Replaces the first record that is a T, or appends it.
    template <class T>
    void SetConfig(Ref<T> config) {
        const auto found = std::ranges::find_if(configs, Is<T>);
        (found == configs.end() ? configs.emplace_back() : *found) = config;
    }

    const std::vector<Ref<Record>>& ConfigRecords() const override { return configs; }

    std::vector<Ref<Record>> configs;

private:
    template <class T>
    static bool Is(const Ref<Record>& record) {
        return static_cast<bool>(record.As<T>());
    }
};

/// Records that replace those of the same class for the cohort after which its file is named.
class ConfigVariant final : public Record {
public:
    static void Describe(Description<ConfigVariant>& type);

    std::vector<Ref<Record>> overrides;
};

}  // namespace Pevrane
