/*
 * Parses the command line and either answers it at once or runs the application. Bad arguments end
 * with code 2 and the usage on the error stream; otherwise AppRunner's result is the exit code.
 */
#include "platform/app/AppRunner.h"
#include "platform/app/LaunchOptions.h"

#include <iostream>
#include <string>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
    using platform::app::LaunchOptions;
    const auto parsed = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "velbrook: " << *error << '\n' << LaunchOptions::USAGE << '\n';
        return 2;
    }
    const auto& options = std::get<LaunchOptions>(parsed);
    // Help is tested before version, so with both set only the usage is printed.
    if (options.help) {
        std::cout << LaunchOptions::USAGE << '\n';
        return 0;
    }
    if (options.version) {
        std::cout << "velbrook " << VELBROOK_VERSION << '\n';
        return 0;
    }
    return platform::app::AppRunner(options, VELBROOK_VERSION).run();
}
