#pragma once

#include "engine/scene/runtime.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// A number that a search of the game's memory does not find.
class SecureInt {
public:
    SecureInt(int value = 0)
        : _key(static_cast<int>(Runtime::Current().Random().Value() * 0x1p31f)), _secureValue(value ^ _key) {}

    int Value() const { return _secureValue ^ _key; }
    void SetValue(int value) { _secureValue = value ^ _key; }
    operator int() const { return Value(); }
    std::string ToString() const { return std::to_string(Value()); }

private:
    int _key;
    int _secureValue;
};

}  // namespace Pevrane::Common
