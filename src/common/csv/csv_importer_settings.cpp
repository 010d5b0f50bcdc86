/*
 * Describes to the type system how CSV exports map onto assets, and decides which file belongs to
 * which entry. The settings hold a target and a list of entries, and each entry names one source
 * file and the property it fills.
 */
#include "common/csv/csv_importer_settings.h"

namespace Pevrane::Common {

void Describe(EnumDescription<TargetType>& type) {
    type.Values({"One", "Many", "CreateAssets"});
}

void Describe(EnumDescription<ConfigPropertyType>& type) {
    type.Values({"VerticalList", "HorizontalList", "VerticalProperty", "HorizontalProperty",
                 "HorizontalPropertyToAsset", "CreateObjectsListFromHorizontalList", "CreateAssetsFromHorizontalList"});
}

void CsvImporterSettings::Entry::Describe(Description<Entry>& type) {
    // The quoted names are separate from the members, so renaming a member in code does not by
    // itself change the name that content uses.
    type.Field("xlsFileName", &Entry::xlsFileName);
    type.Field("sheetName", &Entry::sheetName);
    type.Field("propertyType", &Entry::propertyType);
    type.Field("propertyName", &Entry::propertyName);
    type.Field("propertyRelative", &Entry::propertyRelative);
    type.Field("ignoreMissingProperties", &Entry::ignoreMissingProperties);
}

bool CsvImporterSettings::Entry::IsMatch(const std::filesystem::path& filePath) const {
    // Only the file name counts, not its folder: an entry with "weapons" matches
    // "export_weapons.csv" anywhere. The sheet name plays no part, so entries for different sheets
    // of one source match the same file.
    return filePath.filename() == "export_" + xlsFileName + ".csv";
}

void CsvImporterSettings::Describe(Description<CsvImporterSettings>& type) {
    type.Field("targetType", &CsvImporterSettings::targetType);
    type.Field("target", &CsvImporterSettings::target);
    type.Field("targetsPath", &CsvImporterSettings::targetsPath);
    type.Field("idColumnName", &CsvImporterSettings::idColumnName);
    type.Field("scriptableObjectType", &CsvImporterSettings::scriptableObjectType);
    type.Field("createdAssetsName", &CsvImporterSettings::createdAssetsName);
    type.Field("entries", &CsvImporterSettings::entries);
}

}  // namespace Pevrane::Common
