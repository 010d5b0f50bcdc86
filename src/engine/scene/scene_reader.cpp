/*
 * Turns a parsed scene or template document into objects, in two passes that Read controls. Build
 * makes an object, fresh or copied from a template, and Apply puts properties, components,
 * overrides and children on it, going back to Build for the children. Component fields only queue
 * in _unread meanwhile; ReadFields takes them up once the hierarchy stands, and Resolve and Follow
 * turn the paths in them into objects or components. Layers are passed down last, before a scene
 * is validated. A reader serves one document, as _roots and _unread are not cleared.
 */
#include "engine/scene/scene_reader.h"

#include <ranges>

#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// "BoxCollider", or "BoxCollider#2" for the second one on an object.
struct ComponentKey {
    // For "BoxCollider#2" the type is the 11 characters before '#' and the ordinal is read from
    // "2". Without '#' the whole text is the type and the ordinal stays 1. The type is a view, so
    // the text must outlive the key.
    ComponentKey(std::string_view text, const Node& where) : type(text.substr(0, text.find('#'))) {
        if (type.size() == text.size()) return;
        ordinal = Node::Literal(std::string(text.substr(type.size() + 1)), where.Where()).AsInteger();
        if (ordinal < 1) where.Expected("a count from 1 after '#'");
    }

    Component* FindOn(const SceneObject& object) const {
        long long seen = 0;
        for (const auto& component : object.Components()) {
            // Only components of exactly this class name are counted: among Transform,
            // BoxCollider, Light, BoxCollider, the key "BoxCollider#2" finds the fourth.
            if (component->Type().name == type && ++seen == ordinal) return component.get();
        }
        return nullptr;
    }

    std::string_view type;
    long long ordinal = 1;
};

std::span<const Node> ItemsAt(const Node& map, std::string_view key) {
    const Node* list = map.Find(key);
    return list && !list->IsNull() ? list->Items() : std::span<const Node>();
}

std::span<const Node::Entry> EntriesAt(const Node& map, std::string_view key) {
    const Node* inner = map.Find(key);
    return inner ? inner->Entries() : std::span<const Node::Entry>();
}

}  // namespace

SceneReader::SceneReader(Runtime& runtime, Scene& scene)
    : AssetReadContext(runtime.Assets()), _runtime(runtime), _manager(runtime.Scenes()), _scene(scene) {}

void SceneReader::ReadScene(const Node& document) {
    document.AllowOnly({"objects"});
    Read(document.At("objects").Items());
}

SceneObject& SceneReader::ReadTemplate(const Node& document, const std::string& name) {
    // Set before reading starts, because Read skips validation by it and Follow takes '/' and ".."
    // differently.
    _isTemplate = true;
    Read({&document, 1});
    if (!document.Find("name") && !document.Find("use")) _roots.front()->SetName(name);
    return *_roots.front();
}

void SceneReader::Read(std::span<const Node> roots) {
    try {
        for (const Node& node : roots) Build(node, nullptr);
        for (const auto& [component, node] : _unread) ReadFields(*component, *node);
        // Waits until every object is built, since an override can still give a layer to an object
        // made earlier.
        for (SceneObject* root : _roots) InheritLayers(*root);
        // A template may be unfinished, for those that use it to fill in.
        if (_isTemplate) return;
        for (SceneObject* root : _roots) SceneManager::Validate(*root);
    } catch (...) {
        _manager.DestroyNow(_roots);
        throw;
    }
}

SceneObject& SceneReader::Build(const Node& node, Transform* parent) {
    if (!node.IsMap()) node.Expected("an object");
    node.AllowOnly({"name", "use", "at", "turn", "scale", "layer", "tag", "active", "components", "remove", "overrides",
                    "children"});
    const Node* use = node.Find("use");
    if (use && !use->IsScalar()) use->Expected("the path of a template");

    const Ref<Template> original = use ? ReadAs<Ref<Template>>(*use, *this) : nullptr;
    SceneObject* made = nullptr;
    Locating(node.Where(), use ? use->AsText() : "Object", [&] {
        made = original ? &_manager.CopyDormant(original->Root(), _scene, parent)
                        : &_manager.CreateDormant("Object", _scene, parent);
    });
    SceneObject& object = *made;
    // Recorded before the rest of the node is read: what follows can throw, and Read destroys only
    // what it reaches from _roots.
    if (!parent) _roots.push_back(&object);
    object._origin = node.Where();
    if (const Node* name = node.Find("name")) object.SetName(name->AsText());
    Apply(node, object);
    return object;
}

void SceneReader::Apply(const Node& node, SceneObject& object) {
    ApplyProperties(node, object);
    for (const Node& key : ItemsAt(node, "remove")) {
        Component* component = ComponentKey(key.AsText(), key).FindOn(object);
        if (!component || component == &object.GetTransform()) key.Expected("a component that the template has");
        _manager.DestroyNow(*component);
    }
    // The component is attached now, so that references can find it, while its fields wait in the
    // queue.
    for (const auto& [key, fields] : EntriesAt(node, "components"))
        _unread.push_back({&FindOrAttach(key, object), &fields});
    // Overrides come before the node's own children, so a new child cannot make an override's path
    // ambiguous by having the same name as an object already there.
    for (const auto& [path, changes] : EntriesAt(node, "overrides")) {
        // Without "name", "use" and "overrides", a change leaves the object's identity alone and
        // nests no further.
        changes.AllowOnly({"at", "turn", "scale", "layer", "tag", "active", "components", "remove", "children"});
        Apply(changes, Follow(object, path.AsText(), path));
    }
    for (const Node& child : ItemsAt(node, "children")) Build(child, &object.GetTransform());
}

