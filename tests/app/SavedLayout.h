#pragma once
// The saved record a run left in its data folder, and the parts of it the end-to-end tests read:
// the home building's layout and a character's clothing.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

/// Reads the record UserData.json of folder into saved; a missing record or one that is not JSON
/// fails the test (call it under ASSERT_NO_FATAL_FAILURE).
inline void ReadSavedRecord(const std::filesystem::path& folder, nlohmann::json& saved) {
    std::ifstream file(folder / "UserData.json");
    ASSERT_TRUE(file) << "no saved record";
    saved = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
}

/// The saved layout of "MapHome" in the record UserData.json of folder, or null.
inline nlohmann::json SavedHomeLayout(const std::filesystem::path& folder) {
    std::ifstream file(folder / "UserData.json");
    if (!file)
        return nullptr;
    const nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
    if (saved.is_discarded() || !saved.contains("mapData"))
        return nullptr;
    for (const auto& entry : saved["mapData"]["dicts"])
        if (entry["Key"] == "MapHome")
            return entry["Value"];
    return nullptr;
}

/// "Slot:id" of a saved character's clothing map, by slot (saved by name or by number).
inline std::map<std::string, int> SavedClothingOf(const nlohmann::json& record) {
    std::map<std::string, int> out;
    for (const auto& entry : record["clothingDict"]["dicts"])
        out[entry["Key"].is_string() ? entry["Key"].get<std::string>()
                                     : std::to_string(entry["Key"].get<int>())] =
            entry["Value"].get<int>();
    return out;
}
