#pragma once

#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane {

class IAdService;

/// Lets the Button on its object play a rewarded video, and gives the reward once that has been watched.
/// Put templates/screens/parts/video_wait below it to cover it while no video is ready.
class WatchRVButton : public Behaviour {
public:
    static void Describe(Description<WatchRVButton>& type);

    void OnCreate() override;
    void Click();

    std::string adPlacement;

protected:
    /// Gives the reward.
    virtual void DoAction() = 0;
    virtual std::string_view GetRewardedAdType() const = 0;

    IAdService* _adService = nullptr;

private:
    void Completed(bool completed);
};

}  // namespace Pevrane
