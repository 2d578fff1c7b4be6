#pragma once
// CallByName: calls a method by name on every component of one object that declares it in
// VisitMethods (components of unregistered types are skipped). Disabled components receive it
// too; an inactive object receives nothing. Each call is guarded: an exception is logged and the
// next component still gets the message.
//
// With an argument, each component calls the first overload of that name whose parameter has
// exactly the argument's type, else the first one the argument converts to:
//   const char*, char*, std::string_view  ->  std::string
//   int                                   ->  float, double
//   float                                 ->  double
//   double                                ->  float
// Nothing else converts. A component that declares the method but has no overload the argument
// fits is skipped with the error "CallByName <method> on '<object>': no overload of <Type> takes
// <argument type>" (and the message counts as having a receiver for the no-receiver error).

#include <any>
#include <string_view>

namespace engine {

class SceneObject;

/// Whether a message without any receiver is an error.
enum class CallByNameOptions : int {
    RequireReceiver = 0,     ///< No receiver is an error.
    DontRequireReceiver = 1  ///< No receiver is fine.
};

/// Calls the parameterless method `method` on every component of object; returns how many
/// received it. With RequireReceiver, none logs "CallByName <method> has no receiver!".
int CallByName(SceneObject& object, std::string_view method,
               CallByNameOptions options = CallByNameOptions::RequireReceiver);

/// The same with one argument: calls methods whose single parameter has the argument's type.
int CallByName(SceneObject& object, std::string_view method, const std::any& argument,
               CallByNameOptions options = CallByNameOptions::RequireReceiver);

}  // namespace engine
