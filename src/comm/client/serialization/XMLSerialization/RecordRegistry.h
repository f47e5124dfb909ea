#pragma once

#include "comm/client/serialization/XMLSerialization/RecordClass.h"
#include "platform/reflect/Record.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace client::serialization::xmlserialization {

// The classes of one record package (the protocol records, the localization records, the slot
// protocol records), by which the mapper turns schema entries into records and values. A class
// name is the package, a point and the type name; the value kinds are known by their own names
// in every registry. Filled once when made, read-only afterwards.
class RecordRegistry {
public:
    // The names by which a compiled schema names the value kinds of the built-in XSD types.
    static constexpr const char* TEXT = "text";
    static constexpr const char* INTEGER = "int";
    static constexpr const char* UNSIGNED_INTEGER = "uint";
    static constexpr const char* REAL = "real";
    static constexpr const char* BOOLEAN = "boolean";
    static constexpr const char* DATE_TIME = "dateTime";

    explicit RecordRegistry(std::string package);

    const std::string& package() const { return _package; }

    // Registers the record class T, which must be a Record, under package.typeName.
    template <typename T> void addRecord(const std::string& typeName) {
        static_assert(std::is_base_of_v<platform::reflect::Record, T>);
        add(RecordClass(qualify(typeName), RecordClass::Sort::Record, [] { return std::make_shared<T>(); }));
    }
    // Registers the enumeration record class T under package.typeName.
    template <typename T> void addEnumeration(const std::string& typeName) {
        static_assert(std::is_base_of_v<platform::reflect::EnumerationRecord, T>);
        add(RecordClass(qualify(typeName), RecordClass::Sort::Enumeration,
                        [] { return std::make_shared<T>(); }));
    }
    // Lets package.typeName stand for a value kind (the protocol's "long" is a 64-bit real).
    void addValueKind(const std::string& typeName, platform::reflect::ValueKind kind);

    // The class of that name: a value kind by its own name, or a class of the package by its
    // full name; null when the registry lacks it. Valid while the registry lives.
    const RecordClass* lookUp(std::string_view className) const;

    // The built-in value kind of that name, or null.
    static const RecordClass* valueKind(std::string_view name);

private:
    std::string qualify(const std::string& typeName) const { return _package + "." + typeName; }
    void add(RecordClass recordClass);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::string _package;
    std::unordered_map<std::string, RecordClass, NameHash, std::equal_to<>> _classes;
};

} // namespace client::serialization::xmlserialization
