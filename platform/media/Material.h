#pragma once
// Material: a named set of shader properties the front end draws with: colours by property name
// ("_BaseColor", "_Color", ...), floats by name, a main texture (by name) with its offset and
// scale.
//
// Materials from the asset store are shared by every renderer that uses them. Renderers hand out
// per-renderer copies (Renderer::GetMaterial); copies made at run time are owned by shared
// pointers (see CreateCopy) so that a copy lives while a renderer or a caller keeps it.

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/data/Asset.h"

namespace engine {

/// A material asset.
class Material : public Asset, public std::enable_shared_from_this<Material> {
  public:
    /// The colour property the main colour reads and writes.
    static constexpr const char* kMainColorProperty = "_BaseColor";
    /// The legacy name of the main colour; kept equal to "_BaseColor" by SetColor.
    static constexpr const char* kLegacyColorProperty = "_Color";

    /// A white material with the given name.
    explicit Material(std::string name = "");

    /// A run-time copy of source named "<source name> (Instance)", owned by the returned pointer.
    static std::shared_ptr<Material> CreateCopy(const Material& source);
    /// Reads {"name", "colors": {"_BaseColor": {"r","g","b","a"} | "#RRGGBB[AA]"}, "floats": {...},
    /// "mainTexture", "mainTextureOffset": {"x","y"}, "mainTextureScale": {"x","y"}}; null and
    /// error text on a malformed value.
    static std::unique_ptr<Material> FromJson(const nlohmann::json& json, std::string& error);

    /// The main colour ("_BaseColor"; white when never set).
    Color GetColor() const { return GetColor(kMainColorProperty); }
    /// Sets the main colour: both "_BaseColor" and "_Color".
    void SetColor(const Color& color);
    /// A colour property; clear (0, 0, 0, 0) when the material has no such property.
    Color GetColor(const std::string& property) const;
    /// Sets a colour property (adding it when absent); "_Color" and "_BaseColor" stay separate.
    void SetColor(const std::string& property, const Color& color);
    /// True when a colour or float property of this name exists.
    bool HasProperty(const std::string& property) const;
    /// Every colour property, by name.
    const std::map<std::string, Color>& Colors() const { return colors_; }

    /// A float property; 0 when absent.
    float GetFloat(const std::string& property) const;
    /// Sets a float property (adding it when absent).
    void SetFloat(const std::string& property, float value);
    /// Every float property, by name.
    const std::map<std::string, float>& Floats() const { return floats_; }

    /// Name of the main texture ("" for none).
    const std::string& MainTexture() const { return mainTexture_; }
    /// Sets the main texture by name.
    void SetMainTexture(std::string texture) { mainTexture_ = std::move(texture); }
    /// Offset of the main texture in UV units (default zero); sprite sheets step through it.
    const Vector2& MainTextureOffset() const { return mainTextureOffset_; }
    /// Sets the offset of the main texture in UV units.
    void SetMainTextureOffset(const Vector2& offset) { mainTextureOffset_ = offset; }
    /// Scale (tiling) of the main texture (default one).
    const Vector2& MainTextureScale() const { return mainTextureScale_; }
    /// Sets the scale of the main texture.
    void SetMainTextureScale(const Vector2& scale) { mainTextureScale_ = scale; }

    /// True for copies made at run time (CreateCopy), false for store assets.
    bool IsRuntimeCopy() const { return !weak_from_this().expired(); }
    /// Copies every property (not the name) from another material.
    void CopyPropertiesFrom(const Material& other);

  private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::string mainTexture_;
    Vector2 mainTextureOffset_ = Vector2::Zero();
    Vector2 mainTextureScale_ = Vector2::One();
};

}  // namespace engine
