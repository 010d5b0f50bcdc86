/*
 * Hands out rows from a queue of inactive ones and copies the template when the queue is empty.
 * SetTemplate must come before Prewarm or GetOrCreate, since Create reads the template.
 */
#include "common/gui/lists/scrolled_list_item_factory.h"

#include <limits>

#include "engine/scene/runtime.h"

namespace Pevrane::Common {

void ScrolledListItemFactory::Describe(Description<ScrolledListItemFactory>& type) {
    type.Constructor<Container&>();
}

SceneObject& ScrolledListItemFactory::GetOrCreate() {
    if (_pool.empty()) Prewarm(1);
    SceneObject& object = *_pool.front();
    _pool.pop_front();
    // A reused row still has its old place among its siblings; moving it to the end keeps the rows
    // in the order of the calls.
    object.GetTransform().SetSiblingIndex(std::numeric_limits<int>::max());
    object.SetActive(true);
    return object;
}

SceneObject& ScrolledListItemFactory::Create() {
    const Placement beside{.parent = _template->GetTransform().Parent(), .container = &_container};
    return _template->GetRuntime().Scenes().Instantiate(*_template, beside);
}

void ScrolledListItemFactory::Prewarm(int count) {
    for (int i = 0; i < count; ++i) Destroy(Create());
}

void ScrolledListItemFactory::Destroy(SceneObject& object) {
    object.SetActive(false);
    _pool.emplace_back(&object);
}

void ScrolledListInstaller::InstallBindings(Container& container) {
    // Transient gives each list its own factory, so templates and pools stay apart.
    container.Bind<ScrolledListItemFactory>().Transient();
}

}  // namespace Pevrane::Common
