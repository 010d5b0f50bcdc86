#pragma once

#include "engine/reflect/type_info.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

class RuntimeConfigEditor;

/// Draws the control for the fields of one kind of value.
class ITypeDrawer {
public:
    virtual ~ITypeDrawer() = default;

    virtual bool IsSupporting(const ValueType& type) const = 0;
    /// One field of `obj`, which the control writes into at once.
    virtual void Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) = 0;
};

/// A button that shows "True" or "False" and turns it over.
class BoolDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& type) const override;
    void Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) override;
};

/// Whole and decimal numbers, as text.
class PrimitiveDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& type) const override;
    void Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) override;
};

/// A nested record: "Edit" goes down into it.
class SerializableObjectDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& type) const override;
    void Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) override;
};

/// Each axis of a 2D or 3D vector, as text.
class VectorDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& type) const override;
    void Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) override;
};

/// A button with the value's name that steps to the next value, and after the last to the first.
class EnumDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& type) const override;
    void Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) override;
};

/// A colour as the hexadecimal digits that content writes.
class ColorDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& type) const override;
    void Draw(RuntimeConfigEditor& editor, const FieldInfo& field, ObjectView obj) override;
};

}  // namespace Pevrane::Common
