/*
 * Turns a type and a name into one shared asset instance. A request first looks in the map keyed
 * by both; on a miss, the loader registered for the type builds the asset, and AddAsset takes
 * ownership and returns a plain pointer. Loading by name and loading from a given file use
 * separate loader tables but fill the same map. Failures come back as text, including standard
 * exceptions thrown by a loader. The JSON helpers at the end serve the prefab loader and the data
 * asset loaders.
 */
#include "platform/data/AssetStore.h"

#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/data/JsonSerializer.h"
#include "platform/data/Prefab.h"
#include "platform/data/detail/DataReadContext.h"

namespace engine {

namespace {
std::filesystem::path DefaultRoot() {
    // A variable that is set but empty counts as unset, so the root doesn't become an empty path.
    if (const char* env = std::getenv("TOWNLET_ASSETS"); env && *env)
        return env;
    return "assets";
}
}  // namespace

AssetStore::AssetStore(Engine&) : root_(DefaultRoot()) {
    // Prefabs: prefabs/<name>.json, else resources/<name>.json.
    RegisterLoader<Prefab>([this](const std::string& name) {
        AssetLoadResult result;
        Json value;
        bool missing = false;
        // The root is read when the loader runs, so a later SetRoot applies to prefabs not yet
        // cached.
        std::filesystem::path path = root_ / "prefabs" / (name + ".json");
        if (!Files::Exists(path))
            path = ResourceFile(name);
        if (!ReadJsonFile(path, value, result.error, missing))
            return result;
        // With root "assets" and name "Town/House", the label is "prefabs/Town/House.json", or
        // "resources/Town/House.json" after the fallback.
        std::string label = std::filesystem::relative(path, root_).generic_string();
        if (!value.is_object()) {
            result.error = label + ": a prefab file holds one object node";
            return result;
        }
        result.asset = std::make_unique<Prefab>(name, label, std::move(value));
        return result;
    });
}

AssetStore& AssetStore::Current() {
    return Engine::Current().GetModule<AssetStore>();
}

void AssetStore::RegisterLoader(std::type_index type, std::string typeName, AssetLoader loader) {
    // Replacing a loader leaves assets that are already cached untouched.
    loaders_[type] = LoaderEntry{std::move(typeName), std::move(loader)};
}

Asset* AssetStore::Find(std::type_index type, const std::string& name) const {
    auto it = assets_.find({type, name});
    return it == assets_.end() ? nullptr : it->second.get();
}

Asset* AssetStore::Load(std::type_index type, const std::string& name, std::string& error) {
    error.clear();
    if (Asset* found = Find(type, name))
        return found;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        error = "no loader is registered for assets of type " + ReadableTypeIndexName(type);
        return nullptr;
    }
    AssetLoadResult result;
    try {
        result = loader->second.load(name);
    } catch (const std::exception& e) {
        result.asset.reset();
        result.error = e.what();
    }
    if (!result.asset) {
        // The text may be empty here: ReadJsonFile reports an absent file without one, and that
        // distinction must reach the caller.
        error = result.error;
        return nullptr;
    }
    if (result.asset->Name().empty())
        result.asset->SetName(name);
    return AddAsset(type, name, std::move(result.asset));
}

Asset* AssetStore::LoadFile(std::type_index type, const std::filesystem::path& file,
                            const std::string& name, std::string& error) {
    error.clear();
    // The key doesn't include the file, so an asset already held under this type and name is
    // returned whatever path is passed.
    if (Asset* found = Find(type, name))
        return found;
    auto loader = fileLoaders_.find(type);
    if (loader == fileLoaders_.end()) {
        error = "assets of type " + ReadableTypeIndexName(type) + " do not load from files";
        return nullptr;
    }
    AssetLoadResult result;
    try {
        result = loader->second(file, name);
    } catch (const std::exception& e) {
        result.asset.reset();
        result.error = e.what();
    }
    if (!result.asset) {
        // Unlike Load, a silent loader still yields a message here, because the caller named a
        // specific file.
        error = result.error.empty() ? file.generic_string() + ": not loadable" : result.error;
        return nullptr;
    }
    return AddAsset(type, name, std::move(result.asset));
}

Asset* AssetStore::AddAsset(std::type_index type, const std::string& name,
                            std::unique_ptr<Asset> asset) {
    // Checked again after loading, since a loader can itself load the same key. The first instance
    // wins and the new one is destroyed, which keeps earlier pointers valid.
    if (Asset* found = Find(type, name))
        return found;
    if (!asset)
        return nullptr;
    if (asset->Name().empty())
        asset->SetName(name);
    Asset* raw = asset.get();
    assets_[{type, name}] = std::move(asset);
    return raw;
}

void AssetStore::Unload(std::type_index type, const std::string& name) {
    // Destroys the asset, so raw pointers obtained from Load or Find dangle afterwards. An unknown
    // key is ignored.
    assets_.erase({type, name});
}

std::filesystem::path AssetStore::ResourceFile(const std::string& name) const {
    return root_ / "resources" / (name + ".json");
}

bool AssetStore::ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error,
                              bool& missing) {
    missing = false;
    if (!Files::Exists(path)) {
        missing = true;
        return false;  // not found: no error
    }
    FileResult file = Files::ReadAllText(path);
    if (!file) {
        error = file.error;
        return false;
    }
    JsonParseResult parsed = ParseJson(file.text);
    if (!parsed.ok) {
        error = path.generic_string() + ": " + parsed.error;
        return false;
    }
    // Written on success alone; the failure paths above leave the caller's value as it was.
    out = std::move(parsed.value);
    return true;
}

bool AssetStore::PopulateDataAsset(const std::string& name, const Json& value,
                                   const std::function<void(const Json&, FieldReadContext&)>& read,
                                   std::string& error) {
    DataReadContext ctx("resources/" + name + ".json");
    if (!value.is_object()) {
        error = ctx.File() + ": expected a JSON object, found " + JsonKindName(value);
        return false;
    }
    read(value, ctx);
    // Warnings are logged before the error check, so they appear even when the asset is rejected.
    for (auto& w : ctx.Warnings())
        Debug::LogWarning(w);
    if (!ctx.Errors().empty()) {
        // Joins the collected errors one per line: "a" and "b" become "a\nb", so one load reports
        // them together.
        error = ctx.Errors().front();
        for (std::size_t i = 1; i < ctx.Errors().size(); ++i)
            error += "\n" + ctx.Errors()[i];
        return false;
    }
    return true;
}

}  // namespace engine
