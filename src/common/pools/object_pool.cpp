/*
 * Reuses the copies of a template: Instantiate takes the one that has been idle longest or makes a
 * new one, and Recycle puts it at the back of the queue. The _isBack map gets an entry for each
 * copy, by which Recycle ignores a second return and Made knows the pool's own. SetUp has to come
 * before the first copy is made.
 */
#include "common/pools/object_pool.h"

#include "engine/scene/runtime.h"

namespace Pevrane::Common {

void ObjectPool::SetUp(Template& original, Container& container) {
    _template = &original;
    _diContainer = &container;
}

int ObjectPool::Count() const {
    return static_cast<int>(std::ranges::count_if(_idle, &Ref<SceneObject>::Get));
}

SceneObject& ObjectPool::Instantiate(Vector3 position, Quaternion rotation, bool reserve) {
    SceneObject* object = reserve ? nullptr : TakeOldest();
    if (object) {
        object->GetTransform().SetPose(position, rotation);
    } else {
        object = &GetRuntime().Scenes().Instantiate(*_template, {&GetTransform(), position, rotation, _diContainer});
        ++_highWaterMark;
    }

    if (reserve) {
        // A reserved copy takes the same way as a returned one, so it receives DESTROY before its
        // first START.
        Recycle(*object);
    } else {
        _isBack[object->Id()] = false;
        // START is broadcast without Inactive::Include, so the copy is activated first.
        object->SetActive(true);
        object->Broadcast(START);
    }
    return *object;
}

void ObjectPool::Recycle(SceneObject& object) {
    // The flag is set before the broadcast, so a listener that gives the object back again while
    // handling DESTROY ends here.
    if (std::exchange(_isBack[object.Id()], true)) return;
    object.Broadcast(DESTROY, Inactive::Include);
    object.SetActive(false);
    if (object.Parent() != &Object()) object.GetTransform().SetParent(&GetTransform(), KeepPose::Local);
    _idle.emplace_back(&object);
}

void ObjectPool::Reserve(int count) {
    for (int i = 0; i < count; ++i) Instantiate({}, {}, true);
}

void ObjectPool::Remove(int count) {
    // The count is tested before TakeOldest, which would otherwise take one more copy off the
    // queue without destroying it.
    for (SceneObject* object = nullptr; count > 0 && (object = TakeOldest()); --count) {
        object->Destroy();
        --_highWaterMark;
    }
}

void ObjectPool::Clear() {
    while (SceneObject* object = TakeOldest()) object->Destroy();
}

SceneObject* ObjectPool::TakeOldest() {
    std::erase(_idle, nullptr);
    if (_idle.empty()) return nullptr;
    SceneObject* oldest = _idle.front().Get();
    _idle.erase(_idle.begin());
    return oldest;
}

}  // namespace Pevrane::Common
