#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client::serialization::xmlserialization {
class RecordClass;
}
namespace platform::reflect {
class Field;
class Record;
} // namespace platform::reflect

namespace client::interfaces::serialization {

// One entry of a compiled schema: an attribute or child element of a type, or a type
// definition. Entries belong to their schema; the pointers they give stay valid while it lives.
class IXSDElement {
public:
    virtual ~IXSDElement() = default;

    // The first child entry of that name, attribute entries included, or null.
    virtual const IXSDElement* getChildByName(std::string_view name) const = 0;
    // The value kind's name, or the record package, a point and the type name; none for a
    // container without a class.
    virtual const std::optional<std::string>& ClassRef() const = 0;
    // "unbounded" is 2147483647; absent, unreadable or 0 is 1.
    virtual std::int32_t MaxOccurs() const = 0;
    virtual std::int32_t MinOccurs() const = 0;
    // The XML name of the attribute or element; of a definition, the type's name.
    virtual const std::string& Name() const = 0;
    virtual const IXSDElement* FirstChild() const = 0;
    // The entry's type is a named simple type, read as an enumeration record.
    virtual bool IsEnum() const = 0;
    virtual bool IsAttribute() const = 0;
    // An attribute of a built-in, inline or missing type whose "use" is not "optional".
    virtual bool IsRequired() const = 0;
    // The attributes and child elements of the entry's type in schema order, shared by every
    // entry of the same type.
    virtual const std::vector<const IXSDElement*>& Children() const = 0;
    // The attribute entries of the entry's type and of its bases, in the order readers and
    // writers take them: the type's own in schema order, then its base's, and so on.
    virtual const std::vector<const IXSDElement*>& Attributes() const = 0;
    // True when no two of Attributes() share a name, so that a reader may stop at the first
    // entry that an attribute's name matches.
    virtual bool AttributeNamesUnique() const = 0;
    // The class that ClassRef names in the schema's record registry; null when the registry
    // lacks it. The first miss of a class name in a schema warns "Could not find class: " with
    // the name; every look-up is remembered, so later calls neither search nor warn.
    virtual const client::serialization::xmlserialization::RecordClass* createClassRef() const = 0;
    // True once a look-up of this entry's class has failed.
    virtual bool classLookUpFailed() const = 0;
    // The base type's name as the extension gives it; none without a base.
    virtual const std::optional<std::string>& Extends() const = 0;

    // The field of the record that this entry's name names, or null when it has none.
    virtual const platform::reflect::Field* fieldOf(const platform::reflect::Record& record) const = 0;

    // A short text naming the entry, for log lines.
    virtual std::string toString() const = 0;
};

} // namespace client::interfaces::serialization
