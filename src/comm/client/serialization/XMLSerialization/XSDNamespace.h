/*
 * Holds one namespace of a schema as a plain value: the constructor fills it, there are no
 * setters, and the rest is read access through the interface.
 */
#pragma once

#include "comm/client/interfaces/serialization/IXSDNamespace.h"

namespace client::serialization::xmlserialization {

class XSDNamespace : public client::interfaces::serialization::IXSDNamespace {
public:
    XSDNamespace(std::string namespaceFlag, std::string namespaceURI,
                 platform::xml::Namespace originalNamespace, bool isTarget)
        : _namespaceFlag(std::move(namespaceFlag)), _namespaceURI(std::move(namespaceURI)),
          _originalNamespace(std::move(originalNamespace)), _isTarget(isTarget) {}

    // This getter and the next two return references into the object, valid only while it lives.
    const std::string& NamespaceFlag() const override { return _namespaceFlag; }
    const std::string& NamespaceURI() const override { return _namespaceURI; }
    const platform::xml::Namespace& OriginalNamespace() const override { return _originalNamespace; }
    bool IsTarget() const override { return _isTarget; }

private:
    std::string _namespaceFlag;
    std::string _namespaceURI;
    platform::xml::Namespace _originalNamespace;
    // XSDShema::TargetNamespace returns the first namespace added with this set.
    bool _isTarget;
};

} // namespace client::serialization::xmlserialization
