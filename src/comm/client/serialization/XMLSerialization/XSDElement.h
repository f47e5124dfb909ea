#pragma once

#include "comm/client/interfaces/serialization/IXSDElement.h"
#include "comm/client/serialization/XMLSerialization/RecordRegistry.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace client::serialization::xmlserialization {

// The record registry the entries of one schema look their classes up in (none: only the value
// kinds), and the class names found missing so far, each warned about once per schema.
struct SchemaClasses {
    std::shared_ptr<const RecordRegistry> registry;
    std::unordered_set<std::string> missing;
};

// One entry of a compiled schema, filled by the compiler through its setters. Entries of the
// same type share one list of children; an entry that shares none owns its own, made on first
// access. The classes are the schema's, in which createClassRef looks classes up.
class XSDElement : public client::interfaces::serialization::IXSDElement {
public:
    using IXSDElement = client::interfaces::serialization::IXSDElement;
    using ChildList = std::vector<const IXSDElement*>;

    explicit XSDElement(std::shared_ptr<SchemaClasses> classes);

    const IXSDElement* getChildByName(std::string_view name) const override;
    const std::optional<std::string>& ClassRef() const override { return _classRef; }
    std::int32_t MaxOccurs() const override { return _maxOccurs; }
    std::int32_t MinOccurs() const override { return _minOccurs; }
    const std::string& Name() const override { return _name; }
    const IXSDElement* FirstChild() const override;
    bool IsEnum() const override { return _isEnum; }
    bool IsAttribute() const override { return _isAttribute; }
    bool IsRequired() const override { return _isRequired; }
    const ChildList& Children() const override { return childList(); }
    const ChildList& Attributes() const override { return _attributes; }
    bool AttributeNamesUnique() const override { return _attributeNamesUnique; }
    const RecordClass* createClassRef() const override;
    bool classLookUpFailed() const override { return _lookedUp && !_resolvedClass; }
    const std::optional<std::string>& Extends() const override { return _extends; }
    const platform::reflect::Field* fieldOf(const platform::reflect::Record& record) const override;
    std::string toString() const override;

    void setClassRef(std::optional<std::string> classRef);
    void setMaxOccurs(std::int32_t maxOccurs) { _maxOccurs = maxOccurs; }
    void setMinOccurs(std::int32_t minOccurs) { _minOccurs = minOccurs; }
    void setName(std::string name) { _name = std::move(name); }
    void setIsEnum(bool isEnum) { _isEnum = isEnum; }
    void setIsAttribute(bool isAttribute) { _isAttribute = isAttribute; }
    void setIsRequired(bool isRequired) { _isRequired = isRequired; }
    void setExtends(std::optional<std::string> extends) { _extends = std::move(extends); }
    // Makes this entry see the children of another; the list must outlive this entry.
    void setChildren(ChildList* children) { _children = children; }
    void addChild(const IXSDElement* child) { childList().push_back(child); }
    void setAttributes(ChildList attributes);
    // The list this entry's children live in, for entries that are to share it.
    ChildList& childList() const;

private:
    std::shared_ptr<SchemaClasses> _classes;
    std::optional<std::string> _classRef;
    std::int32_t _maxOccurs = 1;
    std::int32_t _minOccurs = 0;
    std::string _name;
    bool _isEnum = false;
    bool _isAttribute = false;
    bool _isRequired = false;
    std::optional<std::string> _extends;
    mutable ChildList* _children = nullptr;
    mutable std::unique_ptr<ChildList> _ownChildren;
    ChildList _attributes;
    bool _attributeNamesUnique = true;
    // The child found last: the children of a message come in runs of one name.
    mutable const IXSDElement* _lastChild = nullptr;
    mutable bool _lookedUp = false;
    mutable const RecordClass* _resolvedClass = nullptr;
    // The field found last, and the table of the record class it was found in: records of one
    // class come in runs, so one remembered lookup saves nearly all of them.
    mutable const platform::reflect::FieldTable* _fieldTable = nullptr;
    mutable const platform::reflect::Field* _field = nullptr;
};

} // namespace client::serialization::xmlserialization
