#pragma once

#include <map>
#include <memory>

#include "engine/assets/content_folders.h"
#include "engine/assets/record.h"
#include "engine/tasks/task.h"

namespace Engine {

class Runtime;

/// Loads records and templates by their path below the content folder, without extension, and keeps them.
class AssetLibrary : public Referable {
public:
    AssetLibrary(Runtime& runtime, ContentFolders folders);
    ~AssetLibrary() override;

    /// Throws when the file is missing, bad, or holds something else.
    template <class T = Record>
    Ref<T> Load(std::string_view path) {
        return &dynamic_cast<T&>(Load(Node::Text(std::string(path)), KindOf<T>()));
    }
    /// Null when there is no such file.
    template <class T = Record>
    Ref<T> TryLoad(std::string_view path) {
        return Exists(path) ? Load<T>(path) : nullptr;
    }
    /// Loads in a later frame; gives null when there is no such file.
    Task<Ref<Record>> LoadAsync(std::string path);
    bool Exists(std::string_view path) const;
    /// The paths of all content below a folder ("" for everything), sorted.
    std::vector<std::string> List(std::string_view folder) const;

    /// Takes over a record that was made in code, for as long as the runtime lives.
    template <class T>
    Ref<T> Keep(std::unique_ptr<T> record) {
        const Ref<T> kept = record.get();
        _madeInCode.push_back(std::move(record));
        return kept;
    }

    /// Frees a loaded record, which makes every Ref to it null.
    void Unload(const Record& record);
    /// Frees the parsed scene files. Records stay, since levels share them.
    void UnloadUnused() { _documents.clear(); }

    /// Bytes that are slow to make from the record: those the build baked while the record's file and `version`
    /// were the same, else what `make` gives now. `version` must cover all else that `make` depends on.
    std::string Baked(const Record& record, std::string_view version, const std::function<std::string()>& make);

    /// Throws when config/layers has no such layer.
    Layer FindLayer(std::string_view name) { return FindLayer(Node::Text(std::string(name))); }
    Layer FindLayer(const Node& name);

    /// A parsed YAML file.
    std::shared_ptr<const Node> Document(const Node& path);
    /// The record that `reference` names or spells out.
    Record& Load(const Node& reference, const ReferenceKind& kind);

    Runtime& GetRuntime() const { return _runtime; }
    const ContentFolders& Folders() const { return _folders; }

private:
    struct File {
        std::filesystem::path path;
        const TypeInfo* format = nullptr;  ///< null for YAML
    };

    template <class T>
    static ReferenceKind KindOf() {
        return {typeid(T), true, nullptr,
                [](const Referable& record) { return dynamic_cast<const T*>(&record) != nullptr; }};
    }

    std::optional<File> Locate(std::string_view path) const;
    File Require(const Node& path) const;
    Record& LoadFile(const Node& path);
    Record& LoadInPlace(const Node& node, const ReferenceKind& kind);
    std::unique_ptr<Record> ReadRecordFile(const Node& path);
    std::string ReadBytes(const File& file, const Node& path);
    std::unique_ptr<Record> ReadRecord(const TypeInfo& type, const Node& fields, std::string name);
    static std::unique_ptr<Record> NewRecord(const TypeInfo& type, const Location& where);
    const TypeInfo& RecordType(const Node& name) const;
    void Finish(Record& record, std::string name, const Location& origin);

    Runtime& _runtime;
    ContentFolders _folders;
    std::map<std::string, std::unique_ptr<Record>, std::less<>> _records;
    std::vector<std::unique_ptr<Record>> _madeInCode;
    std::map<std::string, std::shared_ptr<const Node>, std::less<>> _documents;
    std::map<std::string, std::uint64_t, std::less<>> _fileChecksums;
    std::vector<std::string> _loading;
};

/// Reads references to records and names of layers.
class AssetReadContext : public ReadContext {
public:
    explicit AssetReadContext(AssetLibrary& assets) : _assets(assets) {}

    Referable* Resolve(const Node& reference, const ReferenceKind& kind) override;
    Layer FindLayer(const Node& name) override { return _assets.FindLayer(name); }

private:
    AssetLibrary& _assets;
};

/// The record at config/layers. The first name is the layer of an object that names none.
class LayerNames final : public Record {
public:
    static void Describe(Description<LayerNames>& type);

    std::vector<std::string> names;
};

}  // namespace Engine
