/*
 * Separates the game's level reports from whoever receives them: callers use the interface, and
 * the binding decides whether a report reaches the publisher or is dropped. Neither implementation
 * keeps any state between a start and its finish, so pairing the two is up to the caller.
 */
#pragma once

#include <string_view>

namespace Pevrane {

/// Level numbers are the count of completed levels, as decimal text.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void OnGameStarted(std::string_view levelNumber) = 0;
    virtual void OnGameFinished(float score) = 0;
    /// Counts as won.
    virtual void OnGameFinished(std::string_view levelNumber, float score) = 0;
    // The form to use when a level may have been lost, as levelFinished tells the two outcomes
    // apart.
    virtual void OnGameFinished(std::string_view levelNumber, bool levelFinished, float score) = 0;
    virtual void TrackCustomEvent(std::string_view eventName) = 0;
    // The implementations differ here: the publisher's throws while the dummy returns quietly, so
    // a caller tested only with the dummy can still fail.
    virtual void TrackAttributionCustomEvent(std::string_view eventName) = 0;
};

class UlvoroDunmoAnalyticsService final : public IAnalyticsService {
public:
    void OnGameStarted(std::string_view levelNumber) override;
    void OnGameFinished(float score) override;
    void OnGameFinished(std::string_view levelNumber, float score) override;
    void OnGameFinished(std::string_view levelNumber, bool levelFinished, float score) override;
    void TrackCustomEvent(std::string_view eventName) override;
    /// Throws, since the publisher has no such events.
    void TrackAttributionCustomEvent(std::string_view eventName) override;
};

/// For a build without a publisher.
class DummyAnalyticsService final : public IAnalyticsService {
public:
    void OnGameStarted(std::string_view) override {}
    void OnGameFinished(float) override {}
    void OnGameFinished(std::string_view, float) override {}
    void OnGameFinished(std::string_view, bool, float) override {}
    void TrackCustomEvent(std::string_view) override {}
    void TrackAttributionCustomEvent(std::string_view) override {}
};

}  // namespace Pevrane
