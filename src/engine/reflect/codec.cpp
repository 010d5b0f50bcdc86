/*
 * Converts the engine's value types from and to nodes. BuiltInCodec picks an overload of
 * ReadBuiltIn or WriteBuiltIn by type, and compound types build on simpler ones through ReadAs and
 * WriteValue, so a limit on floats also holds inside vectors and curves. A node of the wrong shape
 * goes to `Expected` with the form that was wanted, and the code after such a call relies on it
 * not returning.
 */
#include "engine/reflect/codec.h"

#include <fmt/format.h>

namespace Engine {
namespace {

void ReadBuiltIn(bool& value, const Node& node, ReadContext&) {
    value = node.AsBool();
}
void ReadBuiltIn(double& value, const Node& node, ReadContext&) {
    value = node.AsNumber();
}
void ReadBuiltIn(std::string& value, const Node& node, ReadContext&) {
    value = node.AsText();
}
void ReadBuiltIn(Node& value, const Node& node, ReadContext&) {
    value = node;
}
void ReadBuiltIn(Layer& value, const Node& node, ReadContext& context) {
    value = context.FindLayer(node);
}

/// Content's numbers get multiplied by each other and squared, and must stay finite then. Saved ones may be anything.
float LargestFloatAt(const Location& where) {
    // Squaring 1e6 twice gives 1e24, still well below a float's limit of about 3.4e38. A node that
    // comes from no file gets the full range.
    return where.file && where.file->ends_with(".yaml") ? 1e6f : std::numeric_limits<float>::max();
}

void ReadBuiltIn(float& value, const Node& node, ReadContext&) {
    const auto number = static_cast<float>(node.AsNumber());
    // Written as a negation so that NaN, which fails every such comparison, is refused along with
    // infinity.
    if (!(std::abs(number) <= LargestFloatAt(node.Where()))) node.Expected("a smaller number");
    value = number;
}

template <int N>
void ReadBuiltIn(glm::vec<N, float>& value, const Node& node, ReadContext& context) {
    // One number fills all the components, so `2` read as a Vector3 is (2, 2, 2), while a list
    // must have exactly N items.
    if (!node.IsScalar() && !(node.IsList() && node.Items().size() == N)) {
        node.Expected(fmt::format("a list of {} numbers", N));
    }
    for (int i = 0; i < N; ++i) ReadBuiltIn(value[i], node.IsList() ? node.Items()[i] : node, context);
}

void ReadBuiltIn(Quaternion& value, const Node& node, ReadContext& context) {
    // Checked first because the vector reader would take a single number as all three angles.
    if (!node.IsList()) node.Expected("a list of 3 angles");
    value = Euler(ReadAs<Vector3>(node, context));
}

void ReadBuiltIn(Color& value, const Node& node, ReadContext&) {
    const std::optional<Color> color = node.IsScalar() ? Color::Parse(node.AsText()) : std::nullopt;
    if (!color) node.Expected("a colour such as FF8F2E or FF8F2E80");
    value = *color;
}

/// The items of a list of lists that each start with a time.
std::span<const Node> TimedItems(const Node& node, std::size_t width, std::string_view form) {
    // Starting below every number lets the first time be negative. Equal neighbours pass, so 0, 1,
    // 1 is accepted, but 0, 2, 1 is refused at the 1.
    double last = -HUGE_VAL;
    for (const Node& item : node.Items()) {
        if (!item.IsList() || item.Items().size() != width) item.Expected(form);
        const Node& time = item.Items()[0];
        if (time.AsNumber() < last) time.Expected("times in rising order");
        last = time.AsNumber();
    }
    return node.Items();
}

std::vector<Vector2> ReadPoints(const Node& node, ReadContext& context) {
    // Called only for its checks. Each point is then read as a vector with the time in x and the
    // value in y.
    TimedItems(node, 2, "[time, value]");
    return ReadAs<std::vector<Vector2>>(node, context);
}

void ReadBuiltIn(Curve& value, const Node& node, ReadContext& context) {
    // The node's shape chooses the form, and for a list the first item decides: four numbers mean
    // keys with slopes, anything else means smooth points. An empty list counts as points. Later
    // items of another width are refused by TimedItems.
    if (node.IsScalar()) {
        value = Curve::Constant(ReadAs<float>(node, context));
    } else if (node.IsMap()) {
        node.AllowOnly({"linear"});
        value = Curve::Linear(ReadPoints(node.At("linear"), context));
    } else if (node.Items().empty() || node.Items()[0].Items().size() != 4) {
        value = Curve::Smooth(ReadPoints(node, context));
    } else {
        std::vector<Curve::Key> keys;
        for (const Node& item : TimedItems(node, 4, "[time, value, slopeIn, slopeOut]")) {
            const auto key = ReadAs<Vector4>(item, context);
            keys.push_back({key[0], key[1], key[2], key[3]});
        }
        value = Curve(std::move(keys));
    }
}

void ReadBuiltIn(Gradient& value, const Node& node, ReadContext& context) {
    if (node.IsScalar()) {
        // A single colour becomes one stop at time 0.
        value.stops = {{0, ReadAs<Color>(node, context)}};
        return;
    }
    value.stops.clear();
    for (const Node& item : TimedItems(node, 2, "[time, colour]")) {
        value.stops.push_back({ReadAs<float>(item.Items()[0], context), ReadAs<Color>(item.Items()[1], context)});
    }
}

void ReadBuiltIn(LayerMask& value, const Node& node, ReadContext& context) {
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        // The inner mask is read by this same function, so `{except: [3]}` holds every layer but 3
        // and `{except: all}` holds none.
        value = ~ReadAs<LayerMask>(node.At("except"), context);
    } else if (node.IsScalar() && node.AsText() == "all") {
        value = LayerMask::All();
    } else {
        // Starts from nothing, so layers already in the value do not linger and an empty list
        // gives an empty mask.
        value = {};
        for (const Layer layer : ReadAs<std::vector<Layer>>(node, context)) value = value | LayerMask::Of(layer);
    }
}

Node ListOf(std::initializer_list<Node> items) {
    Node list(Node::Kind::List);
    for (const Node& item : items) list.Append(item);
    return list;
}

template <OneOf<bool, float, double> T>
Node WriteBuiltIn(T value) {
    // NaN and infinity throw here rather than being stored. A bool passes as 0 or 1 and is written
    // as true or false.
    if (!std::isfinite(static_cast<double>(value))) throw Error("cannot write the number {}", value);
    return Node::Literal(fmt::to_string(value));
}

template <int N>
Node WriteBuiltIn(glm::vec<N, float> value) {
    return WriteValue(std::vector<float>(&value[0], &value[0] + N));
}

Node WriteBuiltIn(const std::string& value) {
    return Node::Text(value);
}
Node WriteBuiltIn(const Node& value) {
    return value;
}
Node WriteBuiltIn(Quaternion value) {
    return WriteValue(EulerAngles(value));
}
Node WriteBuiltIn(Color value) {
    return Node::Text(value.ToString());
}
Node WriteBuiltIn(Layer value) {
    return WriteValue(value.index);
}

// Writes the four-number form whatever form the curve was read from, since that one keeps the
// slopes.
Node WriteBuiltIn(const Curve& value) {
    Node list(Node::Kind::List);
    for (const Curve::Key& key : value.Keys()) {
        list.Append(WriteValue(Vector4(key.time, key.value, key.slopeIn, key.slopeOut)));
    }
    return list;
}

Node WriteBuiltIn(const Gradient& value) {
    Node list(Node::Kind::List);
    for (const Gradient::Stop& stop : value.stops) list.Append(ListOf({WriteValue(stop.time), WriteValue(stop.color)}));
    return list;
}

// A mask of layers 0 and 3 becomes `[0, 3]`.
Node WriteBuiltIn(LayerMask value) {
    Node list(Node::Kind::List);
    for (int index = 0; index < Layer::count; ++index) {
        if (value.Contains({index})) list.Append(WriteValue(index));
    }
    return list;
}

}  // namespace

