#pragma once

#include "comm/client/interfaces/serialization/IXSDShema.h"
#include "platform/reflect/Record.h"
#include "platform/xml/Node.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client::serialization::xmlserialization {

// Reads one XML element into a typed record by a compiled schema, for one call. A child that
// the schema does not declare is dropped with its parent element; a child whose class the
// registry lacks is skipped; an element that cannot be read at all (an attribute of an unknown
// class, text in a record element, a field the record lacks) gives none for the whole read.
class XMLDeserializer {
public:
    using IXSDShema = client::interfaces::serialization::IXSDShema;
    using IXSDElement = client::interfaces::serialization::IXSDElement;

    explicit XMLDeserializer(std::shared_ptr<const IXSDShema> shema);

    // The record, enumeration record or value that the element maps to; none when it cannot.
    platform::reflect::Value deserialize(const platform::xml::Node& element);
    // Whether a read writes lines for what it reads (at INFO and below), not only for what it
    // cannot read.
    static bool logsEachRead();

private:
    // namespaceUri: the namespace of the element's parent, which the element is in unless it
    // names or declares its own.
    platform::reflect::Value readElement(const IXSDElement* entry, const platform::xml::Node& element,
                                         const std::string& namespaceUri);
    void readAttributes(const IXSDElement* entry, const platform::xml::Node& element,
                        const std::string& namespaceUri, platform::reflect::Record& record);
    // Finds the text of each of the entry's attribute entries among the element's attributes,
    // into _texts.
    void findAttributeTexts(const IXSDElement& entry, const platform::xml::Node& element,
                            const std::string& namespaceUri);
    // record: the record being read, null when the element is of a value kind.
    void storeChild(const IXSDElement& childEntry, platform::reflect::Value value,
                    platform::reflect::Record* record);

    std::shared_ptr<const IXSDShema> _shema;
    // Whether the per-element INFO lines are wanted, asked once per read.
    bool _traced;
    bool _error = false;
    int _counter = 0;
    // The attribute texts of the element being read, by the position of their entry; views of
    // the document, or of _qualified for an element in a namespace.
    std::vector<std::optional<std::string_view>> _texts;
    std::vector<platform::xml::Attribute> _qualified;
};

} // namespace client::serialization::xmlserialization
