#pragma once

#include <initializer_list>
#include <string>

namespace engine::detail {

/// Formats values as "(a, b, ...)" with a fixed number of decimals; shared by the math ToString()s.
std::string FormatComponents(std::initializer_list<float> values, int decimals = 2);

}  // namespace engine::detail
