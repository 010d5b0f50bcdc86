/*
 * Stores content as a tree and converts scalars when they are asked for, since numbers and truth
 * values are kept as text. The getters leave a mismatch to Expected, which throws with the node's
 * location. Append and Insert build the tree, while Find, At and AllowOnly read maps through
 * Entries.
 */
#include "engine/reflect/node.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine {
namespace {

// Succeeds when the whole text is used up: 12px stops at the p and fails, as does 1.5 for an
// integer or a number out of range. from_chars takes no leading plus, so +5 is cut to 5 first.
template <class T>
bool ParseWhole(std::string_view text, T& number) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    return parsed.ec == std::errc() && parsed.ptr == end;
}

}  // namespace

Node::Node() : Node(Kind::Null) {}

Node::Node(Kind kind, Location where) : _kind(kind), _where(std::move(where)) {}

Node Node::Literal(std::string text, Location where) {
    Node node(Kind::Scalar, std::move(where));
    node._text = std::move(text);
    return node;
}

Node Node::Text(std::string text, Location where) {
    Node node = Literal(std::move(text), std::move(where));
    node._quoted = true;
    return node;
}

const std::string& Node::AsText() const {
    if (!IsScalar()) Expected("a text");
    return _text;
}

double Node::AsNumber() const {
    double number = 0;
    // from_chars also accepts inf and nan, so these are turned away here. Lists, maps and null
    // hold no text and fail the parse.
    if (!ParseWhole(_text, number) || !std::isfinite(number)) Expected("a number");
    return number;
}

long long Node::AsInteger() const {
    long long number = 0;
    if (!ParseWhole(_text, number)) Expected("a whole number");
    return number;
}

bool Node::AsBool() const {
    if (_text != "true" && _text != "false") Expected("true or false");
    return _text == "true";
}

std::span<const Node> Node::Items() const {
    if (!IsList()) Expected("a list");
    return _items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (!IsMap() && !IsNull()) Expected("a map");
    return _entries;
}

const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key._text == key) return &entry.value;
    }
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    if (!value) throw ContentError(_where, "expected a key '{}' here", key);
    return *value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key._text) == keys.end()) {
            entry.key.Expected(fmt::format("one of {}", fmt::join(keys, ", ")));
        }
    }
}

void Node::Expected(std::string_view what) const {
    const std::string found = IsNull() ? "nothing" : IsList() ? "a list" : IsMap() ? "a map" : "'" + _text + "'";
    throw ContentError(_where, "expected {}, found {}", what, found);
}

void Node::Append(Node item) {
    _items.push_back(std::move(item));
}

void Node::Insert(Node key, Node value) {
    // AsText refuses a key that is a list, a map or null before the search for a duplicate.
    if (Find(key.AsText())) throw ContentError(key._where, "expected each key once, found '{}' again", key._text);
    _entries.push_back({std::move(key), std::move(value)});
}

}  // namespace Engine
