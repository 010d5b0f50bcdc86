/*
 * Passes each phase on to the members, front to back, TearDown included.
 */
#include "engine/ecs/system_list.h"

namespace Engine {

void SystemList::Initialize() {
    for (const Member& member : _members) member.system->Initialize();
}

void SystemList::Execute() {
    for (const Member& member : _members) member.system->Execute();
}

void SystemList::Cleanup() {
    for (const Member& member : _members) member.system->Cleanup();
}

void SystemList::TearDown() {
    for (const Member& member : _members) member.system->TearDown();
}

SystemList& SystemList::Adopt(System* owned, ObjectView view) {
    // Growing the vector would invalidate the loops above, so no system may add to its own list
    // during a phase.
    _members.push_back({std::unique_ptr<System>(owned), view});
    return *this;
}

}  // namespace Engine
