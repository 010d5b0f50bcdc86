#pragma once

#include "common/lifecycle/manager.h"

namespace Pevrane::Common {

/// The settings of PvnLogger. Without one in the scenes, every tag is logged in the default format and to no file.
class LoggerParameters final : public Manager<LoggerParameters> {
public:
    /// {0} is the scaled time, {1} the tag in brackets, {2} the message and {3} the frame.
    static constexpr std::string_view DEFAULT_LOG_FORMAT = "[{3}]{0:000.00}: {1}{2}";

    static void Describe(Description<LoggerParameters>& type);

    static std::string_view LogFormat();
    static bool IsTagEnabled(std::string_view tag);
    static bool IsFileLoggingEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr const char* logFileName = "debug.log";

    Routine FlushRoutine();

    std::vector<std::string> _tagFilter;  ///< the tags to mute
    bool _logToFile = false;
    std::string _logFormat{DEFAULT_LOG_FORMAT};
    float _flushInterval = 1;  ///< seconds of scaled time
};

}  // namespace Pevrane::Common
