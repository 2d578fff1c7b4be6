#pragma once
// StateBehaviour: game code attached to animator states. A controller file names the
// behaviour's registered type and its designer fields; every animator bound to the controller
// makes its own instance per state (so run-time fields are per animator).
//
// Calls, all through the engine's guarded boundary (a throwing behaviour is logged, the animator
// goes on), inside Animator::Advance:
//   OnStateBegin   when the state starts (for a cross-fade: when the fade starts)
//   OnStateFrame  once per update while the state plays, except in the update that entered it;
//                  during a cross-fade both states get it (source first)
//   OnStateEnd    when the state ends (for a cross-fade: when the fade ends)
//
// Registration is explicit and happens before controllers are loaded:
//   StateBehaviour::Register<CharacterStateEnter>("CharacterStateEnter");
// A type with a VisitFields member gets its fields from the controller file's "fields" object,
// read with the data layer's designer-data rules (enum names, asset names, lists replaced whole);
// a bad value is logged as a warning and the field keeps its default.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/data/JsonFields.h"
#include "platform/data/detail/DataReadContext.h"
#include "platform/media/AnimatorStateInfo.h"

namespace engine {

class Animator;

/// Base of behaviours attached to animator states.
class StateBehaviour : public Object {
  public:
    /// A behaviour; the animator makes one per state and binding.
    StateBehaviour() = default;

    /// The state started on this layer.
    virtual void OnStateBegin(Animator& animator, const AnimatorStateInfo& stateInfo,
                              int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    /// The state played on during this update.
    virtual void OnStateFrame(Animator& animator, const AnimatorStateInfo& stateInfo,
                              int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    /// The state ended on this layer.
    virtual void OnStateEnd(Animator& animator, const AnimatorStateInfo& stateInfo,
                            int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }

    /// Makes a default-constructible T creatable by typeName from controller files. Registering
    /// a name again for the same type does nothing; for another type it is refused with an error.
    template <class T>
    static void Register(const std::string& typeName) {
        static_assert(std::is_base_of_v<StateBehaviour, T>);
        static_assert(std::is_default_constructible_v<T>);
        RegisterFactory(
            typeName, typeid(T),
            [](const Json& fields, DataReadContext& context) -> std::unique_ptr<StateBehaviour> {
                auto behaviour = std::make_unique<T>();
                if constexpr (HasVisitFields<T>)
                    ReadRecord(fields, *behaviour, context);
                return behaviour;
            });
    }
    /// True when typeName was registered.
    static bool IsRegistered(const std::string& typeName);
    /// A new instance of the registered type with its fields read from fields; null (and an
    /// error line) for an unknown type. source names the controller in warnings.
    static std::unique_ptr<StateBehaviour> Create(const std::string& typeName, const Json& fields,
                                                  const std::string& source);

  private:
    using Factory = std::function<std::unique_ptr<StateBehaviour>(const Json&, DataReadContext&)>;
    static void RegisterFactory(const std::string& typeName, std::type_index type, Factory factory);
};

}  // namespace engine
