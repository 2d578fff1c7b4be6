/*
 * Reads typed values out of JSON under one contract. A missing key counts as success and leaves
 * the output at the caller's default, while a value of the wrong type returns false with a message
 * and leaves the output unchanged. The colour and vector readers build on the number reader and
 * keep the same contract for the value as a whole.
 */
#include "platform/media/detail/JsonRead.h"

namespace engine::mediajson {

namespace {
// Returns false in every case, so a reader can set the message and fail in one statement.
bool Fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}
}  // namespace

bool ReadNumber(const nlohmann::json& json, const char* key, float& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end())
        return true;
    if (!it->is_number())
        return Fail(error, std::string("\"") + key + "\" must be a number");
    out = it->get<float>();
    return true;
}

bool ReadInt(const nlohmann::json& json, const char* key, int& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end())
        return true;
    // A number written as 3.0 is stored as floating point and refused here, though ReadNumber
    // takes both kinds.
    if (!it->is_number_integer())
        return Fail(error, std::string("\"") + key + "\" must be an integer");
    out = it->get<int>();
    return true;
}

bool ReadBool(const nlohmann::json& json, const char* key, bool& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end())
        return true;
    if (!it->is_boolean())
        return Fail(error, std::string("\"") + key + "\" must be true or false");
    out = it->get<bool>();
    return true;
}

bool ReadText(const nlohmann::json& json, const char* key, std::string& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end())
        return true;
    if (!it->is_string())
        return Fail(error, std::string("\"") + key + "\" must be text");
    out = it->get<std::string>();
    return true;
}

bool ReadColorValue(const nlohmann::json& value, Color& out, std::string& error) {
    if (value.is_string()) {
        auto parsed = Color::FromHex(value.get<std::string>());
        if (!parsed)
            return Fail(error, "bad colour text \"" + value.get<std::string>() + "\"");
        out = *parsed;
        return true;
    }
    if (!value.is_object())
        return Fail(error, "a colour must be an object or \"#RRGGBB\" text");
    // Working on a copy that starts from the current colour lets absent channels keep their
    // values, and a bad "b" after a good "r" leaves the caller's colour untouched.
    Color c = out;
    if (!ReadNumber(value, "r", c.r, error) || !ReadNumber(value, "g", c.g, error) ||
        !ReadNumber(value, "b", c.b, error) || !ReadNumber(value, "a", c.a, error))
        return false;
    out = c;
    return true;
}

bool ReadVector2Value(const nlohmann::json& value, Vector2& out, std::string& error) {
    if (!value.is_object())
        return Fail(error, "a vector must be an object with \"x\" and \"y\"");
    // Same approach as for colours: {"x": 3} read over (1, 2) gives (3, 2).
    Vector2 v = out;
    if (!ReadNumber(value, "x", v.x, error) || !ReadNumber(value, "y", v.y, error))
        return false;
    out = v;
    return true;
}

}  // namespace engine::mediajson
