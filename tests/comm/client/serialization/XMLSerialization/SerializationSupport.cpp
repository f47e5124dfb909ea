/*
 * Gives the schema tests their shared tools: a capture of the serialization log, the shipped
 * protocol schema compiled once, and small schema texts built from a fragment. The capture hooks a
 * publisher into the logger when it is made and takes it out again when it goes, and its query
 * methods filter what the publisher has stored.
 */
#include "comm/client/serialization/XMLSerialization/SerializationSupport.h"

#include "platform/xml/XmlParser.h"

#include <fstream>
#include <sstream>

namespace client::serialization::xmlserialization::testing {

// Stores records unfiltered in the order they arrive; the level is kept as a pointer, so level
// objects must outlive the entries.
class LogCapture::Publisher : public logging::TraceOutput {
public:
    void publish(const logging::LogRecord& record) override {
        records.push_back({&record.getLevel(), record.getMessage()});
    }
    struct Entry {
        const logging::Level* level;
        std::string message;
    };
    std::vector<Entry> records;
};

LogCapture::LogCapture()
    : _logger(logging::Logger::getLogger("net.Lumora.online.client.serialization.XMLSerialization")),
      _publisher(std::make_shared<Publisher>()) {
    // Read before the level is changed below, so the destructor can put the old one back.
    _previousLevel = _logger->getLevel();
    _logger->addPublisher(_publisher);
    _logger->setLevel(&logging::Level::FINE);
}

LogCapture::~LogCapture() {
    _logger->removePublisher(_publisher);
    _logger->setLevel(_previousLevel);
}

std::vector<std::string> LogCapture::lines(const logging::Level& atLeast) const {
    std::vector<std::string> result;
    for (const auto& entry : _publisher->records) {
        // With the default WARNING a FINE entry is left out, though it was recorded.
        if (*entry.level >= atLeast) {
            result.push_back(entry.level->getName() + " " + entry.message);
        }
    }
    return result;
}

// Unlike lines(), this wants exactly the given level and the whole message, not a higher level or
// a part of the text.
bool LogCapture::contains(const logging::Level& level, const std::string& message) const {
    for (const auto& entry : _publisher->records) {
        if (*entry.level == level && entry.message == message) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<const client::interfaces::serialization::IXSDShema> protocolShema() {
    // The first call compiles the schema and later calls return the same object, so tests must
    // treat it as read only.
    static const auto shema = [] {
        std::ifstream file(std::string(VELBROOK_ASSETS) + "/dorazoduvere.xsd");
        std::stringstream text;
        text << file.rdbuf();
        return std::shared_ptr<const client::interfaces::serialization::IXSDShema>(
            XMLSerializationController().parseShema(xsdDocument(text.str()), "dorazoduvere.xsd",
                                                    client::interfaces::models::ProtocolRecords::PACKAGE));
    }();
    return shema;
}

platform::xml::Node xsdDocument(const std::string& text) {
    return platform::xml::XmlParser::parse(text);
}

// The content goes in as it stands, so it must be well-formed and use the xs prefix declared here.
// No target namespace is set.
std::string xsdWith(const std::string& content) {
    return "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">" + content + "</xs:schema>";
}

} // namespace client::serialization::xmlserialization::testing
