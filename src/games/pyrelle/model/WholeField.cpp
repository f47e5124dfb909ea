/*
 * Reads a signed decimal number with from_chars and accepts it only when nothing is left over.
 */
#include "games/pyrelle/model/WholeField.h"

#include <charconv>

namespace pyrelle::model {

std::int32_t wholeField(std::string_view field) {
    // from_chars takes a minus but no plus, so one plus is dropped first.
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // "12" gives 12; "12a", an empty field and a number too big for 32 bits give 0.
    return error == std::errc() && end == field.data() + field.size() ? value : 0;
}

} // namespace pyrelle::model
