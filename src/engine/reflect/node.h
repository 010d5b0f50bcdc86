#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace Engine {

/// A value of a content file or of a JSON text, with the place where it was written.
/// Asking a node for what it is not throws a ContentError that says what was expected.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;
    /// Texts that nest deeper are refused, so that none can overflow the stack.
    static constexpr int deepestNesting = 100;

    Node();
    explicit Node(Kind kind, Location where = {});
    /// A number or a truth value, written as it would be in a file.
    static Node Literal(std::string text, Location where = {});
    static Node Text(std::string text, Location where = {});

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    /// Whether the scalar is a text whatever it looks like.
    bool IsQuoted() const { return _quoted; }
    const Location& Where() const { return _where; }

    const std::string& AsText() const;
    /// Always finite.
    double AsNumber() const;
    long long AsInteger() const;
    bool AsBool() const;
    std::span<const Node> Items() const;
    /// In the order they were written. Null counts as an empty map.
    std::span<const Entry> Entries() const;

    const Node* Find(std::string_view key) const;
    const Node& At(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Throws "expected <what>, found <this>".
    [[noreturn]] void Expected(std::string_view what) const;

    void Append(Node item);
    /// Throws when the map already has the key.
    void Insert(Node key, Node value);

private:
    Kind _kind;
    bool _quoted = false;
    Location _where;
    std::string _text;
    std::vector<Node> _items;
    std::vector<Entry> _entries;
};

struct Node::Entry {
    Node key;
    Node value;
};

/// `file` is the name by which errors refer to the text.
Node ParseYaml(std::string_view text, std::string file);
Node ParseJson(std::string_view text, std::string file = "JSON");
/// Compact, with keys in order. Throws for a text that is not UTF-8.
std::string ToJson(const Node& node);

}  // namespace Engine
