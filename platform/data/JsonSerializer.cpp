#include "platform/data/JsonSerializer.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// The byte offset where the text first opens more than kMaxJsonDepth arrays and objects, or npos.
// Brackets inside strings do not count; the text need not be valid JSON (the parser judges that).
std::size_t FirstTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string TooDeepMessage() {
    return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    if (std::size_t at = FirstTooDeep(text); at != std::string_view::npos) {
        result.error = TooDeepMessage() + " at byte " + std::to_string(at + 1);
        return result;
    }
    try {
        result.value = Json::parse(text.begin(), text.end());
        result.ok = true;
    } catch (const Json::exception& e) {
        result.value = nullptr;
        result.error = CleanMessage(e.what());
    }
    return result;
}

int JsonDepth(const Json& value) {
    // Depth-first over an explicit stack: the value itself may be deeper than the call stack.
    std::vector<std::pair<const Json*, int>> open{{&value, 0}};
    int deepest = 0;
    while (!open.empty()) {
        auto [v, depth] = open.back();
        open.pop_back();
        if (!v->is_structured())
            continue;
        deepest = std::max(deepest, depth + 1);
        for (const Json& child : *v)
            open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

std::string DumpJson(const Json& value, bool indented) {
    std::string out;
    JsonTextWriter writer(out, indented);
    writer.Value(value);
    return writer.Failed() ? JsonTooDeepText() : out;
}

}  // namespace engine
