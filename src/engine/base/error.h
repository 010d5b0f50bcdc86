#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/core.h>

namespace Engine {

/// A failure with a formatted message: `throw Error("no bone named '{}'", name)`.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A place in a content file. Lines and columns count from 1.
struct Location {
    std::shared_ptr<const std::string> file;
    int line = 1;
    int column = 1;

    std::string ToString() const;
};

/// Bad content. Its message starts with `file:line:column: `.
class ContentError : public Error {
public:
    template <class... Args>
    ContentError(const Location& where, fmt::format_string<Args...> format, Args&&... args)
        : Error("{}: {}", where.ToString(), fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `action` and turns a failure that has no place yet into one of `subject` at `where`.
template <class Action>
void Locating(const Location& where, std::string_view subject, Action&& action) {
    try {
        action();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& failure) {
        throw ContentError(where, "{}: {}", subject, failure.what());
    }
}

/// A type's name as it is written in the code, without namespaces or a pointer's star.
std::string NameOf(const std::type_info& type);

}  // namespace Engine
