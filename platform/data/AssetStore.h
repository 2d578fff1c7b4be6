#pragma once
// AssetStore: owns every loaded asset of the engine and loads assets by type and name through
// typed loaders. Assets live until the engine ends; handles are Ref<T>.
//
// Layout of the assets folder (AssetStore::Root(), default $TOWNLET_ASSETS or ./assets):
//   resources/<name>.json   data assets loaded by name: Resources::Load<T>("Quests/Daily")
//   prefabs/<name>.json     prefabs (Resources::Load<Prefab>(name) also looks in resources/)
//   scenes/<name>.json      scenes by name (SceneManager)
// Other modules register the loaders of their asset types (an audio clip, a controller) with
// RegisterLoader; a loader returns the asset, or null with an error (null and no error means
// "not found"). Data assets (an Asset subclass with VisitFields) register with RegisterDataAsset:
// the file's JSON object populates a new T (scene-file rules: enum names, asset names).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "platform/core/ComponentType.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldContext.h"

namespace engine {

class Engine;

/// Outcome of a loader: the asset, or null with an error (null without error: not found).
struct AssetLoadResult {
    std::unique_ptr<Asset> asset;  ///< The loaded asset, or null.
    std::string error;             ///< Why it failed ("" when found or simply absent).
};

/// Loads the asset of one type named name.
using AssetLoader = std::function<AssetLoadResult(const std::string& name)>;
/// Loads the asset of one type named name from a file outside the assets folder (downloaded
/// content).
using AssetFileLoader =
    std::function<AssetLoadResult(const std::filesystem::path& file, const std::string& name)>;

/// The asset store of one engine.
class AssetStore : public EngineModule {
  public:
    /// Creates the store of an engine, with the built-in loaders registered.
    explicit AssetStore(Engine& engine);
    /// The store of the current engine.
    static AssetStore& Current();

    /// The assets folder.
    const std::filesystem::path& Root() const { return root_; }
    /// Changes the assets folder (tests point it at fixtures); loaded assets stay.
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    /// Registers the loader of asset type T (replacing an earlier one).
    template <class T>
    void RegisterLoader(AssetLoader loader) {
        RegisterLoader(typeid(T), ReadableTypeName(typeid(T)), std::move(loader));
    }
    /// Registers a loader by type.
    void RegisterLoader(std::type_index type, std::string typeName, AssetLoader loader);
    /// Registers data asset type T: resources/<name>.json populates a new T.
    template <class T>
    void RegisterDataAsset();
    /// True when a loader exists for the type.
    bool HasLoader(std::type_index type) const { return loaders_.count(type) > 0; }
    /// Registers how assets of type T load from a file of downloaded content.
    template <class T>
    void RegisterFileLoader(AssetFileLoader loader) {
        fileLoaders_[typeid(T)] = std::move(loader);
    }
    /// The asset of this type from a file, kept under name (cached like Load). Null with error
    /// when the type has no file loader or the file does not load.
    Asset* LoadFile(std::type_index type, const std::filesystem::path& file,
                    const std::string& name, std::string& error);

    /// The asset of this type and name: cached, else loaded. Null with error on failure (error
    /// stays empty when it simply does not exist).
    Asset* Load(std::type_index type, const std::string& name, std::string& error);
    /// Typed Load; none on failure.
    template <class T>
    Ref<T> Load(const std::string& name) {
        std::string error;
        return Ref<T>(dynamic_cast<T*>(Load(typeid(T), name, error)));
    }
    /// An already loaded asset, or null.
    Asset* Find(std::type_index type, const std::string& name) const;
    /// Adds an asset made in code under a name (replaces nothing: returns the existing one).
    template <class T>
    Ref<T> Add(const std::string& name, std::unique_ptr<T> asset) {
        return Ref<T>(static_cast<T*>(AddAsset(typeid(T), name, std::move(asset))));
    }
    /// Forgets an asset (its handles read as none).
    void Unload(std::type_index type, const std::string& name);

    /// The file of a data asset: Root()/resources/<name>.json.
    std::filesystem::path ResourceFile(const std::string& name) const;
    /// Reads and parses a JSON file; on failure returns false with error "<path>: <why>".
    static bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error,
                             bool& missing);

  private:
    Asset* AddAsset(std::type_index type, const std::string& name, std::unique_ptr<Asset> asset);
    /// Populates a data asset from a JSON object with scene-file rules; false with error.
    static bool PopulateDataAsset(const std::string& name, const Json& value,
                                  const std::function<void(const Json&, FieldReadContext&)>& read,
                                  std::string& error);

    struct LoaderEntry {
        std::string typeName;
        AssetLoader load;
    };
    std::filesystem::path root_;
    std::unordered_map<std::type_index, LoaderEntry> loaders_;
    std::unordered_map<std::type_index, AssetFileLoader> fileLoaders_;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> assets_;
};

}  // namespace engine

#include "platform/data/JsonFields.h"

namespace engine {

template <class T>
void AssetStore::RegisterDataAsset() {
    static_assert(std::is_base_of_v<Asset, T> && HasVisitFields<T>);
    RegisterLoader<T>([this](const std::string& name) {
        AssetLoadResult result;
        Json value;
        bool missing = false;
        if (!ReadJsonFile(ResourceFile(name), value, result.error, missing))
            return result;
        auto asset = std::make_unique<T>();
        T* raw = asset.get();
        if (!PopulateDataAsset(
                name, value,
                [raw](const Json& j, FieldReadContext& ctx) { ReadRecord(j, *raw, ctx); },
                result.error)) {
            return result;
        }
        result.asset = std::move(asset);
        return result;
    });
}

}  // namespace engine
