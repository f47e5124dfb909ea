// A stand-alone reel host without any server. With a display it opens a window and spins on
// every key or click (Escape or closing the window ends it); given --shots or --headless, or
// without a display, it spins once to given stops, shows a win on chosen cells and writes
// screenshots at chosen times.
//
//   reel-demo [--art DIR] [--reels 5|3] [--stops 3,7,1,12,5] [--result-after MS]
//             [--win 0:1,1:1,2:1] [--shots 500,2500,3500] [--out PREFIX] [--seed N] [--headless 1]
//
// Without --stops the stops are random; in the window --stops gives a first spin. Each shot is
// written to PREFIX-<ms>.png.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/DeviceFacts.h"
#include "platform/app/NativeApplication.h"
#include "platform/window/AppWindow.h"
#include "reel-demo/ReelDemo.h"

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

std::int32_t toInt(const std::string& text, const std::string& what) {
    std::size_t used = 0;
    const long value = std::stol(text, &used);
    if (used != text.size() || value < -1'000'000 || value > 1'000'000) {
        throw std::invalid_argument("bad " + what + ": " + text);
    }
    return static_cast<std::int32_t>(value);
}

struct Options {
    std::string art = "assets/art/reels";
    std::int32_t reels = 5;
    std::vector<std::int32_t> stops;
    double resultAfterMs = 500;
    std::vector<slot::model::SymbolPos> win = {{0, 1}, {1, 1}, {2, 1}};
    std::vector<double> shots = {0, 600, 2600, 4000};
    std::string out = "reel-demo";
    unsigned seed = std::random_device{}();
    bool headless = false;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            throw std::invalid_argument("missing value for " + flag);
        }
        const std::string value = argv[++i];
        if (flag == "--art") {
            options.art = value;
        } else if (flag == "--reels") {
            options.reels = toInt(value, "reel count");
            if (options.reels != 3 && options.reels != 5) {
                throw std::invalid_argument("--reels takes 3 or 5");
            }
        } else if (flag == "--stops") {
            options.stops.clear();
            for (const auto& part : split(value, ',')) {
                options.stops.push_back(toInt(part, "stop"));
            }
        } else if (flag == "--result-after") {
            options.resultAfterMs = toInt(value, "time");
        } else if (flag == "--win") {
            options.win.clear();
            for (const auto& cell : split(value, ',')) {
                const auto parts = split(cell, ':');
                if (parts.size() != 2) {
                    throw std::invalid_argument("a win cell is reel:floor, not " + cell);
                }
                options.win.push_back({toInt(parts[0], "reel"), toInt(parts[1], "floor")});
            }
        } else if (flag == "--shots") {
            options.headless = true;
            options.shots.clear();
            for (const auto& part : split(value, ',')) {
                options.shots.push_back(toInt(part, "time"));
            }
        } else if (flag == "--out") {
            options.out = value;
        } else if (flag == "--headless") {
            options.headless = toInt(value, "flag") != 0;
        } else if (flag == "--seed") {
            options.seed = static_cast<unsigned>(toInt(value, "seed"));
        } else {
            throw std::invalid_argument("unknown option " + flag);
        }
    }
    for (const auto& cell : options.win) {
        if (cell.reel < 0 || cell.reel >= options.reels || cell.floor < 0 ||
            cell.floor >= reeldemo::DemoStrips::ROWS) {
            throw std::invalid_argument("win cell outside the window");
        }
    }
    return options;
}

// A desktop session names its display; without one a video driver may still start, off
// screen, where nobody could press a key.
bool desktopDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Runs the demo's manual clock at real time under the window until the window closes or the
// back key ends it. False when no window can be opened.
bool runInWindow(reeldemo::ReelDemo& demo) {
    platform::app::NativeApplication application("reel-demo");
    platform::app::DeviceFacts device = platform::app::DeviceFacts::detect();
    std::string error;
    const auto window = platform::window::AppWindow::open(demo.stage(), application, device, error);
    if (!window) {
        std::cerr << "reel-demo: no window (" << error << "); writing pictures instead\n";
        return false;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const double startMs = demo.now();
    while (!application.exitRequested()) {
        window->frame();
        demo.advanceTo(startMs + std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options = parse(argc, argv);
        reeldemo::ReelDemo demo(options.art, options.reels, options.seed);
        demo.inputResultAfterMs = options.resultAfterMs;
        demo.inputWinCells = options.win;
        if (!options.headless && desktopDisplay()) {
            if (!options.stops.empty()) {
                demo.spin(options.stops, options.resultAfterMs, options.win);
            }
            if (runInWindow(demo)) {
                return 0;
            }
        }
        if (options.stops.empty()) {
            std::mt19937 random(options.seed);
            std::uniform_int_distribution<std::int32_t> stop(0, 15);
            for (std::int32_t reel = 0; reel < options.reels; ++reel) {
                options.stops.push_back(stop(random));
            }
        }
        demo.spin(options.stops, options.resultAfterMs, options.win);
        for (const double shot : options.shots) {
            demo.advanceTo(shot);
            const std::string path = options.out + "-" + std::to_string(static_cast<long>(shot)) + ".png";
            if (!demo.writePng(path)) {
                std::cerr << "reel-demo: cannot write " << path << "\n";
                return 1;
            }
            std::cout << path << "\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "reel-demo: " << error.what() << "\n";
        return 2;
    }
}
