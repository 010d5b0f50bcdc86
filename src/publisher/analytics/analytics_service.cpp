/*
 * Turns calls on the game's analytics interface into static calls on UlvoroDunmo, and keeps no
 * state of its own.
 */
#include "publisher/analytics/analytics_service.h"

#include "engine/base/error.h"
#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {

void UlvoroDunmoAnalyticsService::OnGameStarted(std::string_view levelNumber) {
    UlvoroDunmo::OnGameStarted(levelNumber);
}

void UlvoroDunmoAnalyticsService::OnGameFinished(float score) {
    UlvoroDunmo::OnGameFinished(score);
}

void UlvoroDunmoAnalyticsService::OnGameFinished(std::string_view levelNumber, float score) {
    OnGameFinished(levelNumber, true, score);
}

void UlvoroDunmoAnalyticsService::OnGameFinished(std::string_view levelNumber, bool levelFinished, float score) {
    // The argument order changes here: the publisher takes the outcome and the score first and the
    // level number last.
    UlvoroDunmo::OnGameFinished(levelFinished, score, levelNumber);
}

void UlvoroDunmoAnalyticsService::TrackCustomEvent(std::string_view eventName) {
    UlvoroDunmo::TrackCustomEvent(eventName);
}

void UlvoroDunmoAnalyticsService::TrackAttributionCustomEvent(std::string_view eventName) {
    // The event name goes into the message so that the error leads back to the call.
    throw Error("attribution events are not implemented, so '{}' cannot be sent", eventName);
}

}  // namespace Pevrane
