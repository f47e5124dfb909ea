#pragma once

#include "comm/client/interfaces/serialization/IXSDShema.h"
#include "comm/client/serialization/XMLSerialization/XSDElement.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace client::serialization::xmlserialization {

// A compiled schema. It owns every entry made for it (newElement), so that entries may point
// at each other and share lists of children, recursive types included.
class XSDShema : public client::interfaces::serialization::IXSDShema {
public:
    using IXSDElement = client::interfaces::serialization::IXSDElement;
    using IXSDNamespace = client::interfaces::serialization::IXSDNamespace;

    explicit XSDShema(std::shared_ptr<const RecordRegistry> registry = nullptr);

    const std::string& getName() const override { return _name; }
    const IXSDElement* getRootElement() const override { return _rootElement; }
    const std::vector<std::shared_ptr<IXSDNamespace>>& Namespaces() const override { return _namespaces; }
    const IXSDNamespace* TargetNamespace() const override;
    const IXSDElement* getElementByName(std::string_view typeName) const override;

    void setName(std::string name) { _name = std::move(name); }
    void setRootElement(const IXSDElement* rootElement) { _rootElement = rootElement; }
    void addNamespace(std::shared_ptr<IXSDNamespace> ns) { _namespaces.push_back(std::move(ns)); }
    // The definition registered under that record class name, or null.
    const IXSDElement* getElementByClassName(std::string_view className) const;
    // Registers a definition under its name and under its class name; nothing for null.
    void addDisconnectedElement(const IXSDElement* element);
    // Registers a definition under its name only.
    void addElementByName(const IXSDElement* element);

    // A new entry owned by this schema, looking its classes up in the schema's registry.
    XSDElement* newElement();
    // Gives every entry its attribute list with its bases' attributes, once all types are in.
    void flattenAttributes();

    std::string className() const override { return "XSDShema"; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using Table = std::unordered_map<std::string, const IXSDElement*, NameHash, std::equal_to<>>;

    std::shared_ptr<SchemaClasses> _classes;
    std::string _name;
    const IXSDElement* _rootElement = nullptr;
    std::vector<std::shared_ptr<IXSDNamespace>> _namespaces;
    Table _allElementsDictionarry;
    Table _allElementsClassNamesDictionarry;
    std::vector<std::unique_ptr<XSDElement>> _entries;
};

} // namespace client::serialization::xmlserialization
