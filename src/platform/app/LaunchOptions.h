#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::app {

// What the command line asks of a run of the app.
class LaunchOptions {
public:
    // The options, or a text saying what is wrong with the command line.
    static std::variant<LaunchOptions, std::string> parse(const std::vector<std::string>& arguments);

    static constexpr const char* USAGE =
        "usage: velbrook [--headless] [--screenshot FILE [--after MS]] [--frames N] [--content DIR|URL]\n"
        "                [--param NAME=VALUE]... [--driven] | --version | --help\n"
        "  --content DIR|URL   where the start-up files, texts and art are found\n"
        "  --param NAME=VALUE  a start parameter (repeatable), as the server's dataServer=HOST:PORT\n"
        "  --driven            takes input events and questions, one a line, on standard input and\n"
        "                      answers on standard output (for end-to-end tests)";

    bool version = false;
    // Only the usage is asked for.
    bool help = false;
    // No window and no audio device: the stage is drawn off-screen only.
    bool headless = false;
    // Input comes, as well, from a test driver's lines on standard input (ScriptedInput).
    bool driven = false;
    // The PNG file that receives what the stage shows once afterMs of scheduler time have passed;
    // the app ends when it is written.
    std::optional<std::string> screenshot;
    double afterMs = 0;
    // The app ends after this many frames.
    std::optional<long> frames;
    // The content base location, a folder or an address.
    std::optional<std::string> content;
    // Start parameters in the order given; a later one of the same name wins.
    std::vector<std::pair<std::string, std::string>> params;
};

} // namespace platform::app
