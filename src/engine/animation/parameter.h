#pragma once

#include <string>

#include "engine/base/checksum.h"

namespace Engine {

/// A trigger is a truth that the transition which asks for it uses up.
enum class ParameterKind { Trigger, Bool, Int, Float };

/// A parameter's name with its hash: `static constexpr ParameterId speed{"Speed"}`. The text must outlive it.
class ParameterId {
public:
    constexpr ParameterId(std::string_view name = {}) : _name(name), _hash(Checksum().Add(name).Value()) {}
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

    constexpr std::string_view Name() const { return _name; }
    constexpr std::uint64_t Hash() const { return _hash; }

private:
    std::string_view _name;
    std::uint64_t _hash;
};

}  // namespace Engine
