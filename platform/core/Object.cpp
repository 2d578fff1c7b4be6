#include "platform/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "platform/core/ComponentType.h"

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

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    // Drop template arguments, then namespaces: "engine::Foo<int>" -> "Foo".
    if (auto angle = name.find('<'); angle != std::string::npos)
        name.erase(angle);
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name.erase(0, colon + 2);
    return name;
}

}  // namespace engine