template <class T>
void BuiltInCodec<T>::Read(T& value, const Node& node, ReadContext& context) {
    ReadBuiltIn(value, node, context);
}

template <class T>
Node BuiltInCodec<T>::Write(const T& value) {
    return WriteBuiltIn(value);
}

// The header only declares Read and Write, so each type in its list for BuiltInCodec needs a line
// here, or its users fail to link.
template struct BuiltInCodec<bool>;
template struct BuiltInCodec<float>;
template struct BuiltInCodec<double>;
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Vector2>;
template struct BuiltInCodec<Vector3>;
template struct BuiltInCodec<Vector4>;
template struct BuiltInCodec<Quaternion>;
template struct BuiltInCodec<Color>;
template struct BuiltInCodec<Curve>;
template struct BuiltInCodec<Gradient>;
template struct BuiltInCodec<Layer>;
template struct BuiltInCodec<LayerMask>;
template struct BuiltInCodec<Node>;

int ReadEnum(std::span<const EnumValue> values, const Node& node) {
    std::vector<std::string_view> names;
    // Names must match exactly. The ones passed over are collected for the message.
    for (const EnumValue& value : values) {
        if (node.IsScalar() && node.AsText() == value.name) return value.value;
        names.push_back(value.name);
    }
    node.Expected(fmt::format("one of {}", fmt::join(names, ", ")));
}

// The codec of Ref handles null before it calls this, so null still reads as no reference.
Referable* ReadContext::Resolve(const Node& reference, const ReferenceKind&) {
    reference.Expected("null, since nothing can be referred to from here");
}

Layer ReadContext::FindLayer(const Node& name) {
    const long long index = name.AsInteger();
    // The range is checked before narrowing, as 4294967296 cut to an int would pass for layer 0.
    if (index < 0 || index >= Layer::count) name.Expected("a layer's number");
    return {static_cast<int>(index)};
}

}  // namespace Engine
