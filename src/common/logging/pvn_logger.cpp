/*
 * Turns a log call into one formatted line, writes it to the runtime's log and, if file logging is
 * on, buffers it as well. DoLog checks the tag before it works out the message, so a muted line
 * never runs its message lambda. The buffer is fetched from the current runtime and grows until
 * FlushLogs appends it to the file.
 */
#include "common/logging/pvn_logger.h"

#include <fstream>

#include "common/logging/logger_parameters.h"
#include "common/text/numbered_format.h"

namespace Pevrane::Common {
namespace {

/// The lines that wait to be written to the file.
struct LogBuffer {
    std::string lines;
};

std::string_view PrefixOf(Severity severity) {
    return severity == Severity::Info ? "Log  :" : severity == Severity::Warning ? "Warn :" : "Error:";
}

std::string Format(const Clock& clock, const std::string& tag, const std::string& message) {
    // A line without a tag gets no empty brackets. In the default format, `made 2 more` with the
    // tag `Pool` in frame 7 at 123.45 seconds becomes `[7]123.45: [Pool]made 2 more`.
    const std::string tagPart = tag.empty() ? "" : FormatNumbered("[{0}]", {tag});
    return FormatNumbered(LoggerParameters::LogFormat(), {clock.Now(), tagPart, message, clock.FrameCount()});
}

void BufferLog(std::string_view entry, std::string_view level) {
    if (!LoggerParameters::IsFileLoggingEnabled()) return;
    Runtime::Current().Get<LogBuffer>().lines += fmt::format("{}{}\n", level, entry);
}

}  // namespace

std::string PvnLogger::FormatException(const std::exception& failure) {
    // std::exception is polymorphic, so typeid on the reference gives the class of the actual
    // object, not the base.
    return fmt::format("Exception caught:{}\n{}", failure.what(), NameOf(typeid(failure)));
}

void PvnLogger::FlushLogs(const std::string& fileName) {
    std::string& lines = Runtime::Current().Get<LogBuffer>().lines;
    if (lines.empty()) return;
    const std::filesystem::path folder = Runtime::Current().GetPlatform().DataFolder();
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / fileName, std::ios::app | std::ios::binary);
    // The flush makes a failed write show in the stream's state before the lines are cleared.
    // After a throw they stay buffered, and the next call tries them again.
    if (!(file << lines << std::flush)) throw Error("cannot append to {}", (folder / fileName).string());
    lines.clear();
}

void PvnLogger::DoLog(Severity severity, LogText tag, LogText message, Context context) {
    const std::string tagText = tag.ToString();
    if (!LoggerParameters::IsTagEnabled(tagText)) return;
    Runtime& runtime = Runtime::Current();
    const std::string line = Format(runtime.Time(), tagText, message.ToString());
    // The context is named in the runtime's log alone; the file gets the bare line behind its
    // severity prefix.
    runtime.Log().Write(severity, context ? fmt::format("{} ({})", line, Identify(*context)) : line);
    BufferLog(line, PrefixOf(severity));
}

}  // namespace Pevrane::Common
