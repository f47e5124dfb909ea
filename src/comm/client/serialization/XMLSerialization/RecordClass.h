#pragma once

#include "platform/Object.h"
#include "platform/reflect/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace client::serialization::xmlserialization {

// One class that a schema entry can name: a plain value kind, a record class or an
// enumeration record class.
class RecordClass {
public:
    enum class Sort { Value, Record, Enumeration };
    using Factory = std::function<platform::ObjectPtr()>;

    // A value kind.
    RecordClass(std::string name, platform::reflect::ValueKind kind);
    // A record or enumeration record class made by factory.
    RecordClass(std::string name, Sort sort, Factory factory);

    const std::string& name() const { return _name; }
    Sort sort() const { return _sort; }
    bool isValue() const { return _sort == Sort::Value; }
    bool isEnumeration() const { return _sort == Sort::Enumeration; }
    bool isRecord() const { return _sort == Sort::Record; }
    // The kind of a value class.
    platform::reflect::ValueKind kind() const { return _kind; }
    bool isBoolean() const { return isValue() && _kind == platform::reflect::ValueKind::Boolean; }

    // A new empty record or enumeration record, or the empty value of the kind ("", 0, false,
    // no date).
    platform::reflect::Value createEmpty() const;
    // The value that a text stands for: a kind's value by the text rules, or a new enumeration
    // record holding the text. nullopt for a record class, which no text stands for.
    std::optional<platform::reflect::Value> fromText(std::string_view text) const;

private:
    std::string _name;
    Sort _sort;
    platform::reflect::ValueKind _kind = platform::reflect::ValueKind::Text;
    Factory _factory;
};

} // namespace client::serialization::xmlserialization
