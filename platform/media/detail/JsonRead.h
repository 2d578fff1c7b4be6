#pragma once
// Small checked readers for the media assets' JSON: each returns false and fills error with the
// key's path when the value has the wrong shape, and leaves the target untouched.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"

namespace engine::mediajson {

/// Reads json[key] into out when present; false (with error) when present but not a number.
bool ReadNumber(const nlohmann::json& json, const char* key, float& out, std::string& error);
/// Reads json[key] into out when present; false (with error) when present but not an integer.
bool ReadInt(const nlohmann::json& json, const char* key, int& out, std::string& error);
/// Reads json[key] into out when present; false (with error) when present but not a bool.
bool ReadBool(const nlohmann::json& json, const char* key, bool& out, std::string& error);
/// Reads json[key] into out when present; false (with error) when present but not text.
bool ReadText(const nlohmann::json& json, const char* key, std::string& out, std::string& error);
/// Reads a colour: {"r","g","b","a"} (missing channels keep their value) or "#RRGGBB[AA]".
bool ReadColorValue(const nlohmann::json& value, Color& out, std::string& error);
/// Reads a vector {"x","y"} (missing components keep their value).
bool ReadVector2Value(const nlohmann::json& value, Vector2& out, std::string& error);

}  // namespace engine::mediajson
