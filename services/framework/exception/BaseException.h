#pragma once
// BaseException: the publisher framework's error type; it carries only its message text.

#include <stdexcept>
#include <string>

namespace Orvik::Exception {

/// An error of the publisher framework (an ad request that cannot run, for one).
class BaseException : public std::runtime_error {
  public:
    /// An error with this message text.
    explicit BaseException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Orvik::Exception
