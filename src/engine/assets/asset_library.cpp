/*
 * Turns content paths and YAML written in place into records, and owns them so that a repeated
 * request gives the same object. Load sends a map to LoadInPlace and anything else to LoadFile,
 * and new records pass through Finish, which validates them and calls OnLoaded. Reading fields and
 * OnLoaded can both come back into Load for further records, so _loading lists the files in
 * progress to catch cycles. ReadBytes notes a checksum of each file it reads, from which Baked
 * later derives its keys.
 */
#include "engine/assets/asset_library.h"

#include <set>

#include <fmt/format.h>

#include "engine/base/checksum.h"
#include "engine/base/files.h"
#include "engine/base/on_leaving.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Classes start with a capital, and an object's keys and nearly all fields do not.
bool NamesAClass(const Node& node) {
    // The cast is needed because isupper is undefined for negative values, which a plain char can
    // have.
    return node.IsMap() && node.Entries().size() == 1 &&
           std::isupper(static_cast<unsigned char>(node.Entries()[0].key.AsText()[0]));
}

/// What a baked file starts with, so that damage to the rest shows.
std::string SealOf(std::string_view bytes) {
    return fmt::format("{:016x}\n", Checksum().Add(bytes).Value());
}

std::optional<std::string> ReadSealed(const fs::path& file) {
    const std::optional<std::string> sealed = ReadFile(file);
    if (!sealed) return std::nullopt;
    // Without a newline, find gives npos and npos + 1 wraps to 0, so the whole text counts as
    // bytes. The comparison below then fails, since a seal ends in a newline.
    std::string bytes = sealed->substr(sealed->find('\n') + 1);
    return sealed->starts_with(SealOf(bytes)) ? std::optional(std::move(bytes)) : std::nullopt;
}

// Refuses `..` anywhere, so even a name like `a..b` is turned down. A zero byte would cut the path
// short once it reaches the system as a C string.
bool StaysInsideFolder(std::string_view path) {
    return !path.starts_with('/') && path.find("..") == path.npos && path.find('\0') == path.npos;
}

}  // namespace

void LayerNames::Describe(Description<LayerNames>& type) {
    type.Field("names", &LayerNames::names).Required();
    type.Check([](const LayerNames& layers) {
        // FindLayer uses positions in this list as layer numbers, so the list must not outgrow
        // them.
        if (layers.names.size() > Layer::count) throw Error("expected at most {} layers", Layer::count);
    });
}

Referable* AssetReadContext::Resolve(const Node& reference, const ReferenceKind& kind) {
    if (!kind.isRecord) reference.Expected("null, since a record cannot refer to an object of a scene");
    return &_assets.Load(reference, kind);
}

AssetLibrary::AssetLibrary(Runtime& runtime, ContentFolders folders)
    : _runtime(runtime), _folders(std::move(folders)) {}

AssetLibrary::~AssetLibrary() = default;

// The path is taken by value because the coroutine goes on after the caller's argument may be
// gone.
Task<Ref<Record>> AssetLibrary::LoadAsync(std::string path) {
    co_await NextFrame();
    co_return TryLoad(path);
}

bool AssetLibrary::Exists(std::string_view path) const {
    return Locate(path).has_value();
}

