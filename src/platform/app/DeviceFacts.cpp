/*
 * Reads the device's language and system text once, in detect, and falls back to "en" and "Linux"
 * where the environment or the kernel gives nothing usable. The screen size keeps its defaults
 * until it is set.
 */
#include "platform/app/DeviceFacts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sys/utsname.h>

namespace platform::app {

namespace {

// The first of the variables that decide the messages' language and are set, as the C library reads them.
std::string environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, and the next one is asked.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "";
}

std::string kernelText() {
    utsname names{};
    if (uname(&names) != 0) {
        return "Linux";
    }
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

} // namespace

DeviceFacts DeviceFacts::detect() {
    DeviceFacts facts;
    facts._language = languageOf(environmentLocale());
    facts._osText = kernelText();
    return facts;
}

std::string DeviceFacts::languageOf(const std::string& locale) {
    const auto end = locale.find_first_of("_.@-");
    std::string language = locale.substr(0, end);
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool letters =
        std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); });
    // Three-letter codes pass too. "C.UTF-8" is cut to "c" and "POSIX" becomes "posix"; both fail
    // on length and give "en".
    if (language.size() < 2 || language.size() > 3 || !letters || language == "c") {
        return "en";
    }
    return language;
}

void DeviceFacts::setFullScreenSize(int width, int height) {
    // Both or neither: one side of 0 or less leaves the earlier size in place.
    if (width > 0 && height > 0) {
        _fullScreenWidth = width;
        _fullScreenHeight = height;
    }
}

} // namespace platform::app
