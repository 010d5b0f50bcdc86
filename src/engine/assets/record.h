#pragma once

#include <string>

#include "engine/reflect/description.h"

namespace Engine {

class AssetLibrary;

/// Content that lives outside scenes and is shared by all who refer to it: tuning, a material, a sound, a template.
/// Its file holds one key, the class's name, over its fields.
class Record : public Reflected {
public:
    /// The file's name without folder or extension.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Where it was written.
    const Location& Origin() const { return _origin; }

protected:
    /// Called once the fields are read and checked. What it throws becomes an error at the record's place.
    virtual void OnLoaded(AssetLibrary&) {}

private:
    friend class AssetLibrary;

    std::string _name;
    Location _origin;
};

}  // namespace Engine
