#pragma once

#include "engine/reflect/type_info.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Marks that tell an editing tool how to show a field. They have no effect on the game.
struct Attribute {
    std::string mark;
    std::vector<std::string> arguments;
};

/// Marks the field, with the attribute's arguments one to a line:
/// `Annotate(type.Field("speed", &Gate::speed), ToggleAttribute("moves"))`.
inline FieldInfo& Annotate(FieldInfo& field, const Attribute& attribute) {
    std::string lines;
    for (const std::string& argument : attribute.arguments) lines += argument + '\n';
    if (!lines.empty()) lines.pop_back();
    return field.Mark(attribute.mark, lines);
}

/// Shown, but not editable.
struct ReadOnlyAttribute : Attribute {
    ReadOnlyAttribute() : Attribute{"ReadOnly"} {}
};

/// A text that is chosen from the scenes.
struct SceneAttribute : Attribute {
    SceneAttribute() : Attribute{"Scene"} {}
};

/// A text that is the path of a record of that type.
struct ResourceAttribute : Attribute {
    explicit ResourceAttribute(const std::type_info& type) : Attribute{"Resource", {NameOf(type)}} {}
};

/// Shown only while another field is true, or holds one of the values.
struct ToggleAttribute : Attribute {
    explicit ToggleAttribute(std::string property, std::initializer_list<int> enumValues = {})
        : Attribute{"Toggle", {std::move(property)}} {
        for (const int value : enumValues) arguments.push_back(std::to_string(value));
    }
    ToggleAttribute(std::string enumProperty, int enumValue)
        : ToggleAttribute(std::move(enumProperty), std::initializer_list<int>{enumValue}) {}
};

struct CustomLabelAttribute : Attribute {
    explicit CustomLabelAttribute(std::string name) : Attribute{"CustomLabel", {std::move(name)}} {}
};

struct CustomLabelAndValueAttribute : Attribute {
    CustomLabelAndValueAttribute(std::string name, int separator)
        : Attribute{"CustomLabelAndValue", {std::move(name), std::to_string(separator)}} {}
};

struct ExplanationTextAttribute : Attribute {
    explicit ExplanationTextAttribute(std::string text) : Attribute{"ExplanationText", {std::move(text)}} {}
};

struct LargeHeaderAttribute : Attribute {
    LargeHeaderAttribute(std::string subHeader, std::string header)
        : Attribute{"LargeHeader", {std::move(subHeader), std::move(header)}} {}
};

struct SubHeaderAttribute : Attribute {
    explicit SubHeaderAttribute(std::string header) : Attribute{"SubHeader", {std::move(header)}} {}
};

struct WarningMessageAttribute : Attribute {
    explicit WarningMessageAttribute(std::string message) : Attribute{"WarningMessage", {std::move(message)}} {}
};

struct SeparatorAttribute : Attribute {
    SeparatorAttribute() : Attribute{"Separator"} {}
};

/// Reserved: no tool draws spacers, so asking for one fails.
struct SpacerAttribute : Attribute {
    SpacerAttribute() { throw Error("spacers are not implemented"); }
};

struct MediumSpacerAttribute : SpacerAttribute {};

}  // namespace Pevrane::Common
