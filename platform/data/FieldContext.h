#pragma once
// The contexts that field readers and writers work in. One set of visitors serves two sources:
//   Record  plain-record JSON (the serialiser): problems are warnings and the value is kept;
//           references and events are not read.
//   Scene   scene and prefab files: problems are collected as errors naming file, object and
//           field; references are file-local ids (or asset names).

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Methods.h"

namespace engine {

class Object;
class Component;

/// The JSON value type of the data layer (objects keep their key order).
using Json = nlohmann::ordered_json;

/// Where field data comes from or goes to.
enum class FieldMode : int {
    Record = 0,  ///< Plain JSON texts (JsonSerializer): events are left out.
    Scene = 1    ///< Scene and prefab files.
};

/// State and services of one read (populate) pass.
class FieldReadContext {
  public:
    /// A read from a record text or a scene file.
    explicit FieldReadContext(FieldMode mode) : mode_(mode) {}
    /// Read contexts of scene files and prefabs extend it.
    virtual ~FieldReadContext() = default;

    /// The source kind.
    FieldMode Mode() const { return mode_; }
    /// Reports a value that cannot be used; the field keeps its value.
    virtual void Problem(const std::string& message);
    /// Reports something suspicious that does not stop the read (unknown keys in scene files).
    virtual void Warning(const std::string& message);
    /// Number of problems reported so far.
    int Problems() const { return problems_; }

    /// Scene mode: the object or component with this file-local id, or null.
    virtual Object* ResolveId(std::int64_t id);
    /// Scene mode: the asset of this type and name, or null with error set.
    virtual Object* LoadAsset(std::type_index type, const std::string& name, std::string& error);
    /// Scene mode: the value of an enum name, when the enum's names are registered.
    virtual bool EnumValue(std::type_index type, const std::string& name, std::int64_t& value);
    /// Scene mode: the methods the component's registered type declares, or null.
    virtual const std::vector<MethodInfo>* MethodsOf(Component& component);

    /// The dotted path of the field being read ("items[2].count").
    const std::string& Path() const { return path_; }
    /// Appends ".name" (or "name" at the top) to the path; returns the length to restore.
    std::size_t PushField(std::string_view name);
    /// Appends "[index]" to the path; returns the length to restore.
    std::size_t PushIndex(std::size_t index);
    /// Restores the path to a length returned by PushField/PushIndex.
    void PopTo(std::size_t length) { path_.resize(length); }

  protected:
    int problems_ = 0;
    std::string path_;

  private:
    FieldMode mode_;
};

/// State and services of one write pass.
class FieldWriteContext {
  public:
    /// A write to a record text or a scene file.
    explicit FieldWriteContext(FieldMode mode) : mode_(mode) {}
    /// Write contexts of scene files extend it.
    virtual ~FieldWriteContext() = default;
    /// The target kind.
    FieldMode Mode() const { return mode_; }
    /// The JSON of a reference: records write {"instanceID": id} (0 for none).
    virtual Json WriteRef(const Object* target);

  private:
    FieldMode mode_;
};

/// The JSON type of a value for error texts ("string", "number", "object", ...).
std::string JsonKindName(const Json& value);
/// Converts a JSON value to a std::any of a simple type (bool, int, float, double, string).
bool JsonToAny(const Json& value, std::type_index type, std::any& out);
/// Readable name of a type held in a type_index ("AudioClip", no namespaces).
std::string ReadableTypeIndexName(std::type_index type);
/// A float as the double with the same shortest decimal text, so JSON shows "0.1", not
/// "0.10000000149011612", and reading it back gives the same float.
double FloatForJson(float value);

}  // namespace engine
