#pragma once

#include <optional>
#include <string>

namespace platform::app {

// What the app knows of the device it runs on.
class DeviceFacts {
public:
    // Reads the locale from the environment and the OS from the kernel.
    static DeviceFacts detect();

    // The two-letter language of a POSIX locale text ("de_DE.UTF-8" gives "de"); "en" for the
    // C or POSIX locale, an empty text or one that names no language.
    static std::string languageOf(const std::string& locale);

    // The lower-case language code of the device.
    const std::string& language() const { return _language; }
    // The OS name, release and machine, as in "Linux 6.1.0 x86_64".
    const std::string& osText() const { return _osText; }
    // The screen's size in pixels; the window sets it once it knows the display.
    int fullScreenWidth() const { return _fullScreenWidth; }
    int fullScreenHeight() const { return _fullScreenHeight; }

    void setLanguage(std::string language) { _language = std::move(language); }
    void setOsText(std::string osText) { _osText = std::move(osText); }
    void setFullScreenSize(int width, int height);

    static constexpr int DEFAULT_SCREEN_WIDTH = 640;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 1136;

private:
    std::string _language = "en";
    std::string _osText;
    int _fullScreenWidth = DEFAULT_SCREEN_WIDTH;
    int _fullScreenHeight = DEFAULT_SCREEN_HEIGHT;
};

} // namespace platform::app
