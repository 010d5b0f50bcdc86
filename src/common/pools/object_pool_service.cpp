/*
 * Describes the prewarm settings for content and hands each entry of the list to the overload that
 * a concrete service implements.
 */
#include "common/pools/object_pool_service.h"

namespace Pevrane::Common {

void Prewarm::Describe(Description<Prewarm>& type) {
    type.Field("template", &Prewarm::original).Required();
    type.Field("count", &Prewarm::count).AtLeast(0);
    type.Field("changeParentOnDisable", &Prewarm::changeParentOnDisable);
}

void PrewarmConfig::Describe(Description<PrewarmConfig>& type) {
    type.Field("list", &PrewarmConfig::list);
}

void IObjectPoolService::Prewarm(const PrewarmConfig& prewarmConfig) {
    // ObjectPoolManager takes a count as the total, so of two entries for one template the later
    // holds, not their sum.
    for (const auto& entry : prewarmConfig.list) Prewarm(*entry.original, entry.count);
}

}  // namespace Pevrane::Common
