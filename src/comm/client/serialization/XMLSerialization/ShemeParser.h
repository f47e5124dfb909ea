#pragma once

#include "comm/client/serialization/XMLSerialization/XSDShema.h"
#include "platform/xml/Node.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace client::serialization::xmlserialization {

// Compiles one XSD document into a schema: one definition per named type, each listing the
// attributes and child elements of its type with their class, bounds and kind. References are
// resolved by name among the document's top-level declarations; nodes without a class of their
// own (sequences, extensions, references) pass their content through to the entry above them.
// Each compile takes a new parser.
class ShemeParser {
public:
    // The compiled schema, or null (with a warning) when there is no document or the compile
    // failed. Classes are looked up, when the mapper needs them, in the record registry of the
    // package.
    std::shared_ptr<XSDShema> parseShema(const std::string& shemaName,
                                         const std::optional<platform::xml::Node>& xsd,
                                         const std::string& package);

private:
    void parseNode(const platform::xml::Node& node, XSDElement* parent);
    void parseContent(const platform::xml::Node& node, XSDElement* parent);
    void parseReference(const platform::xml::Node& node, const std::string& declarationName,
                        XSDElement* entry, XSDElement* parent);
    void placeType(const platform::xml::Node& node, XSDElement* entry, XSDElement* parent);
    void addEntryOfType(const XSDElement& definition, const XSDElement& node, XSDElement* parent);
    std::optional<std::string> builtInClass(const std::string& type);
    const platform::xml::Node* declaration(const std::string& typeName) const;
    void collectNamespaces();
    void fail(const std::string& reason);

    static std::string localPart(const std::string& name);
    static std::int32_t readMinOccurs(const platform::xml::Node& node);
    static std::int32_t readMaxOccurs(const platform::xml::Node& node);

    std::optional<platform::xml::Node> m_rootShemaXML;
    bool m_shemaParsingError = false;
    std::unordered_set<std::string> m_parsedItems;
    std::shared_ptr<XSDShema> _shema;
    XSDElement* _rootElement = nullptr;
    bool isAtt = false;
    std::string _package;
    std::unordered_map<std::string, platform::xml::Node> _declarations;
    // The declarations whose reference is being compiled, so that a name that resolves back to
    // itself ends the compile instead of recursing without end.
    std::vector<platform::xml::Node> _resolving;
};

} // namespace client::serialization::xmlserialization
