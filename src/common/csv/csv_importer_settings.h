/*
 * Holds import settings as plain data: one record with a target and a list of entries, each of
 * which pairs a spreadsheet and sheet name with a property and a layout. An entry can be asked
 * whether a path belongs to it.
 */
#pragma once

#include <filesystem>

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

enum class TargetType { One, Many, CreateAssets };
void Describe(EnumDescription<TargetType>& type);

enum class ConfigPropertyType {
    VerticalList,
    HorizontalList,
    VerticalProperty,
    HorizontalProperty,
    HorizontalPropertyToAsset,
    CreateObjectsListFromHorizontalList,
    CreateAssetsFromHorizontalList,
};
void Describe(EnumDescription<ConfigPropertyType>& type);

/// Says which sheets of a spreadsheet export fill which properties of configuration records.
class CsvImporterSettings final : public Record {
public:
    struct Entry {
        static void Describe(Description<Entry>& type);

        /// Whether the file is the export of this entry's spreadsheet.
        bool IsMatch(const std::filesystem::path& filePath) const;

        std::string xlsFileName;
        std::string sheetName;
        ConfigPropertyType propertyType = ConfigPropertyType::VerticalList;
        std::string propertyName;
        std::string propertyRelative;
        bool ignoreMissingProperties = false;
    };

    static void Describe(Description<CsvImporterSettings>& type);

    // Chosen once for the whole record, while the layout in `propertyType` is chosen by each
    // entry, so one record can mix layouts.
    TargetType targetType = TargetType::One;
    Ref<Record> target;
    std::string targetsPath;
    std::string idColumnName;
    std::string scriptableObjectType;
    std::string createdAssetsName;
    std::vector<Entry> entries;
};

}  // namespace Pevrane::Common
