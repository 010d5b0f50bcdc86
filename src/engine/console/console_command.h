#pragma once

#include "engine/base/error.h"
#include "engine/base/ref.h"
#include "engine/reflect/codec.h"

namespace Engine {

/// Thrown by a command whose arguments parse but make no sense, before it changes anything. The console prints the
/// message as a warning, and no error is reported.
class CommandRefused : public Error {
public:
    using Error::Error;
};

/// Something that can be typed into the debug console.
struct ConsoleCommand {
    using Choices = std::function<std::vector<std::string>()>;

    struct Parameter {
        std::string name;
        const ValueType* type = nullptr;
        Choices choices;
    };

    /// Gives a text parameter its completions. They are asked for only while the command's receiver lives.
    ConsoleCommand& Offer(std::string_view parameter, Choices choices);

    /// Such as "LoadStage <zoneNumber: whole number> <levelNumber: whole number>".
    std::string Usage() const;
    /// The names of an enumeration or a truth value, or what was offered.
    std::vector<std::string> ChoicesOf(std::size_t parameter) const;

    std::string name;
    Lifetime receiver;
    std::vector<Parameter> parameters;
    /// Reads one node for each parameter and gives the call that passes them. Throws when one does not parse.
    std::function<std::function<void()>(std::span<const Node> arguments)> bind;
};

}  // namespace Engine
