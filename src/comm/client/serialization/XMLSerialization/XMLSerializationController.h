#pragma once

#include "comm/client/interfaces/serialization/IXMLSerializationController.h"
#include "comm/client/serialization/XMLSerialization/DirectReading.h"
#include "platform/reflect/Value.h"

#include <optional>

namespace client::serialization::xmlserialization {

// The one entry point of the schema compiler and the mapper. Every call takes a new compiler,
// reader or writer; what it keeps is which record types of the last schema it read with are read
// by the reader generated from the session protocol's description, which gives the records the
// schema-driven reader gives, faster.
class XMLSerializationController : public client::interfaces::serialization::IXMLSerializationController {
public:
    using IXSDShema = client::interfaces::serialization::IXSDShema;

    XMLSerializationController();
    // The generated reader tried first for the types it matches; null reads every element with
    // the schema.
    void readDirectlyWith(const direct::DescriptionReader* reader);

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

private:
    std::optional<platform::ObjectPtr> readDirectly(const std::shared_ptr<const IXSDShema>& shema,
                                                    const platform::xml::Node& element);

    const direct::DescriptionReader* _directReader;
    std::optional<direct::SchemaDirectReading> _directReading;
};

} // namespace client::serialization::xmlserialization
