/*
 * Binds ObjectPoolManager as the plain IObjectPoolService, WorldUIPoolService as the one with the
 * id "WorldUI", and a PrewarmService that fills the pools from its constructor.
 */
#include "common/pools/object_pool_installer.h"

#include "common/pools/object_pool_manager.h"
#include "common/pools/world_ui_pool_service.h"

namespace Pevrane::Common {

void PrewarmService::Describe(Description<PrewarmService>& type) {
    type.Constructor<IObjectPoolService&, const PrewarmConfig&>();
}

void ObjectPoolInstaller::Describe(Description<ObjectPoolInstaller>& type) {
    type.Field("objectPoolRoot", &ObjectPoolInstaller::objectPoolRoot).Required();
}

void ObjectPoolInstaller::InstallBindings(Container& container) {
    container.Bind<IObjectPoolService>().To<WorldUIPoolService>().WithId("WorldUI");
    container.Bind<IObjectPoolService>().To<ObjectPoolManager>().AtOnce();
    container.BindInstance(*objectPoolRoot).OnlyFor<ObjectPoolManager>();
    // Nothing here asks for a PrewarmService, so AtOnce is what gets its constructor to run.
    container.Bind<PrewarmService>().AtOnce();
}

}  // namespace Pevrane::Common
