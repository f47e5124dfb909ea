#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"

#include "comm/client/interfaces/models/ProtocolRecordsReader.h"

#include "comm/client/serialization/XMLSerialization/MappingError.h"
#include "comm/client/serialization/XMLSerialization/ShemeParser.h"
#include "comm/client/serialization/XMLSerialization/XMLDeserializer.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializer.h"
#include "foundation/logging/Logger.h"
#include "platform/xml/XmlError.h"

namespace client::serialization::xmlserialization {

using platform::reflect::Value;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger(
        "net.Lumora.online.client.serialization.XMLSerialization.XMLSerializationController");
    return instance;
}

constexpr const char* NO_SHEMA = "given shema not provided";

platform::ObjectPtr box(const Value& value) {
    struct Boxer {
        platform::ObjectPtr operator()(std::monostate) const { return nullptr; }
        platform::ObjectPtr operator()(const std::string& text) const {
            return std::make_shared<platform::Text>(text);
        }
        platform::ObjectPtr operator()(std::int32_t n) const { return std::make_shared<platform::Number>(n); }
        platform::ObjectPtr operator()(std::uint32_t n) const {
            return std::make_shared<platform::Number>(n);
        }
        platform::ObjectPtr operator()(double n) const { return std::make_shared<platform::Number>(n); }
        platform::ObjectPtr operator()(bool flag) const { return std::make_shared<platform::Flag>(flag); }
        platform::ObjectPtr operator()(platform::reflect::DateTime time) const {
            return std::make_shared<platform::Number>(static_cast<double>(time.time_since_epoch().count()));
        }
        platform::ObjectPtr operator()(const platform::ObjectPtr& object) const { return object; }
    };
    return std::visit(Boxer{}, value);
}

} // namespace

XMLSerializationController::XMLSerializationController()
    : _directReader(&client::interfaces::models::ProtocolRecordsReader::reader()) {}

void XMLSerializationController::readDirectlyWith(const direct::DescriptionReader* reader) {
    _directReader = reader;
    _directReading.reset();
}

Value XMLSerializationController::deserializeValue(const std::shared_ptr<const IXSDShema>& shema,
                                                   const platform::xml::Node& element) {
    if (!shema) {
        logger()->fine(NO_SHEMA);
        return {};
    }
    try {
        return XMLDeserializer(shema).deserialize(element);
    } catch (const MappingError& error) {
        logger()->warning(std::string("Cannot map the element ") + element.localName() + ": " + error.what());
    } catch (const platform::xml::XmlError& error) {
        logger()->warning(std::string("Cannot map the element: ") + error.what());
    }
    return {};
}

platform::ObjectPtr
XMLSerializationController::deserializeObject(const std::shared_ptr<const IXSDShema>& shema,
                                              const platform::xml::Node& element) {
    if (std::optional<platform::ObjectPtr> record = readDirectly(shema, element)) {
        return *record;
    }
    return box(deserializeValue(shema, element));
}

// The generated reader writes none of the lines the schema-driven reader writes per element, so
// it stands in only while they are off.
std::optional<platform::ObjectPtr>
XMLSerializationController::readDirectly(const std::shared_ptr<const IXSDShema>& shema,
                                         const platform::xml::Node& element) {
    if (!_directReader || !shema || XMLDeserializer::logsEachRead()) {
        return std::nullopt;
    }
    if (!_directReading || !_directReading->serves(*shema)) {
        _directReading.emplace(*_directReader, shema);
    }
    return _directReading->read(element);
}

std::shared_ptr<XMLSerializationController::IXSDShema>
XMLSerializationController::parseShema(const std::optional<platform::xml::Node>& xsd,
                                       const std::string& shemaName, const std::string& package) {
    return ShemeParser().parseShema(shemaName, xsd, package);
}

std::optional<platform::xml::Node>
XMLSerializationController::serializeObject(const std::shared_ptr<const IXSDShema>& shema,
                                            const platform::ObjectPtr& record) {
    if (!shema) {
        logger()->fine(NO_SHEMA);
        return std::nullopt;
    }
    auto typed = std::dynamic_pointer_cast<const platform::reflect::Record>(record);
    if (logger()->isFineEnabled()) {
        logger()->fine("serialize invoked. Object = " + (record ? record->className() : std::string("null")));
    }
    if (!typed) {
        logger()->warning("Cannot write an object that is no record");
        return std::nullopt;
    }
    try {
        auto element = XMLSerializer(shema).serialize(*typed);
        logger()->fine("serialization completed");
        return element;
    } catch (const MappingError& error) {
        logger()->warning(std::string("Cannot write the record ") + typed->className() + ": " + error.what());
    } catch (const platform::xml::XmlError& error) {
        logger()->warning(std::string("Cannot write the record ") + typed->className() + ": " + error.what());
    }
    return std::nullopt;
}

} // namespace client::serialization::xmlserialization
