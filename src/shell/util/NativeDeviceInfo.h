#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>
#include <string_view>

namespace util {

// Reads the device's system property file into NativeDeviceProperties and announces the end
// of the parse with NativeDeviceInfoEvent::PROPERTIES_PARSED, within the call.
class NativeDeviceInfo : public platform::events::EventDispatcher {
public:
    // Where the property file is looked for; a setting, absent on a desktop.
    static inline std::string PROPERTY_FILE = "/system/build.prop";

    explicit NativeDeviceInfo(std::string propfilename = PROPERTY_FILE, bool debug = false);

    // True when a property file can be read at the path.
    bool isSupported() const;
    // Listeners must be added before the call.
    void parse();
    bool getDebug() const { return _debug; }
    void setDebug(bool value) { _debug = value; }

    // The properties that one line of the file sets; the line is taken whole, without its end.
    static void parseLine(std::string_view line, bool debug = false);

    std::string className() const override { return "NativeDeviceInfo"; }

private:
    std::string _propfilename;
    bool _debug;
};

} // namespace util
