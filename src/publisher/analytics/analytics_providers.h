/*
 * Defines what a receiver of general analytics must offer, the service that passes calls on to
 * such receivers, and a scene behaviour that feeds the service with the application's pause and
 * focus changes. The service keeps plain pointers and deletes none of them, so the providers must
 * outlive it. Single values travel as variants of a few fixed types, while a parameter map holds
 * std::any and leaves it to the provider to find the type.
 */
#pragma once

#include <any>
#include <map>

#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

using AnalyticsParameters = std::map<std::string, std::any>;
using AnalyticsValue = std::variant<std::string, int, float>;
using PlayerPropertyValue = std::variant<std::string, int, float, bool>;

/// A receiver of general analytics, beside the publisher's.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual std::string Id() const = 0;
    virtual void SetGender(std::string_view gender) = 0;
    virtual void SetBirthYear(int year) = 0;
    virtual void LogEvent(std::string_view evt) = 0;
    virtual void LogEvent(std::string_view evt, std::string_view paramKey, const AnalyticsValue& paramValue) = 0;
    // A by-value std::any_cast to the wrong type throws, so an implementation should check the
    // type of each value before it reads it.
    virtual void LogEvent(std::string_view evt, const AnalyticsParameters& parameters) = 0;
    // Unlike an event value, a player property may also be a bool.
    virtual void SetPlayerProperty(std::string_view key, const PlayerPropertyValue& value, bool setOnce) = 0;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

// Answers each call by doing nothing. As it is not final, a provider can derive from it and
// override just the calls it cares for.
class EmptyAnalyticsProvider : public IAnalyticsProvider {
public:
    std::string Id() const override { return "emptyProvider"; }
    void SetGender(std::string_view) override {}
    void SetBirthYear(int) override {}
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, const AnalyticsValue&) override {}
    void LogEvent(std::string_view, const AnalyticsParameters&) override {}
    void SetPlayerProperty(std::string_view, const PlayerPropertyValue&, bool) override {}
    void OnApplicationFocus(bool) override {}
    void OnApplicationPause(bool) override {}
};

/// Passes each call to every bound provider in turn. One that fails ends the round.
class AnalyticsService {
public:
    static void Describe(Description<AnalyticsService>& type);

    explicit AnalyticsService(std::vector<IAnalyticsProvider*> providers) : _providers(std::move(providers)) {}

    /// Ignores an empty text.
    void SetGender(std::string_view gender);
    /// Ignores a year before 1900.
    void SetBirthYear(int birthYear);
    void LogEvent(std::string_view evt);
    void LogEvent(std::string_view evt, std::string_view paramKey, const AnalyticsValue& paramValue);
    void LogEvent(std::string_view evt, const AnalyticsParameters& parameters);
    void SetPlayerParameter(std::string_view key, const PlayerPropertyValue& value, bool setOnce);
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationFocus(bool hasFocus);

private:
    // Borrowed, and called without a null check, so no entry may be null.
    std::vector<IAnalyticsProvider*> _providers;
};

// Passes both engine events on with their flags unchanged. The service must be injected before the
// first event arrives, since neither method tests the pointer.
class AnalyticsApplicationEvents final : public Behaviour {
public:
    static void Describe(Description<AnalyticsApplicationEvents>& type);

    void OnApplicationPause(bool paused) override { _analyticsService->OnApplicationPause(paused); }
    void OnApplicationFocus(bool focused) override { _analyticsService->OnApplicationFocus(focused); }

private:
    AnalyticsService* _analyticsService = nullptr;
};

}  // namespace Pevrane::Common
