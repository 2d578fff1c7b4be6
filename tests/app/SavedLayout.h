#pragma once
// The home building's layout as a run left it in the saved record.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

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
