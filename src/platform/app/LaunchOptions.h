#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::app {

// What the command line asks of a run of the app.
class LaunchOptions {
public:
    // The options, or a text saying what is wrong with the command line.
    static std::variant<LaunchOptions, std::string> parse(const std::vector<std::string>& arguments);

    static constexpr const char* USAGE =
        "usage: velbrook [--headless] [--screenshot FILE [--after MS]] [--frames N] | --version | --help";

    bool version = false;
    // Only the usage is asked for.
    bool help = false;
    // No window and no audio device: the stage is drawn off-screen only.
    bool headless = false;
    // The PNG file that receives what the stage shows once afterMs of scheduler time have passed;
    // the app ends when it is written.
    std::optional<std::string> screenshot;
    double afterMs = 0;
    // The app ends after this many frames.
    std::optional<long> frames;
};

} // namespace platform::app
