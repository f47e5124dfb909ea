/*
 * Reads the text of a slot document into a Slot record. readSlot has documentElement parse the
 * text and hold it to the size and depth limits, then hands the element to the serialization
 * controller. Text refused on the way gives null and a SEVERE line. The constructor registers the
 * record types before it loads the serialization, which readSlot depends on.
 */
#include "games/slot/common/protocol/SlotSerializationUtil.h"

#include "client/serialization/XMLSerialization/RecordRegistries.h"
#include "games/slot/common/logic/imp/xmlModels/Manifest.h"
#include "games/slot/common/logic/imp/xmlModels/Slot.h"
#include "logging/Logger.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlParser.h"

#include <optional>

namespace games::slot::common::protocol {

using logic::imp::xmlmodels::Manifest;
using platform::xml::Node;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.games.slot.common.protocol.SlotSerializationUtil");
    return instance;
}

// levels counts the levels still allowed, this element included. With 1, an element without child
// elements passes, while one with a child makes the inner call see 0 and answer true. The
// recursion stops there, so its own depth is bounded by the limit, however deep the document is.
bool nestsDeeperThan(const Node& element, int levels) {
    if (levels <= 0) {
        return true;
    }
    for (const Node& child : element.elements()) {
        if (nestsDeeperThan(child, levels - 1)) {
            return true;
        }
    }
    return false;
}

std::optional<Node> parseWithinLimits(std::string_view text) {
    // Tested before parsing, so an oversized text costs no parse; a text of exactly the limit is
    // accepted.
    if (text.size() > SlotSerializationUtil::MAX_TEXT_BYTES) {
        logger()->severe("The slot document is refused: it holds more than " +
                         std::to_string(SlotSerializationUtil::MAX_TEXT_BYTES) + " bytes");
        return std::nullopt;
    }
    try {
        return platform::xml::XmlParser::parse(text);
    } catch (const platform::xml::XmlError& error) {
        // Only XmlError is turned into an empty result here; other exceptions pass on to the
        // caller.
        logger()->severe(std::string("The slot document is not well-formed XML: ") + error.what());
    }
    return std::nullopt;
}

// The element of a slot document text, parsed once more when the text holds only the escaped
// document. Nothing, with a SEVERE line, for text that cannot be read within the limits.
std::optional<Node> documentElement(const std::string& text) {
    std::optional<Node> node = parseWithinLimits(text);
    // The unescaped text goes through the size limit again. This happens once only: if the second
    // parse yields text again, the element check below refuses it.
    if (node && node->isText()) {
        const std::string escaped = node->text();
        node = parseWithinLimits(escaped);
    }
    if (!node) {
        return std::nullopt;
    }
    if (!node->isElement()) {
        logger()->severe("The slot document holds no element");
        return std::nullopt;
    }
    // The root counts as the first level. The check comes before the element is returned, so the
    // deserializer does not receive a deeper tree.
    if (nestsDeeperThan(*node, SlotSerializationUtil::MAX_DEPTH)) {
        logger()->severe("The slot document is refused: it nests deeper than " +
                         std::to_string(SlotSerializationUtil::MAX_DEPTH) + " levels");
        return std::nullopt;
    }
    return node;
}

} // namespace

// DeferLoading holds back the base's loading until the registry has been added in the body;
// LoadAndInitSerialization must therefore stay the last step.
SlotSerializationUtil::SlotSerializationUtil()
    : XMLSerializationUtil(SCHEMA_NAME, std::string(Manifest::schemaText()), Manifest::PACKAGE,
                           DeferLoading{}) {
    // Records are created only through the fixed registry of the slot record types.
    client::serialization::xmlserialization::RecordRegistries::instance().add(Manifest::registry());
    LoadAndInitSerialization();
}

std::shared_ptr<logic::imp::xmlmodels::Slot> SlotSerializationUtil::readSlot(const std::string& text) {
    // Null here comes without a log line, unlike a refused document.
    if (!_shema || !_serializationController) {
        return nullptr;
    }
    // The text is logged before any check, so at the fine level refused documents appear in full
    // as well.
    if (logger()->isFineEnabled()) {
        logger()->fine(text);
    }
    std::optional<Node> element = documentElement(text);
    if (!element) {
        return nullptr;
    }
    // A record of another class than Slot also ends as null.
    return std::dynamic_pointer_cast<logic::imp::xmlmodels::Slot>(
        _serializationController->deserializeObject(_shema, *element));
}

} // namespace games::slot::common::protocol
