#pragma once
// The callback boundary: every call from the engine into game code goes through CallGuarded, so a
// fault in designer data stays one failed callback that is logged with the component's type and
// object name, and the frame goes on.

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"

namespace engine {

/// Describes an object for log lines: "Type on 'object name'" for components, else "Type 'name'".
std::string DescribeForLog(const Object* context);

/// Runs fn; an exception is logged as "<callback> of <context>: <what>" and swallowed.
/// Returns false when fn threw.
template <class F>
bool CallGuarded(const Object* context, const char* callback, F&& fn) noexcept {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        try {
            Debug::LogException(std::current_exception(), callback, DescribeForLog(context));
        } catch (...) {
        }
        return false;
    }
}

}  // namespace engine
