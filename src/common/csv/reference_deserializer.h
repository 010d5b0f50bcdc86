/*
 * Turns a cell's text into a record by handing it to a strategy picked by property type. A type
 * that has a pair uses that pair's strategy, and the others fall back to the default one.
 */
#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Finds the record that a spreadsheet's cell names.
class ReferenceDeserializationStrategy : public Record {
public:
    virtual Ref<Record> GetReference(std::string_view type, std::string_view serialized) const = 0;
};

/// Chooses the strategy by the type of the property that is being imported.
class ReferenceDeserializer final : public Record {
public:
    struct TypeStrategyPair {
        static void Describe(Description<TypeStrategyPair>& type) {
            type.Field("typeName", &TypeStrategyPair::typeName).Required();
            type.Field("strategy", &TypeStrategyPair::strategy).Required();
        }

        std::string typeName;
        Ref<ReferenceDeserializationStrategy> strategy;
    };

    static void Describe(Description<ReferenceDeserializer>& type) {
        type.Field("defaultStrategy", &ReferenceDeserializer::defaultStrategy);
        type.Field("typeStrategies", &ReferenceDeserializer::typeStrategies);
    }

    Ref<Record> GetReference(std::string_view propertyType, std::string_view serialized) const {
        // The name must match exactly, and the first of several pairs for one type wins.
        const auto pair = std::ranges::find(typeStrategies, propertyType, &TypeStrategyPair::typeName);
        const auto& strategy = pair == typeStrategies.end() ? defaultStrategy : pair->strategy;
        // The type goes along with the text, so one strategy can serve several types. The default
        // must be set if a type without a pair can turn up here.
        return strategy->GetReference(propertyType, serialized);
    }

    Ref<ReferenceDeserializationStrategy> defaultStrategy;
    std::vector<TypeStrategyPair> typeStrategies;
};

}  // namespace Pevrane::Common
