/*
 * Boxes a value as JSON that holds its type name and, as a text within, the JSON of the value
 * itself.
 */
#include "common/storage/stored_object.h"

namespace Pevrane::Common {

void ObjectEntry::Describe(Description<ObjectEntry>& type) {
    type.Field("type", &ObjectEntry::type).Required();
    type.Field("json", &ObjectEntry::json).Required();
}

StoredObject StoredObject::UnboxObject(std::string_view boxJson) {
    ObjectEntry entry = ReadJson<ObjectEntry>(boxJson);
    // The parsed node stands in for the value and its writer just returns it, so an object can be
    // boxed again without its type ever being known.
    return {ParseJson(entry.json), std::move(entry.type),
            [](const std::any& held) { return std::any_cast<Node>(held); }};
}

std::string StoredObject::BoxObject() const {
    const Node node = ToNode();
    if (node.IsNull()) throw Error("a {} has no stored form", _type);
    const ObjectEntry entry{_type, ToJson(node)};
    ParseJson(entry.json);  // what cannot be read back must not replace what can
    return WriteJson(entry);
}

double StoredObject::ToNumber() const {
    // Reading the text as a literal treats the text "12" like the number 12, and "true" as 1.
    const Node literal = Node::Literal(ToNode().AsText());
    return literal.AsText() == "true" || literal.AsText() == "false" ? literal.AsBool() : literal.AsNumber();
}

}  // namespace Pevrane::Common
