#pragma once

#include "client/interfaces/serialization/IXSDShema.h"
#include "client/serialization/XMLSerialization/ValueText.h"
#include "platform/reflect/FieldConversion.h"
#include "platform/xml/Node.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client::serialization::xmlserialization {

// The pieces of the direct readers that recordgen.py writes per record description: readers
// that fill the typed members of a record from its element without the schema's entries, for
// documents of the usual shape. They give the records the schema-driven reader gives, and are
// used only after matchesShape has found the compiled schema to be the one they were made from.
// Where a document holds anything out of the ordinary (a namespace, text in a record element, an
// undeclared child), a direct reader answers false and the caller reads it with the schema, which
// also logs what it finds.
namespace direct {

// One attribute or child element as the description declares it.
struct ShapeEntry {
    std::string_view name;
    std::string_view classRef;
    bool list; // a repeated child element
    bool attribute;
};

// What the description declares for one record type.
struct TypeShape {
    std::string_view type;
    std::string_view classRef;
    std::vector<ShapeEntry> attributes;
    std::vector<ShapeEntry> children;
};

// Whether the compiled schema reads every record type as the description declares it: the
// entry each type's name finds, and every entry below it, have exactly the type's attributes
// and children, in this order, each of its class, with every class known to the registry.
bool matchesShapes(const client::interfaces::serialization::IXSDShema& shema,
                   const std::vector<TypeShape>& shapes);

// The member set from a text as the schema-driven reader converts it; false where that reader
// would fail. The usual pairs of kind and member skip the untyped value.
template <typename M> bool readValue(platform::reflect::ValueKind kind, std::string_view text, M& member) {
    return platform::reflect::FieldConversion<M>::fromValue(ValueText::read(kind, text), member);
}

template <>
inline bool readValue(platform::reflect::ValueKind kind, std::string_view text, std::string& member) {
    if (kind != platform::reflect::ValueKind::Text) {
        return platform::reflect::FieldConversion<std::string>::fromValue(ValueText::read(kind, text),
                                                                          member);
    }
    member.assign(text);
    return true;
}

template <>
inline bool readValue(platform::reflect::ValueKind kind, std::string_view text, std::int32_t& member) {
    if (kind != platform::reflect::ValueKind::Integer) {
        return platform::reflect::FieldConversion<std::int32_t>::fromValue(ValueText::read(kind, text),
                                                                           member);
    }
    member = ValueText::readInteger(text);
    return true;
}

template <> inline bool readValue(platform::reflect::ValueKind kind, std::string_view text, double& member) {
    if (kind != platform::reflect::ValueKind::Real) {
        return platform::reflect::FieldConversion<double>::fromValue(ValueText::read(kind, text), member);
    }
    member = ValueText::readReal(text);
    return true;
}

template <> inline bool readValue(platform::reflect::ValueKind kind, std::string_view text, bool& member) {
    if (kind != platform::reflect::ValueKind::Boolean) {
        return platform::reflect::FieldConversion<bool>::fromValue(ValueText::read(kind, text), member);
    }
    member = ValueText::readBoolean(text);
    return true;
}

template <typename Item>
bool appendValue(platform::reflect::ValueKind kind, std::string_view text,
                 std::optional<std::vector<Item>>& list) {
    Item item{};
    if (!readValue(kind, text, item)) {
        return false;
    }
    if (!list) {
        list.emplace();
    }
    list->push_back(std::move(item));
    return true;
}

// The text a value element stands for: its first child's text, "" without children; nullopt
// for an element whose first child is an element, which the schema-driven reader reports.
inline std::optional<std::string_view> valueElementText(platform::xml::NodeView element) {
    const platform::xml::NodeView child = element.firstChild();
    if (!child) {
        return std::string_view{};
    }
    if (!child.isText()) {
        return std::nullopt;
    }
    return child.text();
}

template <typename Item>
void appendRecord(std::shared_ptr<Item> item, std::optional<std::vector<std::shared_ptr<Item>>>& list) {
    if (!list) {
        list.emplace();
    }
    list->push_back(std::move(item));
}

} // namespace direct
} // namespace client::serialization::xmlserialization
