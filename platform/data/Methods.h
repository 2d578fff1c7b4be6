#pragma once
// Methods callable by name. A component lists them once, beside its fields:
//     template <class V> void VisitMethods(V& v) { v("Play", &AudioSource::Play); }
// The registry turns each into a MethodInfo (name, parameter types, a type-erased call) that
// designer-bound events and CallByName use. Parameters are passed as std::any holding the
// decayed parameter type.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Component;

/// One method callable by name.
struct MethodInfo {
    std::string name;                     ///< The declared name ("Play").
    std::vector<std::type_index> params;  ///< Decayed parameter types, in order.
    std::function<void(Component&, std::any*)>
        call;  ///< Calls it; args holds params.size() values.
};

/// Visitor that collects the methods a component declares in VisitMethods.
struct MethodCollector {
    std::vector<MethodInfo>* out = nullptr;  ///< Receives the methods; must outlive the visit.

    /// Collects a method.
    template <class C, class R, class... P>
    void operator()(std::string_view name, R (C::*method)(P...)) {
        Add<C, P...>(name, [method](C& self, auto&&... a) { (self.*method)(a...); });
    }
    /// Collects a const method.
    template <class C, class R, class... P>
    void operator()(std::string_view name, R (C::*method)(P...) const) {
        Add<C, P...>(name, [method](C& self, auto&&... a) { (self.*method)(a...); });
    }

  private:
    template <class C, class... P, class F>
    void Add(std::string_view name, F fn) {
        MethodInfo info;
        info.name = std::string(name);
        info.params = {std::type_index(typeid(std::decay_t<P>))...};
        info.call = [fn](Component& c, std::any* args) {
            Call<C, P...>(fn, static_cast<C&>(c), args, std::index_sequence_for<P...>{});
        };
        out->push_back(std::move(info));
    }
    template <class C, class... P, class F, std::size_t... I>
    static void Call(const F& fn, C& self, std::any* args, std::index_sequence<I...>) {
        (void)args;
        fn(self, std::any_cast<std::decay_t<P>&>(args[I])...);
    }
};

}  // namespace engine
