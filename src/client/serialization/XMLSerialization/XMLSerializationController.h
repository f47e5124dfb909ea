#pragma once

#include "client/interfaces/serialization/IXMLSerializationController.h"
#include "platform/reflect/Value.h"

namespace client::serialization::xmlserialization {

// The one entry point of the schema compiler and the mapper. It keeps no state: every call
// takes a new compiler, reader or writer.
class XMLSerializationController : public client::interfaces::serialization::IXMLSerializationController {
public:
    using IXSDShema = client::interfaces::serialization::IXSDShema;

    platform::ObjectPtr deserializeObject(const std::shared_ptr<const IXSDShema>& shema,
                                          const platform::xml::Node& element) override;
    std::shared_ptr<IXSDShema> parseShema(const std::optional<platform::xml::Node>& xsd,
                                          const std::string& shemaName, const std::string& package) override;
    std::optional<platform::xml::Node> serializeObject(const std::shared_ptr<const IXSDShema>& shema,
                                                       const platform::ObjectPtr& record) override;

    // What deserializeObject reads, unboxed: a record or enumeration record as an object, a
    // plain value as itself, none when the element cannot be read.
    platform::reflect::Value deserializeValue(const std::shared_ptr<const IXSDShema>& shema,
                                              const platform::xml::Node& element);

    std::string className() const override { return "XMLSerializationController"; }
};

} // namespace client::serialization::xmlserialization
