#include "slotcommon/games/slot/common/protocol/SlotSerializationUtil.h"

#include "comm/client/serialization/XMLSerialization/RecordRegistries.h"
#include "foundation/logging/Logger.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlParser.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Manifest.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/ManifestReader.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"

#include <optional>

namespace games::slot::common::protocol {

using logic::imp::xmlmodels::Manifest;
using logic::imp::xmlmodels::ManifestReader;
using platform::xml::Node;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.games.slot.common.protocol.SlotSerializationUtil");
    return instance;
}

bool nestsDeeperThan(const Node& element, int levels) {
    if (levels <= 0) {
        return true;
    }
    for (auto child = element.firstChild(); child; child = child->nextSibling()) {
        if (child->isElement() && nestsDeeperThan(*child, levels - 1)) {
            return true;
        }
    }
    return false;
}

std::optional<Node> parseWithinLimits(std::string_view text) {
    if (text.size() > SlotSerializationUtil::MAX_TEXT_BYTES) {
        logger()->severe("The slot document is refused: it holds more than " +
                         std::to_string(SlotSerializationUtil::MAX_TEXT_BYTES) + " bytes");
        return std::nullopt;
    }
    try {
        return platform::xml::XmlParser::parse(text);
    } catch (const platform::xml::XmlError& error) {
        logger()->severe(std::string("The slot document is not well-formed XML: ") + error.what());
    }
    return std::nullopt;
}

// Whether every element and attribute of the document text is in no namespace, which the
// generated reader takes for granted.
bool namesArePlain(std::string_view text) {
    // One pass over the text for both: "xml" is rare in slot documents.
    for (auto at = text.find("xml"); at != std::string_view::npos; at = text.find("xml", at + 1)) {
        const std::string_view rest = text.substr(at + 3);
        if (rest.starts_with("ns") || rest.starts_with(':')) {
            return false;
        }
    }
    return true;
}

// The element of a slot document text, parsed once more when the text holds only the escaped
// document. Nothing, with a SEVERE line, for text that cannot be read within the limits; the
// depth is checked by checkDepth.
std::optional<Node> documentElement(const std::string& text, bool& plainNames) {
    std::optional<Node> node = parseWithinLimits(text);
    plainNames = namesArePlain(text);
    if (node && node->isText()) {
        const std::string escaped = node->text();
        node = parseWithinLimits(escaped);
        plainNames = namesArePlain(escaped);
    }
    if (!node) {
        return std::nullopt;
    }
    if (!node->isElement()) {
        logger()->severe("The slot document holds no element");
        return std::nullopt;
    }
    return node;
}

bool withinDepth(const Node& element) {
    if (nestsDeeperThan(element, SlotSerializationUtil::MAX_DEPTH)) {
        logger()->severe("The slot document is refused: it nests deeper than " +
                         std::to_string(SlotSerializationUtil::MAX_DEPTH) + " levels");
        return false;
    }
    return true;
}

} // namespace

SlotSerializationUtil::SlotSerializationUtil()
    : XMLSerializationUtil(SCHEMA_NAME, std::string(Manifest::schemaText()), Manifest::PACKAGE,
                           DeferLoading{}) {
    // Records are created only through the fixed registry of the slot record types.
    client::serialization::xmlserialization::RecordRegistries::instance().add(Manifest::registry());
    LoadAndInitSerialization();
    _directReading = _shema && ManifestReader::matches(*_shema);
}

std::shared_ptr<logic::imp::xmlmodels::Slot> SlotSerializationUtil::readSlot(const std::string& text) {
    if (!_shema || !_serializationController) {
        return nullptr;
    }
    if (logger()->isFineEnabled()) {
        logger()->fine(text);
    }
    bool plainNames = false;
    std::optional<Node> element = documentElement(text, plainNames);
    if (!element) {
        return nullptr;
    }
    // A document the generated reader takes nests no deeper than the description, so the depth
    // is checked only on the way to the schema-driven reader.
    static_assert(ManifestReader::DEPTH <= MAX_DEPTH);
    if (_directReading && plainNames) {
        if (std::optional<platform::ObjectPtr> record = ManifestReader::read(*element)) {
            return std::dynamic_pointer_cast<logic::imp::xmlmodels::Slot>(*record);
        }
    }
    if (!withinDepth(*element)) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<logic::imp::xmlmodels::Slot>(
        _serializationController->deserializeObject(_shema, *element));
}

} // namespace games::slot::common::protocol