std::vector<std::string> AssetLibrary::List(std::string_view folder) const {
    // The set both sorts and merges a path that several source folders hold.
    std::set<std::string> paths;
    for (const fs::path& source : _folders.sources) {
        std::error_code missing;
        // With an error code, a folder that is missing from one source gives an empty iteration
        // instead of an exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source / folder, missing)) {
            // `<source>/ui/menu.yaml` becomes `ui/menu`, the form that Load takes. Exists then
            // drops files whose extension nothing can load.
            std::string path = entry.path().lexically_relative(source).replace_extension().generic_string();
            if (entry.is_regular_file() && Exists(path)) paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

// The record may be destroyed by the first line, so the second compares only its address.
void AssetLibrary::Unload(const Record& record) {
    std::erase_if(_records, [&](const auto& entry) { return entry.second.get() == &record; });
    std::erase_if(_madeInCode, [&](const auto& kept) { return kept.get() == &record; });
}

std::string AssetLibrary::Baked(const Record& record, std::string_view version,
                                const std::function<std::string()>& make) {
    const Location& origin = record.Origin();
    // A record made in code has no file and thus no checksum to notice changes by, so its bytes
    // are made anew on each call.
    const auto source = origin.file ? _fileChecksums.find(*origin.file) : _fileChecksums.end();
    if (source == _fileChecksums.end() || _folders.baked.empty()) return make();

    // Line and column keep apart several records written in the same file.
    const auto key = Checksum().AddValue(source->second).AddValue(origin.line).AddValue(origin.column).Add(version);
    const fs::path file = _folders.baked / fmt::format("{:016x}", key.Value());
    // A missing or damaged file gives nothing here, and the bytes are made again below.
    if (std::optional<std::string> baked = ReadSealed(file)) return std::move(*baked);

    std::string bytes = make();
    if (_folders.baking) {
        // Written under another name and then renamed, so that a program reading at the same time
        // finds either no file or a whole one.
        const fs::path aside = fs::path(file).replace_extension("new");
        WriteFile(aside, SealOf(bytes) + bytes);
        fs::rename(aside, file);
    }
    return bytes;
}

Layer AssetLibrary::FindLayer(const Node& name) {
    const std::vector<std::string>& names = Load<LayerNames>("config/layers")->names;
    const auto found = std::ranges::find(names, name.AsText());
    if (found == names.end()) name.Expected(fmt::format("a layer ({})", fmt::join(names, ", ")));
    // The position is the layer: with the names [Default, Water], `Water` gives 1.
    return {static_cast<int>(found - names.begin())};
}

// The caller shares ownership, so a document still in use survives UnloadUnused.
std::shared_ptr<const Node> AssetLibrary::Document(const Node& path) {
    if (const auto known = _documents.find(path.AsText()); known != _documents.end()) return known->second;
    const File file = Require(path);
    auto document = std::make_shared<const Node>(ParseYaml(ReadBytes(file, path), file.path));
    _documents.emplace(path.AsText(), document);
    return document;
}

Record& AssetLibrary::Load(const Node& reference, const ReferenceKind& kind) {
    Record& record = reference.IsMap() ? LoadInPlace(reference, kind) : LoadFile(reference);
    // Checked after loading, and for known records too, since the same path can be asked for as
    // different kinds.
    if (!kind.accepts(record)) {
        throw ContentError(reference.Where(), "expected a {}, but '{}' is a {}", NameOf(kind.id), record.Name(),
                           record.Type().name);
    }
    return record;
}

std::optional<AssetLibrary::File> AssetLibrary::Locate(std::string_view path) const {
    if (!StaysInsideFolder(path)) return std::nullopt;
    std::error_code missing;
    for (const fs::path& source : _folders.sources) {
        // The extension is appended, not replaced, so a dot in the name survives: `v1.2` looks for
        // `v1.2.yaml`. An earlier folder wins with any format, and within one folder YAML comes
        // first.
        const std::string stem = source / path;
        if (fs::is_regular_file(stem + ".yaml", missing)) return File{stem + ".yaml"};
        for (const auto& [name, type] : _runtime.Types().Types()) {
            if (type->decode && fs::is_regular_file(stem + type->fileExtension, missing)) {
                return File{stem + type->fileExtension, type};
            }
        }
    }
    return std::nullopt;
}

AssetLibrary::File AssetLibrary::Require(const Node& path) const {
    if (std::optional<File> file = Locate(path.AsText())) return std::move(*file);
    // A path that came from code has no place in a file to point to, so the error names just the
    // path.
    if (!path.Where().file) throw Error("there is no content file '{}'", path.AsText());
    path.Expected("the path of a content file");
}

std::string AssetLibrary::ReadBytes(const File& file, const Node& path) {
    std::optional<std::string> bytes = ReadFile(file.path);
    if (!bytes) throw ContentError(path.Where(), "cannot read {}", file.path.string());
    _fileChecksums[file.path] = Checksum().Add(*bytes).Value();
    return std::move(*bytes);
}

Record& AssetLibrary::LoadFile(const Node& path) {
    const std::string& name = path.AsText();
    if (const auto known = _records.find(name); known != _records.end()) return *known->second;
    if (const auto first = std::ranges::find(_loading, name); first != _loading.end()) {
        // With a and b in progress, a request for a reports `a -> b -> a`. Files that merely led
        // to the cycle are left out, as the list starts at the first a.
        throw ContentError(path.Where(), "expected no cycle, found {} -> {}", fmt::join(first, _loading.end(), " -> "),
                           name);
    }
    _loading.push_back(name);
    // Also runs when reading throws. Nothing is stored in that case, so the next request tries
    // again.
    const OnLeaving done{[this] { _loading.pop_back(); }};
    return *_records.emplace(name, ReadRecordFile(path)).first->second;
}

// A record written in place is known by that place, so that loading a scene again makes no second one.
Record& AssetLibrary::LoadInPlace(const Node& node, const ReferenceKind& kind) {
    // The kind is part of the key, so one place read as two kinds gives two records.
    const std::string key = node.Where().ToString() + kind.id.name();
    if (const auto known = _records.find(key); known != _records.end()) return *known->second;

    const TypeInfo* declared = kind.record && kind.id != typeid(Template) ? &kind.record() : nullptr;
    // A field of the declared type goes before a class: if that type has a field `Color`, then
    // `{Color: ...}` is read as its fields.
    const bool namesClass = NamesAClass(node) && !(declared && declared->FindField(node.Entries()[0].key.AsText()));
    if (!namesClass && !(declared && declared->create)) {
        node.Expected(fmt::format("the path of a {}, or a class's name over its fields", NameOf(kind.id)));
    }
    const TypeInfo& type = namesClass ? RecordType(node.Entries()[0].key) : *declared;
    std::unique_ptr<Record> record = ReadRecord(type, namesClass ? node.Entries()[0].value : node, type.name);
    // A node without a file has no place to be found by again, so each call makes another record.
    return node.Where().file ? *_records.emplace(key, std::move(record)).first->second : *Keep(std::move(record));
}

std::unique_ptr<Record> AssetLibrary::ReadRecordFile(const Node& path) {
    const File file = Require(path);
    const std::string name = file.path.stem();
    const std::string bytes = ReadBytes(file, path);
    const Location start{std::make_shared<const std::string>(file.path)};

    std::unique_ptr<Record> record;
    if (file.format) {
        record = NewRecord(*file.format, start);
        Locating(start, file.format->name, [&] { file.format->decode(record->View().address, bytes); });
    } else if (const Node document = ParseYaml(bytes, file.path); NamesAClass(document)) {
        // Returns at once because ReadRecord has already called Finish, and a second call would
        // run OnLoaded twice.
        return ReadRecord(RecordType(document.Entries()[0].key), document.Entries()[0].value, name);
    } else {
        record = _runtime.Scenes().ReadTemplate(document, name);
    }
    Finish(*record, name, start);
    return record;
}

std::unique_ptr<Record> AssetLibrary::ReadRecord(const TypeInfo& type, const Node& fields, std::string name) {
    std::unique_ptr<Record> record = NewRecord(type, fields.Where());
    AssetReadContext context(*this);
    // References among the fields are resolved through this library, so other records may be
    // loaded before this one is done.
    type.ReadFields(record->View().address, fields, context);
    Finish(*record, std::move(name), fields.Where());
    return record;
}

std::unique_ptr<Record> AssetLibrary::NewRecord(const TypeInfo& type, const Location& where) {
    std::unique_ptr<Record> record = type.CreateAs<Record>();
    if (!record) throw ContentError(where, "expected a class of record, found {}", type.name);
    return record;
}

const TypeInfo& AssetLibrary::RecordType(const Node& name) const {
    const TypeInfo* type = _runtime.Types().Find(name.AsText());
    if (!type) name.Expected("a class of record");
    return *type;
}

// Name and origin are set first so that OnLoaded can use them, and it sees only fields that passed
// validation. The record is not in _records yet, so a file that requests itself from OnLoaded is
// reported as a cycle.
void AssetLibrary::Finish(Record& record, std::string name, const Location& origin) {
    record._name = std::move(name);
    record._origin = origin;
    record.Type().Validate(record.View().address, origin);
    Locating(origin, record.Type().name, [&] { record.OnLoaded(*this); });
}

}  // namespace Engine
