#pragma once

#include "platform/reflect/Value.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace platform::reflect {

// How a C++ member type takes and gives untyped values. fromValue changes the member only when
// the value fits, and may move out of the value. Numbers convert between the integer
// kinds by 32-bit wrap-around and widen to a real; a real never narrows to an integer, and no
// value changes kind between text, boolean, date and object.
template <typename M> struct FieldConversion;

template <> struct FieldConversion<std::optional<std::string>> {
    static Value toValue(const std::optional<std::string>& member) {
        return member ? Value(*member) : Value(std::monostate{});
    }
    static bool fromValue(Value&& value, std::optional<std::string>& member) {
        if (std::holds_alternative<std::monostate>(value)) {
            member.reset();
        } else if (auto text = std::get_if<std::string>(&value)) {
            member = std::move(*text);
        } else {
            return false;
        }
        return true;
    }
};

// A text list item, which is never none.
template <> struct FieldConversion<std::string> {
    static Value toValue(const std::string& member) { return member; }
    static bool fromValue(Value&& value, std::string& member) {
        if (std::holds_alternative<std::monostate>(value)) {
            member.clear();
        } else if (auto text = std::get_if<std::string>(&value)) {
            member = std::move(*text);
        } else {
            return false;
        }
        return true;
    }
};

template <typename Integer> struct IntegerConversion {
    static Value toValue(Integer member) { return member; }
    static bool fromValue(Value&& value, Integer& member) {
        if (std::holds_alternative<std::monostate>(value)) {
            member = 0;
        } else if (auto i = std::get_if<std::int32_t>(&value)) {
            member = static_cast<Integer>(*i);
        } else if (auto u = std::get_if<std::uint32_t>(&value)) {
            member = static_cast<Integer>(*u);
        } else {
            return false;
        }
        return true;
    }
};

template <> struct FieldConversion<std::int32_t> : IntegerConversion<std::int32_t> {};
template <> struct FieldConversion<std::uint32_t> : IntegerConversion<std::uint32_t> {};

template <> struct FieldConversion<double> {
    static Value toValue(double member) { return member; }
    static bool fromValue(Value&& value, double& member) {
        if (std::holds_alternative<std::monostate>(value)) {
            member = std::numeric_limits<double>::quiet_NaN();
        } else if (auto d = std::get_if<double>(&value)) {
            member = *d;
        } else if (auto i = std::get_if<std::int32_t>(&value)) {
            member = *i;
        } else if (auto u = std::get_if<std::uint32_t>(&value)) {
            member = *u;
        } else {
            return false;
        }
        return true;
    }
};

template <> struct FieldConversion<bool> {
    static Value toValue(bool member) { return member; }
    static bool fromValue(Value&& value, bool& member) {
        if (std::holds_alternative<std::monostate>(value)) {
            member = false;
        } else if (auto b = std::get_if<bool>(&value)) {
            member = *b;
        } else {
            return false;
        }
        return true;
    }
};

template <> struct FieldConversion<std::optional<DateTime>> {
    static Value toValue(const std::optional<DateTime>& member) {
        return member ? Value(*member) : Value(std::monostate{});
    }
    static bool fromValue(Value&& value, std::optional<DateTime>& member) {
        if (std::holds_alternative<std::monostate>(value)) {
            member.reset();
        } else if (auto time = std::get_if<DateTime>(&value)) {
            member = *time;
        } else {
            return false;
        }
        return true;
    }
};

// A record, an enumeration record or an untyped list item: any object of class T.
template <typename T> struct FieldConversion<std::shared_ptr<T>> {
    static Value toValue(const std::shared_ptr<T>& member) { return ObjectPtr(member); }
    static bool fromValue(Value&& value, std::shared_ptr<T>& member) {
        if (isNone(value)) {
            member.reset();
            return true;
        }
        auto object = std::get_if<ObjectPtr>(&value);
        if (!object) {
            return false;
        }
        auto typed = std::dynamic_pointer_cast<T>(*object);
        if (!typed) {
            return false;
        }
        member = std::move(typed);
        return true;
    }
};

} // namespace platform::reflect
