#pragma once

#include <string_view>

#include "engine/ecs/system_list.h"

/// The systems of one topic, in the order in which they run.
class Feature : public Engine::SystemList {
public:
    Feature() = default;
    /// The name is for whoever reads the code; it is not kept.
    explicit Feature(std::string_view /*name*/) {}
};
