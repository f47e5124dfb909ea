#pragma once

#include "comm/client/interfaces/models/ProtocolRecords.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TraceOutput.h"
#include "platform/xml/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace client::serialization::xmlserialization::testing {

// Collects, while it lives, what the schema compiler and the mapper log, with the level.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // "LEVEL message" for every record at or above the level.
    std::vector<std::string> lines(const logging::Level& atLeast = logging::Level::WARNING) const;
    bool contains(const logging::Level& level, const std::string& message) const;

private:
    class Publisher;
    std::shared_ptr<logging::Logger> _logger;
    std::shared_ptr<Publisher> _publisher;
    const logging::Level* _previousLevel = nullptr;
};

// The protocol schema that ships in assets/, compiled once for all tests.
std::shared_ptr<const client::interfaces::serialization::IXSDShema> protocolShema();

// The XSD text read into its schema element.
platform::xml::Node xsdDocument(const std::string& text);

// A small schema text with the usual declaration around the given content.
std::string xsdWith(const std::string& content);

} // namespace client::serialization::xmlserialization::testing
