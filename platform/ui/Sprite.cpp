/*
 * Builds Sprite assets from a JSON description or a bare PNG, and registers both ways of loading
 * with the asset store. LoadSprite looks for the JSON first, has CheckEntries vet it before any
 * value is used, and can take a missing size from the PNG header. The picture itself is never
 * decoded, as ReadPngSize reads just the first 24 bytes. A load by name ends with an asset, with
 * an error text, or with neither, which means not found.
 */
#include "platform/ui/Sprite.h"

#include <fstream>

#include "platform/data/AssetStore.h"
#include "platform/data/Files.h"

namespace engine {

Sprite::Sprite(std::string name, Vector2 size, std::string file)
    : Asset(std::move(name)), size_(size), file_(std::move(file)) {}

namespace {

// Width and height from a PNG's header chunk; false when the file is not a PNG.
bool ReadPngSize(const std::filesystem::path& path, Vector2& size) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    // A missing file, or one shorter than 24 bytes, fails here and leaves size untouched.
    if (!in.read(reinterpret_cast<char*>(header), sizeof(header)))
        return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != kSignature[i])
            return false;
    // PNG stores integers high byte first, so shifts join the bytes whatever the machine's own
    // order: 00 00 01 00 becomes 256.
    auto be32 = [&](int at) {
        return (static_cast<unsigned>(header[at]) << 24) |
               (static_cast<unsigned>(header[at + 1]) << 16) |
               (static_cast<unsigned>(header[at + 2]) << 8) | static_cast<unsigned>(header[at + 3]);
    };
    // Width sits at bytes 16 to 19 and height at 20 to 23, after the signature and the chunk's
    // length and type.
    size = Vector2(static_cast<float>(be32(16)), static_cast<float>(be32(20)));
    return true;
}

float NumberOr(const Json& object, const char* key, float fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// Every entry of a sprite file has the shape its reader expects; else error names the file and the
// entry. The image file stays inside the sprites folder.
bool CheckEntries(const Json& value, const std::string& label, std::string& error) {
    // Reads value[key] from a const object, so call it only for a key that find has already
    // located.
    auto fail = [&](const std::string& key, const std::string& what) {
        error = label + ": \"" + key + "\" " + what + ", found " + JsonKindName(value[key]);
        return false;
    };
    for (const char* key : {"size", "border"}) {
        auto it = value.find(key);
        if (it == value.end())
            continue;
        if (!it->is_object())
            return fail(key, "must be an object");
        for (auto part = it->begin(); part != it->end(); ++part)
            if (!part->is_number()) {
                error = label + ": \"" + key + "." + part.key() + "\" must be a number, found " +
                        JsonKindName(*part);
                return false;
            }
    }
    if (auto it = value.find("pixelsPerUnit"); it != value.end() && !it->is_number())
        return fail("pixelsPerUnit", "must be a number");
    if (auto it = value.find("file"); it != value.end()) {
        if (!it->is_string())
            return fail("file", "must be text");
        const std::filesystem::path file = it->get<std::string>();
        // Whole path components are compared, so "../coin.png" is refused while "a..b.png" passes.
        for (const auto& part : file)
            if (part == "..") {
                error = label + ": \"file\" must name a file inside the sprites folder";
                return false;
            }
        // Joining an absolute path to a folder with / drops the folder, so the result would lie
        // outside sprites.
        if (file.is_absolute()) {
            error = label + ": \"file\" must name a file inside the sprites folder";
            return false;
        }
    }
    return true;
}

AssetLoadResult LoadSprite(const std::filesystem::path& folder, const std::string& name) {
    AssetLoadResult result;
    if (name.empty() || name.find("..") != std::string::npos) {
        result.error = "Sprite '" + name + "': not a valid sprite name";
        return result;
    }
    std::filesystem::path meta = folder / (name + ".json");
    std::filesystem::path png = folder / (name + ".png");
    // The JSON wins when both files exist; the PNG is then read only if "file" names it and the
    // size is zero.
    if (Files::Exists(meta)) {
        Json value;
        bool missing = false;
        if (!AssetStore::ReadJsonFile(meta, value, result.error, missing))
            return result;
        if (!value.is_object()) {
            result.error = "sprites/" + name + ".json: a sprite file holds one object";
            return result;
        }
        const std::string label = "sprites/" + name + ".json";
        if (!CheckEntries(value, label, result.error))
            return result;
        // CheckEntries has refused wrong types, so from here on a fallback stands only for an
        // absent entry.
        const Json size = value.value("size", Json::object());
        const std::string file = value.value("file", std::string());
        Vector2 pixels(NumberOr(size, "x", 0), NumberOr(size, "y", 0));
        // The header is read only when both sizes are zero: {"x": 64} alone stays 64 by 0. A
        // failed read is no error here; the sprite keeps size zero.
        if (pixels == Vector2::Zero() && !file.empty())
            ReadPngSize(folder / file, pixels);
        auto sprite = std::make_unique<Sprite>(name, pixels, file);
        const Json border = value.value("border", Json::object());
        sprite->SetBorder(Vector4(NumberOr(border, "x", 0), NumberOr(border, "y", 0),
                                  NumberOr(border, "z", 0), NumberOr(border, "w", 0)));
        sprite->SetPixelsPerUnit(NumberOr(value, "pixelsPerUnit", 100.0f));
        result.asset = std::move(sprite);
        return result;
    }
    if (Files::Exists(png)) {
        Vector2 pixels;
        if (!ReadPngSize(png, pixels)) {
            result.error = "sprites/" + name + ".png: not a PNG image";
            return result;
        }
        result.asset = std::make_unique<Sprite>(name, pixels, name + ".png");
    }
    return result;  // neither file: not found
}

}  // namespace

void Sprite::RegisterLoader(AssetStore& store) {
    // The loader holds this pointer, so the store must outlive it. Root() is asked again at each
    // load.
    AssetStore* owner = &store;
    store.RegisterLoader<Sprite>(
        [owner](const std::string& name) { return LoadSprite(owner->Root() / "sprites", name); });
    // Downloaded content: a PNG file anywhere; the sprite keeps the file's full path.
    store.RegisterFileLoader<Sprite>(
        [](const std::filesystem::path& file, const std::string& name) {
            AssetLoadResult result;
            Vector2 pixels;
            if (!ReadPngSize(file, pixels))
                result.error = file.generic_string() + ": not a PNG image";
            else
                result.asset = std::make_unique<Sprite>(name, pixels, file.generic_string());
            return result;
        });
}

}  // namespace engine
