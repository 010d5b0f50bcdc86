/*
 * Opens the publisher's debug screen on a click; Describe exposes Click under its name.
 */
#include "dev_tools/console/debug_cohort_button.h"

#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {

void DebugCohortButton::Describe(Description<DebugCohortButton>& type) {
    type.Method("Click", &DebugCohortButton::Click);
}

void DebugCohortButton::Click() {
    UlvoroDunmo::ShowDebugScreen();
}

}  // namespace Pevrane
