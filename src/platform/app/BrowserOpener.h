#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::app {

// Opens an address in the device's browser. Only http and https addresses go out, through
// xdg-open started without a shell, so that nothing in the address runs as a command or script.
class BrowserOpener {
public:
    // Starts the program of the argument vector; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    // Starts the programs for real.
    BrowserOpener();
    explicit BrowserOpener(Launcher launcher);

    // The window target ("_blank", "_self") means nothing outside a page. False when the address
    // was refused or the browser could not be started.
    bool open(const std::string& url, const std::string& target = "_blank");

    // The argument vector that would open the address; none for an address that is refused.
    static std::optional<std::vector<std::string>> commandFor(const std::string& url);

private:
    Launcher _launcher;
};

} // namespace platform::app
