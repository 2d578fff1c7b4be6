/*
 * Stores colours and floats in two maps keyed by property name, beside a main texture with its
 * offset and scale. Reads of a missing name return a fallback and add nothing to the maps.
 * FromJson fills a fresh material key by key and hands it out only when each part it reads has
 * parsed, so a caller gets a complete material or null with an error text. CreateCopy is the route
 * to shared, run-time instances.
 */
#include "platform/media/Material.h"

#include "platform/media/detail/JsonRead.h"

namespace engine {

// Seeding both names means HasProperty finds them at once, and a JSON file without "colors" still
// gives a white material.
Material::Material(std::string name) : Asset(std::move(name)) {
    colors_[kMainColorProperty] = Color::White();
    colors_[kLegacyColorProperty] = Color::White();
}

std::shared_ptr<Material> Material::CreateCopy(const Material& source) {
    // make_shared lets weak_from_this find an owner, which IsRuntimeCopy and Renderer rely on.
    // Copying a copy adds the suffix again: "Wood (Instance)" becomes "Wood (Instance)
    // (Instance)".
    auto copy = std::make_shared<Material>(source.Name() + " (Instance)");
    copy->CopyPropertiesFrom(source);
    return copy;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Map assignment replaces the whole content, so properties that only this material had are
    // gone afterwards.
    colors_ = other.colors_;
    floats_ = other.floats_;
    mainTexture_ = other.mainTexture_;
    mainTextureOffset_ = other.mainTextureOffset_;
    mainTextureScale_ = other.mainTextureScale_;
}

void Material::SetColor(const Color& color) {
    colors_[kMainColorProperty] = color;
    colors_[kLegacyColorProperty] = color;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::Clear() : it->second;
}

void Material::SetColor(const std::string& property, const Color& color) {
    colors_[property] = color;
}

bool Material::HasProperty(const std::string& property) const {
    return colors_.count(property) > 0 || floats_.count(property) > 0;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& property, float value) {
    floats_[property] = value;
}

std::unique_ptr<Material> Material::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a material must be a JSON object";
        return nullptr;
    }
    auto material = std::make_unique<Material>();
    std::string name;
    if (!mediajson::ReadText(json, "name", name, error))
        return nullptr;
    material->SetName(name);
    if (auto it = json.find("colors"); it != json.end()) {
        if (!it->is_object()) {
            error = "\"colors\" must be an object";
            return nullptr;
        }
        // Each entry is stored under its own name only; a file giving just "_BaseColor" leaves
        // "_Color" at the constructor's white.
        for (auto& [property, value] : it->items()) {
            Color c = Color::White();
            if (!mediajson::ReadColorValue(value, c, error)) {
                // The right side is built before the assignment, so the reader's text survives
                // behind the property name.
                error = "colour \"" + property + "\": " + error;
                return nullptr;
            }
            material->colors_[property] = c;
        }
    }
    if (auto it = json.find("floats"); it != json.end()) {
        if (!it->is_object()) {
            error = "\"floats\" must be an object";
            return nullptr;
        }
        for (auto& [property, value] : it->items()) {
            if (!value.is_number()) {
                error = "float \"" + property + "\" must be a number";
                return nullptr;
            }
            material->floats_[property] = value.get<float>();
        }
    }
    if (!mediajson::ReadText(json, "mainTexture", material->mainTexture_, error))
        return nullptr;
    // Both vectors share one reading path through pointers to the members; an absent key keeps the
    // default, zero for the offset and one for the scale.
    for (auto [key, target] : {std::pair{"mainTextureOffset", &material->mainTextureOffset_},
                               std::pair{"mainTextureScale", &material->mainTextureScale_}}) {
        if (auto it = json.find(key); it != json.end()) {
            if (!mediajson::ReadVector2Value(*it, *target, error)) {
                error = std::string("\"") + key + "\": " + error;
                return nullptr;
            }
        }
    }
    return material;
}

}  // namespace engine
