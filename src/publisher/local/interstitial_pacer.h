/*
 * Gates interstitials by elapsed time and by finished games, from the ends of ads and games that
 * the caller reports on one common clock.
 */
#pragma once

#include <optional>

#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {

/// Decides when the next interstitial may come. Times are real seconds since the start.
class InterstitialPacer {
public:
    void SetRules(const InterstitialPacing& rules) { _rules = rules; }

    void OnGameFinished() { ++_gamesSinceInterstitial; }
    void OnRewardedVideoEnded(double now) { _lastRewardedVideo = now; }
    void OnInterstitialEnded(double now) {
        _lastInterstitial = now;
        _gamesSinceInterstitial = 0;
    }

    bool Allows(double now) const {
        if (_lastRewardedVideo && now - *_lastRewardedVideo < _rules.secondsAfterRewardedVideo) return false;
        if (!_lastInterstitial) return now >= _rules.secondsBeforeFirst;
        // Either limit is enough, and a maxGamesBetween of 0 turns the count off. With 60 seconds
        // and 3 games, a third game allows an ad after only 20 seconds.
        const bool playedEnough = _rules.maxGamesBetween > 0 && _gamesSinceInterstitial >= _rules.maxGamesBetween;
        return playedEnough || now - *_lastInterstitial >= _rules.secondsBetween;
    }

private:
    InterstitialPacing _rules;
    std::optional<double> _lastInterstitial;
    std::optional<double> _lastRewardedVideo;
    int _gamesSinceInterstitial = 0;
};

}  // namespace Pevrane
