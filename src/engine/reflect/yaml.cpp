/*
 * Builds a tree of nodes from YAML by pulling libyaml's events one at a time. The current event is
 * shared state: ReadNode expects it to be the first event of a value and leaves it at the value's
 * last, and the list and map readers advance between values. Nodes copy what they need, because
 * the next Advance frees the event.
 */
#include <algorithm>

#include <yaml.h>

#include "engine/reflect/node.h"

namespace Engine {
namespace {

class YamlReader {
public:
    // libyaml wants a non-null input even for size 0, and an empty view may hold a null pointer.
    // The parser reads the text in place, so the text must outlive the reader.
    YamlReader(std::string_view text, std::string file)
        : _text(text.empty() ? "" : text), _file(std::make_shared<const std::string>(std::move(file))) {
        yaml_parser_initialize(&_parser);
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(_text.data()), _text.size());
    }
    ~YamlReader() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }
    YamlReader(const YamlReader&) = delete;
    YamlReader& operator=(const YamlReader&) = delete;

    // For "a: 1" the events are stream start, document start, the map's own, document end and
    // stream end. A text without content goes straight from stream start to stream end and gives
    // null. A second document shows up where the stream end should be.
    Node ReadDocument() {
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT) return Node(Node::Kind::Null, {_file});
        Advance();
        Node document = ReadNode(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) throw ContentError(Here(), "expected one document in the file");
        return document;
    }

private:
    Location At(yaml_mark_t mark) const {
        return {_file, static_cast<int>(mark.line) + 1, static_cast<int>(mark.column) + 1};
    }
    Location Here() const { return At(_event.start_mark); }

    // Bad bytes are found before lines are counted, so only their offset is known.
    Location ProblemLocation() const {
        if (_parser.error != YAML_READER_ERROR) return At(_parser.problem_mark);
        const std::string_view before = _text.substr(0, _parser.problem_offset);
        const std::size_t lineStart = before.rfind('\n') + 1;
        return At({0, static_cast<std::size_t>(std::ranges::count(before, '\n')), before.size() - lineStart});
    }

    yaml_event_type_t Advance() {
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) {
            throw ContentError(ProblemLocation(), "{}", _parser.problem ? _parser.problem : "expected YAML");
        }
        return _event.type;
    }

    Node ReadNode(int depth) {
        if (depth > Node::deepestNesting) throw ContentError(Here(), "expected less nesting");
        switch (_event.type) {
            case YAML_SCALAR_EVENT: return ReadScalar();
            case YAML_SEQUENCE_START_EVENT: return ReadList(depth);
            case YAML_MAPPING_START_EVENT: return ReadMap(depth);
            // An alias such as *name ends up here, since no case takes it.
            default: throw ContentError(Here(), "expected a value; to repeat one, use a template or a record");
        }
    }

    Node ReadScalar() const {
        std::string text(reinterpret_cast<const char*>(_event.data.scalar.value), _event.data.scalar.length);
        // Quoted and block scalars stay texts, so a quoted null is the word and not a null node.
        if (_event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE) return Node::Text(std::move(text), Here());
        if (text.empty() || text == "~" || text == "null") return Node(Node::Kind::Null, Here());
        return Node::Literal(std::move(text), Here());
    }

    Node ReadList(int depth) {
        Node list(Node::Kind::List, Here());
        while (Advance() != YAML_SEQUENCE_END_EVENT) list.Append(ReadNode(depth + 1));
        return list;
    }

    Node ReadMap(int depth) {
        Node map(Node::Kind::Map, Here());
        while (Advance() != YAML_MAPPING_END_EVENT) {
            Node key = ReadNode(depth + 1);
            // The key's last event is still the current one, so this steps to the first event of
            // the value.
            Advance();
            map.Insert(std::move(key), ReadNode(depth + 1));
        }
        return map;
    }

    std::string_view _text;
    std::shared_ptr<const std::string> _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
};

}  // namespace

Node ParseYaml(std::string_view text, std::string file) {
    return YamlReader(text, std::move(file)).ReadDocument();
}

}  // namespace Engine
