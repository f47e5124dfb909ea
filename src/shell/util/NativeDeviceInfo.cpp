#include "shell/util/NativeDeviceInfo.h"

#include "foundation/events/NativeDeviceInfoEvent.h"
#include "foundation/logging/Logger.h"
#include "platform/app/DeviceFile.h"
#include "shell/model/NativeDeviceProperties.h"
#include "shell/util/DebugOutput.h"

#include <optional>

namespace util {

namespace {

using model::NativeDeviceProperties;
using model::NativeDevicePropertiesData;

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.lumora.mobile.util.NativeDeviceInfo");
    return instance;
}

// Whether the key occurs anywhere in the line, each "." of the key standing for any character.
bool containsKey(std::string_view line, std::string_view key) {
    if (key.size() > line.size()) {
        return false;
    }
    for (std::size_t start = 0; start + key.size() <= line.size(); ++start) {
        std::size_t matched = 0;
        while (matched < key.size() && (key[matched] == '.' || key[matched] == line[start + matched])) {
            ++matched;
        }
        if (matched == key.size()) {
            return true;
        }
    }
    return false;
}

// The text after the first "=" up to the next one; none for a line without "=".
std::optional<std::string> valueOf(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const auto value = line.substr(equals + 1);
    return std::string(value.substr(0, value.find('=')));
}

void traceMatch(const NativeDevicePropertiesData& property) {
    for (const NativeDevicePropertiesData* shown :
         {&property, static_cast<const NativeDevicePropertiesData*>(&NativeDeviceProperties::OS_BUILD)}) {
        DebugOutput::trace(shown->label() + " - " + shown->value().value_or("null"));
    }
}

} // namespace

NativeDeviceInfo::NativeDeviceInfo(std::string propfilename, bool debug)
    : _propfilename(std::move(propfilename)), _debug(debug) {}

bool NativeDeviceInfo::isSupported() const {
    return platform::app::DeviceFile::read(_propfilename).has_value();
}

void NativeDeviceInfo::parse() {
    const auto content = platform::app::DeviceFile::read(_propfilename);
    if (!content) {
        logger()->warning("The device property file " + _propfilename + " cannot be read");
    }
    std::string_view rest = content ? std::string_view(*content) : std::string_view();
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (end != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        parseLine(line, _debug);
    }
    dispatchEvent(
        std::make_shared<events::NativeDeviceInfoEvent>(events::NativeDeviceInfoEvent::PROPERTIES_PARSED));
}

void NativeDeviceInfo::parseLine(std::string_view line, bool debug) {
    if (line.empty() || line.find('#') != std::string_view::npos) {
        return;
    }
    for (auto* property : NativeDeviceProperties::DEVICE_PROPERTIES) {
        if (containsKey(line, property->configKey())) {
            property->setValue(valueOf(line));
            if (debug) {
                traceMatch(*property);
            }
            return;
        }
    }
}

} // namespace util
