/*
 * Supplies the controls that the configuration editor picks by field type. Each drawer first
 * answers whether it supports a type and is then asked to draw a field of that type, so Draw
 * relies on the earlier answer and casts without asking again. Switches and enumerations write
 * straight into the object, numbers, vectors and colours go through the editor's text field, and
 * nested records only extend the editor's path.
 */
#include "common/config_editor/type_drawers.h"

#include "common/config_editor/runtime_config_editor.h"
#include "engine/console/immediate_ui.h"

namespace Pevrane::Common {
namespace {

template <class... T>
bool IsOneOf(const ValueType& type) {
    // Compares the type with each one in the list and stops at the first match; a type must match
    // exactly, so a kind of number not listed is not supported.
    return ((type.id == typeid(T)) || ...);
}

template <class T>
T& ValueOf(const FieldInfo& field, ObjectView obj) {
    // The cast is unchecked, so T has to be the field's real type, which the caller's IsSupporting
    // has established.
    return *static_cast<T*>(field.address(obj.address));
}

/// A field of its own for one axis of a vector, so that the editor can show and read it as a number.
template <class V>
void DrawAxis(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj, int axis, std::string_view name) {
    FieldInfo component;
    component.name = std::string(name);
    component.type = &ValueTypeOf<float>();
    component.min = field.min;
    component.max = field.max;
    // Finds the vector through the original field and then one number inside it: axis 1 of a
    // Vector3 gives the address of y. The original field is captured by reference, so this
    // temporary field must not be kept beyond the call.
    component.address = [&field, axis](void* object) -> void* {
        return &(*static_cast<V*>(field.address(object)))[axis];
    };
    editor.Ui().Label(name, 20);
    editor.DrawPrimitiveInputField(component, obj);
}

}  // namespace

bool BoolDrawer::IsSupporting(const ValueType& type) const {
    return type.id == typeid(bool);
}

void BoolDrawer::Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) {
    bool& value = ValueOf<bool>(field, obj);
    editor.Ui().Label(field.name);
    if (editor.Ui().Button(value ? "True" : "False")) value = !value;
}

bool PrimitiveDrawer::IsSupporting(const ValueType& type) const {
    return IsOneOf<int, unsigned, long, long long, std::uint8_t, std::uint16_t, float, double>(type);
}

void PrimitiveDrawer::Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) {
    editor.Ui().Label(field.name);
    editor.DrawPrimitiveInputField(field, obj);
}

bool SerializableObjectDrawer::IsSupporting(const ValueType& type) const {
    // Enumerations are excluded here so that EnumDrawer takes them, even if the type also offers a
    // record.
    return type.record && !type.enumeration;
}

void SerializableObjectDrawer::Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) {
    editor.Ui().Label(field.name);
    // The nested object's own address goes onto the path, so edits made further down land directly
    // in the parent record.
    if (editor.Ui().Button("Edit")) editor.Select({field.address(obj.address), &field.type->record()}, field.name);
}

bool VectorDrawer::IsSupporting(const ValueType& type) const {
    return IsOneOf<Vector2, Vector3>(type);
}

void VectorDrawer::Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) {
    editor.Ui().Label(field.name);
    constexpr std::string_view axes[] = {"x", "y", "z"};
    if (field.type->id == typeid(Vector2)) {
        for (int axis = 0; axis < 2; ++axis) DrawAxis<Vector2>(editor, field, obj, axis, axes[axis]);
    } else {
        // IsSupporting admits two types only, so what is not a Vector2 is a Vector3.
        for (int axis = 0; axis < 3; ++axis) DrawAxis<Vector3>(editor, field, obj, axis, axes[axis]);
    }
}

bool EnumDrawer::IsSupporting(const ValueType& type) const {
    return type.enumeration != nullptr;
}

void EnumDrawer::Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) {
    void* value = field.address(obj.address);
    const std::string name = field.type->write(value).AsText();
    std::vector<EnumValue> values(field.type->enumeration().begin(), field.type->enumeration().end());
    // Stepping follows the numeric values, not the order of declaration. With A = 0, B = 2 and C =
    // 1, clicks lead from A to C, to B and back to A. The sort works on a copy, so the type's own
    // list keeps its order.
    std::ranges::stable_sort(values, {}, &EnumValue::value);
    editor.Ui().Label(field.name);
    // An enumeration without values stops here, before the first one would be needed below.
    if (!editor.Ui().Button(name) || values.empty()) return;
    const auto current = std::ranges::find(values, name, &EnumValue::name);
    // A name that is not in the list stays at the end instead of stepping past it, and the end is
    // then taken as the first value.
    const auto next = current == values.end() ? values.end() : std::next(current);
    ReadContext context;
    field.type->read(value, Node::Text(std::string((next == values.end() ? values.front() : *next).name)), context);
}

bool ColorDrawer::IsSupporting(const ValueType& type) const {
    return type.id == typeid(Color);
}

void ColorDrawer::Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) {
    editor.Ui().Label(field.name);
    // Colours share the text field with numbers, so an entry that does not read leaves the colour
    // as it was.
    editor.DrawPrimitiveInputField(field, obj);
}

}  // namespace Pevrane::Common
