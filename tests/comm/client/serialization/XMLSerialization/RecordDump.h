/*
 * Writes a record and everything below it as indented text, so that two records can be compared or
 * a difference read by eye. The text starts in writeObject, which goes through the fields in the
 * order their description gives; writeValue prints plain values and calls back into writeObject
 * for nested objects. The records must form a tree without cycles, since the walk keeps no note of
 * what it has visited.
 */
#pragma once

#include "comm/client/serialization/XMLSerialization/ValueText.h"
#include "platform/number/NumberText.h"
#include "platform/reflect/Record.h"

#include <ostream>
#include <sstream>
#include <string>

namespace client::serialization::xmlserialization::testing {

// Every field of a record, nested records and list items included, one line each; with
// presence, each field that has a presence marker shows it too.
class RecordDump {
public:
    explicit RecordDump(bool presence = false) : _presence(presence) {}

    std::string text(const platform::ObjectPtr& object) const {
        std::ostringstream out;
        writeObject(out, object, "");
        return out.str();
    }

    // The caller has already written the lead-in, such as a field name or a list index, so the
    // first line takes no indent; it applies to the field lines below, two spaces deeper per
    // record.
    void writeObject(std::ostream& out, const platform::ObjectPtr& object, const std::string& indent) const {
        if (const auto enumeration =
                std::dynamic_pointer_cast<platform::reflect::EnumerationRecord>(object)) {
            out << object->className() << "(" << enumeration->toText().value_or("<none>") << ")\n";
            return;
        }
        const auto record = std::dynamic_pointer_cast<platform::reflect::Record>(object);
        if (!record) {
            out << (object ? object->className() : std::string("<none>")) << "\n";
            return;
        }
        out << record->className() << "\n";
        for (const platform::reflect::Field* field : record->fields().fields()) {
            out << indent << "  " << field->name();
            // A field without a presence marker prints neither word, even when presence is asked
            // for. The marker must hold a bool, or std::get throws.
            if (const platform::reflect::Field* flag = field->presenceFlag(); flag && _presence) {
                out << (std::get<bool>(flag->get(*record)) ? " (specified)" : " (omitted)");
            }
            if (!field->isList()) {
                out << " = ";
                writeValue(out, field->get(*record), indent + "  ");
                continue;
            }
            // A missing list and an empty one stay apart in the text: <no list> against (0).
            const auto items = field->items(*record);
            if (!items) {
                out << " = <no list>\n";
                continue;
            }
            out << " (" << items->size() << ")\n";
            for (std::size_t index = 0; index < items->size(); ++index) {
                out << indent << "    [" << index << "] ";
                writeValue(out, (*items)[index], indent + "    ");
            }
        }
    }

private:
    void writeValue(std::ostream& out, const platform::reflect::Value& value,
                    const std::string& indent) const {
        if (const auto object = std::get_if<platform::ObjectPtr>(&value)) {
            writeObject(out, *object, indent);
        } else if (const auto text = std::get_if<std::string>(&value)) {
            out << '"' << *text << "\"\n";
        } else if (const auto real = std::get_if<double>(&value)) {
            out << platform::number::toString(*real) << "\n";
        } else {
            out << ValueText::write(value).value_or("<none>") << "\n";
        }
    }

    bool _presence;
};

} // namespace client::serialization::xmlserialization::testing
