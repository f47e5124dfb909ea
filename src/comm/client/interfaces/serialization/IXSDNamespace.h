#pragma once

#include "platform/xml/Node.h"

#include <string>

namespace client::interfaces::serialization {

// A prefixed namespace declared on a schema element.
class IXSDNamespace {
public:
    virtual ~IXSDNamespace() = default;

    // The prefix.
    virtual const std::string& NamespaceFlag() const = 0;
    virtual const std::string& NamespaceURI() const = 0;
    // The document model's declaration of that prefix on the schema element.
    virtual const platform::xml::Namespace& OriginalNamespace() const = 0;
    // True for the schema's target namespace.
    virtual bool IsTarget() const = 0;
};

} // namespace client::interfaces::serialization
