#pragma once

#include "platform/reflect/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::reflect {

class Record;

// One field of a record class, named by its XML name, read and written through untyped values.
// A field either holds one value or a list of items. Fields are made by FieldTable::Builder and
// belong to the table of their record class.
class Field {
public:
    virtual ~Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const std::string& name() const { return _name; }
    bool isList() const { return _isList; }
    // The Boolean field that tells whether this optional number or boolean is present, or null.
    const Field* presenceFlag() const { return _presenceFlag; }

    // A single field's value; none for an unset text, date or record, and for a list field.
    virtual Value get(const Record& record) const = 0;
    // Sets a single field. False, with nothing changed, when the value is of a kind the field
    // cannot hold, when the field is a list, or when the record is not of the table's class.
    virtual bool set(Record& record, Value value) const = 0;

    // A list field's items in order; nullopt while the list is unset, and for a single field.
    virtual std::optional<std::vector<Value>> items(const Record& record) const;
    // Appends an item, creating the list with its first one. False as set() says.
    virtual bool append(Record& record, Value item) const;

    // True when the field holds something: a single value that is not none, or a list.
    bool isSet(const Record& record) const;

protected:
    Field(std::string name, bool isList) : _name(std::move(name)), _isList(isList) {}

private:
    friend class FieldTable;

    std::string _name;
    bool _isList;
    const Field* _presenceFlag = nullptr;
};

} // namespace platform::reflect
