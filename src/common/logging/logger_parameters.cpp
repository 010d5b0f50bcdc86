/*
 * Answers the logger's questions about format, muted tags and file output from the instance in the
 * scenes, or with defaults when there is none. While it is enabled, a routine writes the buffered
 * lines to the file at each interval, provided that logging is compiled in and the file is wanted.
 */
#include "common/logging/logger_parameters.h"

#include "common/logging/pvn_logger.h"
#include "common/text/numbered_format.h"
#include "common/utilities/annotations.h"

namespace Pevrane::Common {

void LoggerParameters::Describe(Description<LoggerParameters>& type) {
    type.Field("tagFilter", &LoggerParameters::_tagFilter);
    type.Field("logToFile", &LoggerParameters::_logToFile);
    type.Field("logFormat", &LoggerParameters::_logFormat);
    Annotate(type.Field("flushInterval", &LoggerParameters::_flushInterval).AtLeast(0), ToggleAttribute("logToFile"));
    // Tries the format on sample values in the order in which the logger passes them: time, tag,
    // message, frame.
    type.Check([](const LoggerParameters& parameters) { FormatNumbered(parameters._logFormat, {0.0f, "", "", 0}); });
}

std::string_view LoggerParameters::LogFormat() {
    return HasInstance() ? Instance()->_logFormat : DEFAULT_LOG_FORMAT;
}

bool LoggerParameters::IsTagEnabled(std::string_view tag) {
    return !HasInstance() || std::ranges::count(Instance()->_tagFilter, tag) == 0;
}

bool LoggerParameters::IsFileLoggingEnabled() {
    return HasInstance() && Instance()->_logToFile;
}

void LoggerParameters::OnEnable() {
    if (PvnLogger::isCompiledIn && _logToFile) Start(FlushRoutine());
}

void LoggerParameters::OnDisable() {
    StopRoutines();
    // Writes the lines buffered since the last interval, which the stopped routine no longer will.
    // With nothing buffered, no file is touched.
    PvnLogger::FlushLogs(logFileName);
}

Routine LoggerParameters::FlushRoutine() {
    while (true) {
        co_await Seconds(_flushInterval);
        PvnLogger::FlushLogs(logFileName);
    }
}

}  // namespace Pevrane::Common
