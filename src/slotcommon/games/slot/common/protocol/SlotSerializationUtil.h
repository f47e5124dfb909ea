#pragma once

#include "comm/client/serialization/XMLSerialization/XMLSerializationUtil.h"

#include <cstddef>
#include <memory>
#include <string>

namespace games::slot::common::logic::imp::xmlmodels {
class Slot;
}

namespace games::slot::common::protocol {

// A serializer of the slot protocol: the schema held in the program, compiled once per
// instance, over the fixed registry of slot record types. Slot documents come from outside and
// carry every money outcome, so readSlot reads them within limits and never throws.
class SlotSerializationUtil : public client::serialization::xmlserialization::XMLSerializationUtil {
public:
    static constexpr const char* SCHEMA_NAME = "SlotSerializationSchema";
    // Larger or deeper documents are refused as unreadable; no game's document comes near.
    static constexpr std::size_t MAX_TEXT_BYTES = 1024 * 1024;
    static constexpr int MAX_DEPTH = 64;

    SlotSerializationUtil();

    // The Slot record of a slot document, which may arrive escaped once more as character
    // data; null, with a SEVERE line, for text that is not well-formed XML or is too large or
    // deep, and null for a document that maps to nothing or to a record other than Slot.
    std::shared_ptr<logic::imp::xmlmodels::Slot> readSlot(const std::string& text);
    // Whether readSlot reads documents of the usual shape with the reader generated from the
    // record description: only when the compiled schema is the one the description gives.
    bool readsDirectly() const { return _directReading; }

private:
    bool _directReading = false;
};

} // namespace games::slot::common::protocol
