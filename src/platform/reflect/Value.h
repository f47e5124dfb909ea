#pragma once

#include "platform/Object.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace platform::reflect {

// A point in time with millisecond precision, in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The kinds of plain value that a record field can hold; every other field holds an object (a
// record, an enumeration record, a list item).
enum class ValueKind { Text, Integer, UnsignedInteger, Real, Boolean, DateTime };

// One field's value seen untyped. std::monostate is "none": a text, date, record or list
// that holds nothing.
using Value =
    std::variant<std::monostate, std::string, std::int32_t, std::uint32_t, double, bool, DateTime, ObjectPtr>;

inline bool isNone(const Value& value) {
    return std::holds_alternative<std::monostate>(value) ||
           (std::holds_alternative<ObjectPtr>(value) && !std::get<ObjectPtr>(value));
}

// True for the number and boolean kinds, whose optional values carry a presence flag.
inline bool isNumberOrBoolean(const Value& value) {
    return std::holds_alternative<std::int32_t>(value) || std::holds_alternative<std::uint32_t>(value) ||
           std::holds_alternative<double>(value) || std::holds_alternative<bool>(value);
}

} // namespace platform::reflect
