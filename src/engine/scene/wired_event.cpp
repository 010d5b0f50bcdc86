/*
 * Turns a designer's `on`, `call` and `with` into a target and a closure, which Run then calls.
 * Names are looked up and the argument is read once, in Read, so raising the event does neither.
 */
#include "engine/scene/wired_event.h"

#include "engine/scene/behaviour.h"

namespace Engine {

void WiredCall::Run() const {
    // A Ref to a destroyed object tests false, so its call is skipped.
    if (target) call(*target);
}

void Codec<WiredCall>::Read(WiredCall& value, const Node& node, ReadContext& context) {
    node.AllowOnly({"on", "call", "with"});
    const Node &on = node.At("on"), &call = node.At("call");
    if (call.AsText() == "SetActive") {
        value = {ReadAs<Ref<SceneObject>>(on, context), [active = node.At("with").AsBool()](Referable& target) {
                     static_cast<SceneObject&>(target).SetActive(active);
                 }};
        return;
    }

    const std::size_t dot = call.AsText().find('.');
    if (dot == std::string::npos) call.Expected("SetActive or Class.Method");
    const std::string name = call.AsText().substr(dot + 1);
    // `on: ../Door` with `call: DoorBehaviour.Open` reads the reference `../Door:DoorBehaviour`,
    // leaving `Open` as the name.
    const auto component =
        ReadAs<Ref<Component>>(Node::Text(on.AsText() + ":" + call.AsText().substr(0, dot), on.Where()), context);
    if (name == "SetEnabled" && component.As<Behaviour>()) {
        value = {component, [enabled = node.At("with").AsBool()](Referable& target) {
                     static_cast<Behaviour&>(target).SetEnabled(enabled);
                 }};
        return;
    }

    const MethodInfo* method = component->Type().FindMethod(name);
    if (!method) call.Expected(fmt::format("a method that {} describes", component->Type().name));
    if (const Node* with = node.Find("with"); with && method->call) with->Expected("no argument for " + name);
    // `call` takes no argument; otherwise `bind` reads `with` now and the closure keeps the
    // result.
    value = {component, [bound = method->call ? method->call : method->bind(node.At("with"), context)](
                            Referable& target) { bound(static_cast<Component&>(target).View().address); }};
}

}  // namespace Engine
