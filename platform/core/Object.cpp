/*
 * Gives each object an id and a life token when it is built, and turns compiler type names into
 * short readable ones. Handles share the token, so clearing its target in the destructor makes
 * them all read none.
 */
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "platform/core/ComponentType.h"
#include "platform/core/detail/TypeNames.h"

namespace engine {

namespace {
std::atomic<ObjectId> nextId{1};
}

Object::Object(std::string name) : name_(std::move(name)), token_(std::make_shared<LifeToken>()) {
    token_->target = this;
    token_->id = nextId++;
}

Object::~Object() {
    token_->target = nullptr;
}

std::string Object::TypeName() const {
    return ReadableTypeName(typeid(*this));
}

std::string detail::ReadableMangledName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // Drop template arguments, then namespaces: "engine::Foo<int>" -> "Foo".
    if (auto angle = name.find('<'); angle != std::string::npos)
        name.erase(angle);
    // Must follow the cut at '<', or a "::" inside the template arguments would be found last:
    // "engine::Foo<a::B>" would end as "B>".
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name.erase(0, colon + 2);
    return name;
}

std::string ReadableTypeName(const std::type_info& type) {
    return detail::ReadableMangledName(type.name());
}

}  // namespace engine
