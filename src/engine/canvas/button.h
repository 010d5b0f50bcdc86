/*
 * Joins widget activation to an event: the override of `Activate` does nothing but raise
 * `onClick`.
 */
#pragma once

#include "engine/canvas/widget.h"
#include "engine/scene/wired_event.h"

namespace Engine {

class Button : public ClickableWidget {
public:
    static void Describe(Description<Button>& type);

    WiredEvent<> onClick;

private:
    void Activate() override { onClick.Raise(); }
};

}  // namespace Engine
