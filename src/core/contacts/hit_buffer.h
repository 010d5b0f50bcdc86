#pragma once

#include "common/logging/pvn_logger.h"

namespace Pevrane {

/// Room for what a physics query finds. A query that fills it may have found more than it could keep, and the debug
/// log says so the first time, so that a search that was cut off is never silent.
template <class Hit>
class HitBuffer {
public:
    /// `name` says whose search it is, in the log.
    HitBuffer(const char* name, std::size_t size) : _hits(size), _name(name) {}

    /// Where the query writes.
    operator std::span<Hit>() { return _hits; }

    /// Passes on what the query gave.
    std::span<Hit> Kept(std::span<Hit> found) {
        if (found.size() == _hits.size() && !_hasTold) {
            _hasTold = true;
            Common::PvnLogger::LogWarning("Physics", [&] {
                return fmt::format("{} filled all its {} places, and may have missed more", _name, _hits.size());
            });
        }
        return found;
    }

private:
    std::vector<Hit> _hits;
    const char* _name;
    bool _hasTold = false;
};

}  // namespace Pevrane
