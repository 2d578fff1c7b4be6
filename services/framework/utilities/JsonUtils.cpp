/*
 * Does the file half of JSON persistence, the part that does not depend on the object's type, for
 * the load and save templates in the header. ReadObject resolves the name, then requires that the
 * file exists, can be read, parses and holds an object; WriteText resolves the name the same way
 * and writes the finished text. Failures go to the log, and no state is kept between calls.
 */
#include "services/framework/utilities/JsonUtils.h"

#include "platform/core/Core.h"

namespace Orvik::Utilities {

namespace {
std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}
}  // namespace

bool JsonUtils::ReadObject(const std::string& fileName, engine::Json& out) {
    const std::filesystem::path path = engine::Files::Resolve(fileName);
    engine::Debug::Log("LoadFromPersistentData: Load file " + Quoted(path));
    if (!engine::Files::Exists(path)) {
        engine::Debug::Log("LoadFromPersistentData: File not found ");
        return false;
    }
    engine::FileResult file = engine::Files::ReadAllText(path);
    if (!file) {
        engine::Debug::LogError("LoadFromPersistentData: Could not read " + Quoted(path) + ": " +
                                file.error + "; values kept");
        return false;
    }
    engine::Debug::Log("LoadFromPersistentData: File content: " + file.text);
    engine::JsonParseResult parsed = engine::ParseJson(file.text);
    if (!parsed.ok) {
        engine::Debug::LogError("LoadFromPersistentData: Invalid JSON in " + Quoted(path) + ": " +
                                parsed.error + "; values kept");
        return false;
    }
    // Valid JSON is not enough: a file holding [1, 2] parses but has no keys to match against
    // fields.
    if (!parsed.value.is_object()) {
        engine::Debug::LogError("LoadFromPersistentData: Invalid JSON in " + Quoted(path) +
                                ": expected an object, found " +
                                engine::JsonKindName(parsed.value) + "; values kept");
        return false;
    }
    // out is assigned only after every check has passed, so the caller resets nested records only
    // when there is an object to apply.
    out = std::move(parsed.value);
    return true;
}

void JsonUtils::WriteText(const std::string& fileName, const std::string& text) {
    const std::filesystem::path path = engine::Files::Resolve(fileName);
    engine::Debug::Log("SaveToPersistentData: Save to file " + Quoted(path));
    engine::Debug::Log("SaveToPersistentData: File content: " + text);
    engine::FileResult written = engine::Files::WriteAllText(path, text);
    // The caller gets no result; the log is the only sign of a failed save.
    if (!written) {
        engine::Debug::LogError("SaveToPersistentData: Could not write " + Quoted(path) + ": " +
                                written.error);
    }
}

}  // namespace Orvik::Utilities
