#pragma once

#include "engine/base/checksum.h"
#include "session/session.h"

namespace Pevrane {

/// What happened in one level.
class LevelReport final : public Referable {
public:
    /// For the level that the session has loaded.
    explicit LevelReport(Session& session);

    /// Counts what happens in that session from now on.
    void Watch(Session& session);
    /// Stops counting, at the level's end. `coins` are the wallet's, after the level.
    void Finish(std::string_view result, double seconds, int coins);
    /// One line of JSON.
    std::string ToJson(int errors) const;

private:
    void HashStep(Session& session);

    int _zone;
    int _level;
    int _kills = 0;
    int _hits = 0;
    int _frenzies = 0;
    int _holds = 0;
    int _rescues = 0;
    int _hostagesLost = 0;
    int _explosions = 0;
    int _revives = 0;
    float _bossAggro = -1;  ///< scaled seconds, while the boss fights
    float _bossFight = 0;   ///< scaled seconds from its attack to its death
    Checksum _hash;
    bool _finished = false;
    std::string _result;
    double _seconds = 0;
    int _coins = 0;
    long _residentKilobytes = 0;
};

}  // namespace Pevrane
