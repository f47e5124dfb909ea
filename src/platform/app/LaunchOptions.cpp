/*
 * Walks the arguments once from left to right, filling the options, and stops at the first mistake
 * with a text for the user. An option that takes a value consumes the next argument too. Rules
 * that span several options are checked after the walk.
 */
#include "platform/app/LaunchOptions.h"

#include <charconv>
#include <cmath>

namespace platform::app {

namespace {

// Accepts a text only if the number uses all of it, so "12x", "12 " and an empty text give none.
template <typename Number> std::optional<Number> wholeText(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::variant<LaunchOptions, std::string> LaunchOptions::parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    bool afterGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool takesValue = option == "--screenshot" || option == "--after" || option == "--frames" ||
                                option == "--content" || option == "--param";
        // Checked ahead of the branches, so that each may read arguments[++i] without running past
        // the end.
        if (takesValue && i + 1 >= arguments.size()) {
            return option + " needs a value";
        }
        if (option == "--version") {
            options.version = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--driven") {
            options.driven = true;
        } else if (option == "--screenshot") {
            options.screenshot = arguments[++i];
            if (options.screenshot->empty()) {
                return "--screenshot needs a file name";
            }
        } else if (option == "--after") {
            const auto ms = wholeText<double>(arguments[++i]);
            // The number parser also accepts "inf" and "nan", so the finite check is needed; 0 is
            // allowed.
            if (!ms || !std::isfinite(*ms) || *ms < 0) {
                // The index has already moved on, so this quotes the value and not the option.
                return "--after needs a number of milliseconds, not \"" + arguments[i] + "\"";
            }
            options.afterMs = *ms;
            afterGiven = true;
        } else if (option == "--frames") {
            const auto frames = wholeText<long>(arguments[++i]);
            if (!frames || *frames < 1) {
                return "--frames needs a whole number of frames above 0, not \"" + arguments[i] + "\"";
            }
            options.frames = *frames;
        } else if (option == "--content") {
            options.content = arguments[++i];
            if (options.content->empty()) {
                return "--content needs a folder or an address";
            }
        } else if (option == "--param") {
            const std::string& pair = arguments[++i];
            // Splits at the first equals sign: "a=b=c" gives the name "a" and the value "b=c".
            // "a=" is an empty value, while "=b" has no name and is refused.
            const auto equals = pair.find('=');
            if (equals == std::string::npos || equals == 0) {
                return "--param needs NAME=VALUE, not \"" + pair + "\"";
            }
            options.params.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
        } else {
            return "unknown option \"" + option + "\"";
        }
    }
    // Only known after the last argument, as --after may come before --screenshot.
    if (afterGiven && !options.screenshot) {
        return "--after only goes with --screenshot";
    }
    return options;
}

} // namespace platform::app
