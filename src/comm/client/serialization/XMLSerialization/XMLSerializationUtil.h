#pragma once

#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"

#include <memory>
#include <optional>
#include <string>

namespace client::serialization::xmlserialization {

// One controller and one schema compiled from text, for holders that keep their schema as
// text (the slot protocol). Without a schema, Serialize and Deserialize give none.
class XMLSerializationUtil {
public:
    using IXSDShema = client::interfaces::serialization::IXSDShema;

    // Compiles the schema now; a failure is logged and leaves the holder without a schema.
    XMLSerializationUtil(std::string schemaName, std::string xsd, std::string packageName);
    virtual ~XMLSerializationUtil() = default;

    // The XML element written for the record, or nullopt.
    std::optional<platform::xml::Node> Serialize(const platform::ObjectPtr& record);
    // The record that the XML text maps to; a document sent as escaped text is read as the
    // document. Null for text that is not well-formed XML or that maps to nothing.
    platform::ObjectPtr Deserialize(const std::string& text);

    const std::shared_ptr<IXSDShema>& shema() const { return _shema; }

protected:
    // For a subclass that replaces LoadAndInitSerialization: nothing is compiled here, and the
    // subclass calls its own LoadAndInitSerialization from its constructor.
    struct DeferLoading {};
    XMLSerializationUtil(std::string schemaName, std::string xsd, std::string packageName, DeferLoading);

    // Creates the controller and compiles the schema.
    virtual void LoadAndInitSerialization();

    std::shared_ptr<XMLSerializationController> _serializationController;
    std::shared_ptr<IXSDShema> _shema;
    std::string _schemaName;
    std::string _packageName;
    std::string _xsd;
};

} // namespace client::serialization::xmlserialization
