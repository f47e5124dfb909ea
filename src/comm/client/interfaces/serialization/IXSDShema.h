#pragma once

#include "comm/client/interfaces/serialization/IXSDElement.h"
#include "comm/client/interfaces/serialization/IXSDNamespace.h"
#include "platform/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::serialization {

// A compiled schema: one definition entry per named type of the document. Read-only once
// compiled, and shared by every reader and writer that uses it.
class IXSDShema : public platform::Object {
public:
    virtual const std::string& getName() const = 0;
    // A container whose children are the top-level type definitions in document order.
    virtual const IXSDElement* getRootElement() const = 0;
    // The prefixed namespaces declared on the schema element, in declaration order.
    virtual const std::vector<std::shared_ptr<IXSDNamespace>>& Namespaces() const = 0;
    // The first namespace that is the target namespace, or null.
    virtual const IXSDNamespace* TargetNamespace() const = 0;
    // The definition of the top-level named type, or null.
    virtual const IXSDElement* getElementByName(std::string_view typeName) const = 0;
};

} // namespace client::interfaces::serialization
