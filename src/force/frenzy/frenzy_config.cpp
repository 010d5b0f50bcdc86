/*
 * Lists the fields of FrenzyConfig with their lower limits. The two offsets have none, so their
 * parts may be negative.
 */
#include "force/frenzy/frenzy_config.h"

namespace Pevrane {

void FrenzyConfig::Describe(Description<FrenzyConfig>& type) {
    using Self = FrenzyConfig;
    type.Field("overTimeSpeed", &Self::overTimeSpeed).AtLeast(0);
    type.Field("frenzyForEnemy", &Self::frenzyForEnemy).AtLeast(0);
    // The two parts are the ends of a blend: with 2 and 6, a charge of 0.5 reaches 4 metres.
    type.Field("attackRange", &Self::attackRange).AtLeast(0);
    type.Field("attackStrength", &Self::attackStrength).AtLeast(0);
    type.Field("delayBetweenFrenzies", &Self::delayBetweenFrenzies).AtLeast(0);
    type.Field("playerPositionOffset", &Self::playerPositionOffset);
    type.Field("pushDirectionOffset", &Self::pushDirectionOffset);
    type.Field("tapInput", &Self::tapInput);
    type.Field("tapCount", &Self::tapCount).AtLeast(1);
    type.Field("maxTimeBetweenTaps", &Self::maxTimeBetweenTaps).AtLeast(0);
    // Being a square, 0.25 allows a deflection of 0.5.
    type.Field("maxSqrDragWhenTaps", &Self::maxSqrDragWhenTaps).AtLeast(0);
    type.Field("buttonInput", &Self::buttonInput);
    type.Field("maxButtonSqrDistance", &Self::maxButtonSqrDistance).AtLeast(0);
}

}  // namespace Pevrane
