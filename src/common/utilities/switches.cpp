/*
 * Decides whether objects are active, by the platform of the build or by flags that a shared
 * record lists. Each decision is made in one call and is not repeated here when the lists change
 * later.
 */
#include "common/utilities/switches.h"

namespace Pevrane::Common {
namespace {

#ifdef __ANDROID__
constexpr RunningPlatform thisPlatform = RunningPlatform::Android;
#else
// Every build that is not for Android counts as Linux.
constexpr RunningPlatform thisPlatform = RunningPlatform::Linux;
#endif

}  // namespace

void Describe(EnumDescription<RunningPlatform>& type) {
    type.Values({"Linux", "Android"});
}

void PlatformEnable::Describe(Description<PlatformEnable>& type) {
    type.Field("platforms", &PlatformEnable::platforms);
    type.Field("enable", &PlatformEnable::enable);
}

void PlatformEnable::OnCreate() {
    const bool isListed = std::ranges::count(platforms, thisPlatform) > 0;
    // With only Android listed, a Linux build switches the object off if enable is true and on if
    // it is false.
    Object().SetActive(isListed == enable);
}

void ActiveFlags::Describe(Description<ActiveFlags>& type) {
    type.Field("list", &ActiveFlags::list);
}

void Describe(EnumDescription<FlagBehavior>& type) {
    type.Values({"ActiveIfFlags", "InactiveIfFlags"});
}

void FlagSwitcher::Describe(Description<FlagSwitcher>& type) {
    type.Field("behavior", &FlagSwitcher::behavior);
    type.Field("flags", &FlagSwitcher::flags);
    type.Inject(&FlagSwitcher::Init);
}

void FlagSwitcher::Init(const ActiveFlags& activeFlags) {
    // With no flags of its own this is false, so ActiveIfFlags switches the object off and
    // InactiveIfFlags switches it on.
    const bool anyInForce = std::ranges::find_first_of(flags, activeFlags.list) != flags.end();
    Object().SetActive(anyInForce == (behavior == FlagBehavior::ActiveIfFlags));
}

}  // namespace Pevrane::Common
