/*
 * Turns JSON text into a tree of nodes and back, with nlohmann's ordered_json as the step between,
 * so that keys keep their order. The parsed tree carries no positions, so nodes and errors share
 * one location that names just the file. Failures of the library leave as the engine's own errors.
 */
#include <nlohmann/json.hpp>

#include "engine/reflect/node.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Node ToNode(const Json& json, const Location& where) {
    if (json.is_null()) return Node(Node::Kind::Null, where);
    if (json.is_string()) return Node::Text(json.get<std::string>(), where);
    if (json.is_primitive()) return Node::Literal(json.dump(), where);

    Node node(json.is_array() ? Node::Kind::List : Node::Kind::Map, where);
    for (const auto& item : json.items()) {
        if (json.is_array()) {
            node.Append(ToNode(item.value(), where));
        } else {
            node.Insert(Node::Text(item.key(), where), ToNode(item.value(), where));
        }
    }
    return node;
}

Json FromNode(const Node& node) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar()) {
        // A literal such as 12 or true is parsed back and written bare. A quoted 12 skips the
        // parse and stays a string, as does the literal 007, which is no JSON and is discarded
        // without a throw.
        const Json literal = node.IsQuoted() ? Json() : Json::parse(node.AsText(), nullptr, false);
        return literal.is_number() || literal.is_boolean() ? literal : Json(node.AsText());
    }
    Json json = node.IsList() ? Json::array() : Json::object();
    if (node.IsList()) {
        for (const Node& item : node.Items()) json.push_back(FromNode(item));
    } else {
        for (const auto& [key, value] : node.Entries()) json[key.AsText()] = FromNode(value);
    }
    return json;
}

}  // namespace

Node ParseJson(std::string_view text, std::string file) {
    const Location where{std::make_shared<const std::string>(std::move(file))};
    // Runs during the parse, so deep input is refused before ToNode recurses into it. Returning
    // true keeps the parsed value.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > Node::deepestNesting) throw ContentError(where, "expected less nesting");
        return true;
    };
    try {
        return ToNode(Json::parse(text, limitDepth), where);
    } catch (const Json::exception& failure) {
        throw ContentError(where, "expected JSON: {}", failure.what());
    }
}

std::string ToJson(const Node& node) {
    try {
        return FromNode(node).dump();
    } catch (const Json::exception& failure) {
        throw Error("cannot write JSON: {}", failure.what());
    }
}

}  // namespace Engine
