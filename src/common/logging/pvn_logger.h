#pragma once

#include <exception>

#include "engine/base/log.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// A literal, or a lambda that gives anything printable. Nothing else converts, so no argument of the logger is ever
/// worked out unless its line is written.
class LogText {
public:
    consteval LogText(const char* literal) : _literal(literal) {}

    template <std::invocable Make>
    LogText(const Make& make)
        : _source(&make),
          _make([](const void* source) { return fmt::format("{}", (*static_cast<const Make*>(source))()); }) {}

    std::string ToString() const { return _literal ? _literal : _make(_source); }

private:
    const char* _literal = nullptr;
    const void* _source = nullptr;
    std::string (*_make)(const void* source) = nullptr;
};

/// The developers' log. Its calls vanish from a build that does not define DEBUG_LOG.
///
///     PvnLogger::Log("Pool", [&] { return fmt::format("made {} more", count); }, this);
///
/// `context` is the object that the line is about. The settings are those of the scene's LoggerParameters.
class PvnLogger {
public:
#ifdef DEBUG_LOG
    static constexpr bool isCompiledIn = true;
#else
    static constexpr bool isCompiledIn = false;
#endif

    using Context = const Referable*;

    static void Log(LogText message, Context context = nullptr) {
        Log("", message, context);
    }
    static void Log(LogText tag, LogText message, Context context = nullptr) {
        if constexpr (isCompiledIn) DoLog(Severity::Info, tag, message, context);
    }

    static void LogWarning(LogText message, Context context = nullptr) {
        LogWarning("", message, context);
    }
    static void LogWarning(LogText tag, LogText message, Context context = nullptr) {
        if constexpr (isCompiledIn) DoLog(Severity::Warning, tag, message, context);
    }

    static void LogError(LogText message, Context context = nullptr) {
        LogError("", message, context);
    }
    static void LogError(LogText tag, LogText message, Context context = nullptr) {
        if constexpr (isCompiledIn) DoLog(Severity::Error, tag, message, context);
    }

    static void LogException(const std::exception& failure, Context context = nullptr) {
        LogException("", failure, context);
    }
    static void LogException(LogText tag, const std::exception& failure, Context context = nullptr) {
        const auto message = [&] { return FormatException(failure); };
        LogError(tag, message, context);
    }

    /// An exception carries no stack trace, so its class stands on the second line.
    static std::string FormatException(const std::exception& failure);

    /// Appends the buffered lines to that file of the data folder. Throws when that fails.
    static void FlushLogs(const std::string& fileName);

private:
    static void DoLog(Severity severity, LogText tag, LogText message, Context context);
};

}  // namespace Pevrane::Common
