#pragma once
// DataReadContext: the read context of designer data (scene files, prefabs, data assets). Every
// problem becomes an error line "<file>: <place>, field '<path>': <why>" (place names the object
// and component); warnings are kept apart. References by id go through an id table given by the
// loader; assets by name go to the AssetStore; enum names and methods come from the TypeRegistry.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/FieldContext.h"

namespace engine {

/// Read context for designer data files.
class DataReadContext : public FieldReadContext {
  public:
    /// file is the label used in messages (a path relative to the assets folder).
    explicit DataReadContext(std::string file)
        : FieldReadContext(FieldMode::Scene), file_(std::move(file)) {}

    /// Sets the place prefix for the next problems ("object 'Root/Door', component Door").
    void SetPlace(std::string place) { place_ = std::move(place); }
    /// Sets the table that resolves file-local ids (null: ids are not allowed here).
    void SetIds(std::function<Object*(std::int64_t)> ids) { ids_ = std::move(ids); }
    /// Records an error that is not about one field ("<file>: <place>: <why>").
    void Error(const std::string& message);
    /// Records a warning that is not about one field.
    void Warn(const std::string& message);

    void Problem(const std::string& message) override;
    void Warning(const std::string& message) override;
    Object* ResolveId(std::int64_t id) override;
    Object* LoadAsset(std::type_index type, const std::string& name, std::string& error) override;
    bool EnumValue(std::type_index type, const std::string& name, std::int64_t& value) override;
    const std::vector<MethodInfo>* MethodsOf(Component& component) override;

    /// Every error so far, in order.
    const std::vector<std::string>& Errors() const { return errors_; }
    /// Every warning so far, in order.
    const std::vector<std::string>& Warnings() const { return warnings_; }
    /// The file label.
    const std::string& File() const { return file_; }

  private:
    std::string Prefix() const;
    std::string file_;
    std::string place_;
    std::function<Object*(std::int64_t)> ids_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace engine
