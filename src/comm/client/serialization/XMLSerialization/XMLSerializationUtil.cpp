#include "comm/client/serialization/XMLSerialization/XMLSerializationUtil.h"

#include "foundation/logging/Logger.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlParser.h"

namespace client::serialization::xmlserialization {

namespace {
const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.serialization.XMLSerialization.XMLSerializationUtil");
    return instance;
}
} // namespace

XMLSerializationUtil::XMLSerializationUtil(std::string schemaName, std::string xsd, std::string packageName)
    : XMLSerializationUtil(std::move(schemaName), std::move(xsd), std::move(packageName), DeferLoading{}) {
    LoadAndInitSerialization();
}

XMLSerializationUtil::XMLSerializationUtil(std::string schemaName, std::string xsd, std::string packageName,
                                           DeferLoading)
    : _schemaName(std::move(schemaName)), _packageName(std::move(packageName)), _xsd(std::move(xsd)) {
    if (logger()->isFineEnabled()) {
        logger()->fine(_schemaName);
        logger()->fine(_xsd);
    }
}

void XMLSerializationUtil::LoadAndInitSerialization() {
    _serializationController = std::make_shared<XMLSerializationController>();
    try {
        _shema = _serializationController->parseShema(platform::xml::XmlParser::parse(_xsd), _schemaName,
                                                      _packageName);
    } catch (const platform::xml::XmlError& error) {
        logger()->fine(std::string("Error creating and parsing XSD schema: ") + error.what());
        _shema.reset();
    }
}

std::optional<platform::xml::Node> XMLSerializationUtil::Serialize(const platform::ObjectPtr& record) {
    if (!_shema || !_serializationController) {
        return std::nullopt;
    }
    auto element = _serializationController->serializeObject(_shema, record);
    if (!element) {
        logger()->fine("Error occured during serialization: the record could not be written");
    }
    return element;
}

platform::ObjectPtr XMLSerializationUtil::Deserialize(const std::string& text) {
    if (!_shema || !_serializationController) {
        return nullptr;
    }
    try {
        platform::xml::Node node = platform::xml::XmlParser::parse(text);
        if (node.isText()) {
            logger()->fine("Local name is null");
            node = platform::xml::XmlParser::parse(node.text());
        }
        if (!node.isElement()) {
            logger()->fine("Error occured during deserialization: the text holds no element");
            return nullptr;
        }
        return _serializationController->deserializeObject(_shema, node);
    } catch (const platform::xml::XmlError& error) {
        logger()->fine(std::string("Error occured during deserialization: ") + error.what());
    }
    return nullptr;
}

} // namespace client::serialization::xmlserialization
