/*
 * Formats messages and caught failures, counts the errors among them, prints them unless printing
 * is off, and hands each to the listeners of `written`.
 */
#include "engine/base/log.h"

#include <cstdio>

#include <fmt/core.h>

namespace Engine {
namespace {

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace

void Logbook::Report(const std::exception_ptr& failure, std::string_view where) {
    Report(where.empty() ? MessageOf(failure) : fmt::format("{}: {}", where, MessageOf(failure)));
}

void Logbook::Write(Severity severity, std::string_view message) {
    if (severity == Severity::Error) ++_errorCount;
    if (_printing) {
        // Indexed by the number of the severity, so the order must follow the enum's.
        constexpr const char* prefixes[] = {"", "warning: ", "error: "};
        std::fputs(fmt::format("{}{}\n", prefixes[static_cast<int>(severity)], message).c_str(), stderr);
    }
    // Raised last, so a listener already finds this error in `ErrorCount`.
    written.Raise(severity, message);
}

}  // namespace Engine
