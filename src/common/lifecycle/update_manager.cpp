/*
 * Runs rounds of callbacks over a list that may change meanwhile. A round compacts the list, then
 * goes by index within the count taken at the start, so newcomers at the end wait for the next
 * round.
 */
#include "common/lifecycle/update_manager.h"

namespace Pevrane::Common {

void UpdateListeners::Remove(IUpdateable& listener) {
    const auto found = std::ranges::find(_listeners, Ref(&listener));
    // Erasing would shift later listeners to other indices, and a round under way could skip one
    // or call it twice.
    if (found != _listeners.end()) *found = nullptr;
}

void UpdateListeners::CallNewestFirst() {
    for (std::size_t left = Compact(); left > 0; --left) Call(left - 1);
}

void UpdateListeners::CallOldestFirst() {
    for (std::size_t i = 0, count = Compact(); i < count; ++i) Call(i);
}

std::size_t UpdateListeners::Compact() {
    std::erase(_listeners, nullptr);
    return _listeners.size();
}

void UpdateListeners::Call(std::size_t index) const {
    // The index is checked again because a callback may start another round on this list, which
    // compacts it.
    if (index < _listeners.size() && _listeners[index]) _listeners[index]->UpdateCallback();
}

void UpdateManagerInstaller::Describe(Description<UpdateManagerInstaller>& type) {
    type.Field("updateManager", &UpdateManagerInstaller::updateManager).Required();
    type.Field("lateUpdateManager", &UpdateManagerInstaller::lateUpdateManager).Required();
}

void UpdateManagerInstaller::InstallBindings(Container& container) {
    container.BindInstance(*updateManager);
    container.BindInstance(*lateUpdateManager);
}

}  // namespace Pevrane::Common
