#pragma once

#include "comm/client/interfaces/serialization/IXSDShema.h"
#include "platform/Object.h"
#include "platform/xml/Node.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::serialization {

// Compiles schemas and maps XML to typed records and back by them. Nothing is thrown to the
// caller: every failure is logged and gives none.
class IXMLSerializationController : public platform::Object {
public:
    // The record that the element maps to (or a value, boxed as platform::Text, Number or
    // Flag; a date as its Number of milliseconds since the epoch), or null.
    virtual platform::ObjectPtr deserializeObject(const std::shared_ptr<const IXSDShema>& shema,
                                                  const platform::xml::Node& element) = 0;
    // The compiled schema, or null when there is no document or the compile failed.
    virtual std::shared_ptr<IXSDShema> parseShema(const std::optional<platform::xml::Node>& xsd,
                                                  const std::string& shemaName,
                                                  const std::string& package) = 0;
    // The XML element written for the record, or nullopt.
    virtual std::optional<platform::xml::Node> serializeObject(const std::shared_ptr<const IXSDShema>& shema,
                                                               const platform::ObjectPtr& record) = 0;
};

} // namespace client::interfaces::serialization
