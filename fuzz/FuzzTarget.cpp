/*
 * Gives the fuzz targets their process-wide set-up. Each set-up call may be repeated for every
 * input: the log switch is just set again, while the scheduler and the schema are held by
 * function-local statics, so the first successful call does the work and its result stays for
 * later inputs.
 */
#include "FuzzTarget.h"

#include "comm/client/interfaces/models/ProtocolRecords.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/xml/XmlParser.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fuzz {

void quietLogs() {
    logging::Logger::enabled(false);
}

void useManualTime() {
    // Declared before installed, which is built from it: statics are destroyed in reverse order,
    // so the scheduler outlives its installation.
    static platform::loop::ManualScheduler scheduler;
    static platform::loop::CurrentScheduler installed(scheduler);
}

std::string assetsFolder() {
    return VELBROOK_ASSETS;
}

void installProtocolSchema() {
    // If the lambda throws, the static stays uninitialised and the next call tries again.
    static const bool installed = [] {
        std::ifstream file(std::string(VELBROOK_ASSETS) + "/dorazoduvere.xsd");
        if (!file) {
            throw std::runtime_error("the protocol schema is missing");
        }
        std::stringstream text;
        text << file.rdbuf();
        auto controller =
            std::make_shared<client::serialization::xmlserialization::XMLSerializationController>();
        auto& settings = client::settings::VariableHolder::getInstance();
        settings.CommunicationShema(
            controller->parseShema(platform::xml::XmlParser::parse(text.str()), "dorazoduvere.xsd",
                                   client::interfaces::models::ProtocolRecords::PACKAGE));
        settings.SerializationController(controller);
        return true;
    }();
    (void)installed;
}

} // namespace fuzz
