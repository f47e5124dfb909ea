#pragma once

#include <cstdint>
#include <string_view>

namespace pyrelle::model {

// The whole number that the field holds entirely (a sign allowed); 0 for any other text.
std::int32_t wholeField(std::string_view field);

} // namespace pyrelle::model
