/*
 * Hands each analytics call to the providers in the order of the list, after dropping genders and
 * birth years that say nothing. Each LogEvent overload goes to the provider overload of the same
 * shape, and with an empty list a call has no effect.
 */
#include "publisher/analytics/analytics_providers.h"

namespace Pevrane::Common {

void AnalyticsService::Describe(Description<AnalyticsService>& type) {
    // The providers arrive together as one vector, and no method adds to it afterwards.
    type.Constructor<std::vector<IAnalyticsProvider*>>();
}

void AnalyticsService::SetGender(std::string_view gender) {
    if (gender.empty()) return;
    for (IAnalyticsProvider* provider : _providers) provider->SetGender(gender);
}

void AnalyticsService::SetBirthYear(int birthYear) {
    // Drops 0 and negative years as well; 1900 is the first to pass, and there is no upper limit.
    if (birthYear < 1900) return;
    for (IAnalyticsProvider* provider : _providers) provider->SetBirthYear(birthYear);
}

void AnalyticsService::LogEvent(std::string_view evt) {
    for (IAnalyticsProvider* provider : _providers) provider->LogEvent(evt);
}

void AnalyticsService::LogEvent(std::string_view evt, std::string_view paramKey, const AnalyticsValue& paramValue) {
    for (IAnalyticsProvider* provider : _providers) provider->LogEvent(evt, paramKey, paramValue);
}

void AnalyticsService::LogEvent(std::string_view evt, const AnalyticsParameters& parameters) {
    for (IAnalyticsProvider* provider : _providers) provider->LogEvent(evt, parameters);
}

void AnalyticsService::SetPlayerParameter(std::string_view key, const PlayerPropertyValue& value, bool setOnce) {
    // The setOnce flag is only handed on, so keeping the first value is up to each provider.
    for (IAnalyticsProvider* provider : _providers) provider->SetPlayerProperty(key, value, setOnce);
}

void AnalyticsService::OnApplicationPause(bool pauseStatus) {
    for (IAnalyticsProvider* provider : _providers) provider->OnApplicationPause(pauseStatus);
}

void AnalyticsService::OnApplicationFocus(bool hasFocus) {
    for (IAnalyticsProvider* provider : _providers) provider->OnApplicationFocus(hasFocus);
}

void AnalyticsApplicationEvents::Describe(Description<AnalyticsApplicationEvents>& type) {
    type.Inject(&AnalyticsApplicationEvents::_analyticsService);
}

}  // namespace Pevrane::Common
