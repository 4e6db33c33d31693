#pragma once

#include <string_view>

#include "ecs/system.h"

/// An ordered group of systems. A subclass adds its members in its constructor: `Add<First, Second>(contexts)`.
class Feature : public ecs::Systems {
public:
    Feature() = default;
    /// The name is for the reader; it is not kept.
    explicit Feature(std::string_view /*name*/) {}
};
