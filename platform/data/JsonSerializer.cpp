#include "platform/data/JsonSerializer.h"

namespace engine {

namespace {
// nlohmann prefixes messages with "[json.exception.parse_error.101] "; callers show the rest.
std::string CleanMessage(const std::string& what) {
    if (!what.empty() && what[0] == '[') {
        auto close = what.find("] ");
        if (close != std::string::npos)
            return what.substr(close + 2);
    }
    return what;
}
}  // namespace

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    try {
        result.value = Json::parse(text.begin(), text.end());
        result.ok = true;
    } catch (const Json::exception& e) {
        result.value = nullptr;
        result.error = CleanMessage(e.what());
    }
    return result;
}

std::string DumpJson(const Json& value, bool indented) {
    return value.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