// A key that is absent leaves the value as it is, so a copy keeps what its template gave it.
void SceneReader::ApplyProperties(const Node& node, SceneObject& object) {
    Transform& transform = object.GetTransform();
    if (const Node* at = node.Find("at")) transform.SetLocalPosition(ReadAs<Vector3>(*at, *this));
    if (const Node* turn = node.Find("turn")) transform.SetLocalRotation(ReadAs<Quaternion>(*turn, *this));
    if (const Node* scale = node.Find("scale")) transform.SetLocalScale(ReadAs<Vector3>(*scale, *this));
    if (const Node* tag = node.Find("tag")) object.SetTag(tag->AsText());
    if (const Node* active = node.Find("active")) object.SetActive(active->AsBool());
    if (const Node* layer = node.Find("layer")) {
        // Written directly rather than through SetLayer, so no behaviour hears OnLayerChanged
        // during building. The flag below keeps InheritLayers from replacing it.
        object._layer = FindLayer(*layer);
        object._ownLayer = true;
    }
}

Component& SceneReader::FindOrAttach(const Node& key, SceneObject& object) {
    const ComponentKey wanted(key.AsText(), key);
    if (Component* present = wanted.FindOn(object)) return *present;

    const TypeInfo* type = _runtime.Types().Find(wanted.type);
    if (!type) key.Expected("a class of component");
    Locating(key.Where(), object.Name(), [&] { object.Attach(*type); });
    // Looks again, because one new component may not be enough. With one BoxCollider present,
    // "BoxCollider#2" attaches the second and finds it, but "BoxCollider#3" also attaches only a
    // second and fails, asking for number 2 first.
    Component* attached = wanted.FindOn(object);
    if (!attached) key.Expected(fmt::format("{} number {} before this one", wanted.type, wanted.ordinal - 1));
    return *attached;
}

void SceneReader::ReadFields(Component& component, const Node& node) {
    // Resolve starts relative paths from this object, so it must be set before any field is read.
    _reading = &component.Object();
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    for (const auto& [key, value] : node.Entries()) {
        // On a behaviour "enabled" goes through SetEnabled; on any other component it is looked up
        // like an ordinary field.
        if (behaviour && key.AsText() == "enabled") {
            behaviour->SetEnabled(value.AsBool());
        } else {
            component.Type().RequireField(key).Read(component.View().address, value, *this);
        }
    }
}

void SceneReader::InheritLayers(SceneObject& root) {
    // Parents are visited before their children, so a layer travels down several levels in one
    // walk, until an object with a layer of its own starts another.
    root.ForEachObject([](SceneObject& object) {
        if (!object._ownLayer && object.Parent()) object._layer = object.Parent()->_layer;
    });
}

Referable* SceneReader::Resolve(const Node& reference, const ReferenceKind& kind) {
    if (kind.isRecord) return AssetReadContext::Resolve(reference, kind);

    const std::string_view text = reference.AsText();
    const std::size_t colon = text.find(':');
    // In "../Gate:BoxCollider#2" the path is "../Gate" and the rest is a component key. With
    // nothing before the colon, the path stays at the object being read.
    SceneObject& object = Follow(*_reading, text.substr(0, colon), reference);
    if (colon != text.npos) {
        Component* chosen = ComponentKey(text.substr(colon + 1), reference).FindOn(object);
        if (chosen && kind.accepts(*chosen)) return chosen;
    } else if (kind.accepts(object)) {
        return &object;
    } else {
        // With no component named, the object itself is tried first and then its components in
        // order, so the first one that fits is taken.
        for (const auto& component : object.Components()) {
            if (kind.accepts(*component)) return component.get();
        }
    }
    throw ContentError(reference.Where(), "expected a {} at '{}', but {} has none", NameOf(kind.id), text,
                       object.Path());
}

SceneObject& SceneReader::Follow(SceneObject& from, std::string_view path, const Node& reference) const {
    // Null stands for the top of a scene, whose children are the roots.
    Transform* at = &from.GetTransform();
    // In a template '/' is the root object itself, so "/Leaf" is a child of the root; in a scene
    // "/Leaf" is one of the roots.
    if (path.starts_with('/')) at = _isTemplate ? &at->Root() : nullptr;

    for (const auto step : std::views::split(path, '/')) {
        const std::string_view name(step.begin(), step.end());
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            // In a scene, ".." from a root leads to the top, so "../Other" reaches another root,
            // and only a further ".." fails. In a template it already fails at the root.
            if (!at || (_isTemplate && !at->Parent())) reference.Expected("a path that stays within the file");
            at = at->Parent();
            continue;
        }
        const std::span<Transform* const> choices = at ? at->Children() : _scene._roots;
        const auto named = [&](const Transform* choice) { return choice->Object().Name() == name; };
        // Two objects of the same name are an error as much as none, so a reference does not
        // depend on the order of siblings.
        if (const auto count = std::ranges::count_if(choices, named); count != 1) {
            throw ContentError(reference.Where(), "expected one object named '{}' under {}, found {}", name,
                               at ? at->Object().Path() : "/", count);
        }
        at = *std::ranges::find_if(choices, named);
    }
    // A scene path such as "/" ends at the top, where there is no object to return.
    if (!at) reference.Expected("the path of an object");
    return at->Object();
}

}  // namespace Engine
