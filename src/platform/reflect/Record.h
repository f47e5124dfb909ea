#pragma once

#include "platform/Object.h"
#include "platform/reflect/FieldTable.h"
#include "platform/reflect/Value.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::reflect {

// A plain data record whose fields can be listed, told, read and written by name. A record
// class declares its fields as public members and answers its class's field table.
class Record : public Object {
public:
    virtual const FieldTable& fields() const = 0;

    bool hasField(std::string_view name) const { return fields().has(name); }
    // The named single field's value; nullopt when the record has no field of that name.
    std::optional<Value> get(std::string_view name) const;
    // False when the record has no field of that name or it cannot hold the value.
    bool set(std::string_view name, Value value);
};

// A record that holds one current value out of a set of named constants, and whose text form
// is that value. Nothing checks the value against the constants.
class EnumerationRecord : public Object {
public:
    // The text form; nullopt while the record holds no value.
    virtual std::optional<std::string> toText() const = 0;
    virtual void setFromText(const std::string& text) = 0;
};

// An enumeration record whose current value is a text.
class TextEnumerationRecord : public EnumerationRecord {
public:
    std::optional<std::string> CurrentType;

    std::optional<std::string> toText() const override { return CurrentType; }
    void setFromText(const std::string& text) override { CurrentType = text; }
};

// An enumeration record whose current value is a whole number, written in decimal.
class IntegerEnumerationRecord : public EnumerationRecord {
public:
    std::optional<std::int32_t> CurrentType;

    std::optional<std::string> toText() const override;
    void setFromText(const std::string& text) override;
};

} // namespace platform::reflect
