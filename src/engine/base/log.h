#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Engine {

enum class Severity { Info, Warning, Error };

/// The one sink for messages and failures. Tests and the playtest fail on any error that reaches it.
class Logbook : public Referable {
public:
    void Info(std::string_view message) { Write(Severity::Info, message); }
    void Warn(std::string_view message) { Write(Severity::Warning, message); }
    void Report(std::string_view message) { Write(Severity::Error, message); }
    /// Reports a caught failure, after `where` (an object's path, say) unless that is empty.
    void Report(const std::exception_ptr& failure, std::string_view where = {});
    void Write(Severity severity, std::string_view message);

    /// Runs `action` and reports its failure instead of passing it on. False when it failed.
    template <class Action>
    bool Guard(std::string_view where, Action&& action) {
        try {
            action();
            return true;
        } catch (...) {
            Report(std::current_exception(), where);
            return false;
        }
    }

    int ErrorCount() const { return _errorCount; }
    /// Messages are also printed to the standard error stream unless this is switched off.
    void SetPrinting(bool printing) { _printing = printing; }

    Event<Severity, std::string_view> written;

private:
    int _errorCount = 0;
    bool _printing = true;
};

}  // namespace Engine
