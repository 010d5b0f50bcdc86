#pragma once

#include "engine/base/error.h"

namespace Engine {

/// A misuse of entities. `what()` gives the message and, on a line of its own, the hint.
class EntityError : public Error {
public:
    EntityError(std::string message, std::string hint)
        : Error("{}\n{}", message, hint), _message(std::move(message)), _hint(std::move(hint)) {}

    const std::string& Message() const { return _message; }
    const std::string& Hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

}  // namespace Engine
