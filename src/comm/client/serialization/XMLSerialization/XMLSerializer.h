#pragma once

#include "comm/client/interfaces/serialization/IXSDShema.h"
#include "platform/reflect/Record.h"
#include "platform/xml/Node.h"

#include <memory>
#include <optional>
#include <string>

namespace client::serialization::xmlserialization {

// Writes one typed record as XML by a compiled schema, for one call: attributes of the type
// and then of its bases in schema order, then the child elements in schema order. Optional
// numbers and booleans are written only while their presence flag is set, other optional
// values only when set; a required value that is none is written "null".
class XMLSerializer {
public:
    using IXSDShema = client::interfaces::serialization::IXSDShema;
    using IXSDElement = client::interfaces::serialization::IXSDElement;

    explicit XMLSerializer(std::shared_ptr<const IXSDShema> shema);

    // The XML text of the record, with the XML declaration in front. Throws MappingError when
    // the record cannot be written.
    std::string serializeToText(const platform::reflect::Record& record);
    // The same text parsed into an element; nullopt when the record cannot be written.
    std::optional<platform::xml::Node> serialize(const platform::reflect::Record& record);

private:
    void writeValue(const platform::reflect::Value& value, const IXSDElement& entry, std::string& out) const;
    // Writes the record, or for none the value's text, as the entry's element.
    void writeElement(const platform::reflect::Record* record, const platform::reflect::Value& value,
                      const IXSDElement& entry, std::string& out) const;
    void writeAttributes(const platform::reflect::Record& record, const IXSDElement& entry,
                         std::string& out) const;
    void writeChildren(const platform::reflect::Record& record, const IXSDElement& entry,
                       std::string& out) const;

    std::shared_ptr<const IXSDShema> _shema;
    std::string _prefix;
};

} // namespace client::serialization::xmlserialization
