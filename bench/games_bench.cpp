// The eight games as a player meets them: each opened on the local game server, started on a
// clock of its own, its stage stepped and presented by the app's own window on every frame pulse, as
// the app's loop does (on SDL's off-screen video driver, so no display is needed), on the 640 × 1136 stage,
// as the end-to-end tests play them; the landscape games draw their content turned, as on a phone. For each
// game: the frames at idle, while the reels spin at speed (the server's answer held back by not turning the
// network) with no pointer and with the mouse resting over the reels, which has the pointer's object found
// again at every frame, while they stop and while a win is presented, as median and 99th percentile with the
// operator-new calls per frame (game time and drawing, not the network), and the time from opening the game
// to its first idle frame. Every figure is printed beside its goal. With VELBROOK_TRACE_NEW set, each
// allocation of an idle or spinning frame prints where it was made.

#include "AllocationCounter.h"

#include "e2e/GamePlayFixture.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "host/content/init/GameRootClasses.h"
#include "platform/app/DeviceFacts.h"
#include "platform/app/NativeApplication.h"
#include "platform/display/StageFramePulse.h"
#include "platform/loop/Scheduler.h"
#include "platform/window/AppWindow.h"
#include "platform/window/StageViewport.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using A = common::actions::BrivaneActionCreator;
using Clock = std::chrono::steady_clock;

constexpr double MEDIAN_GOAL_MS = 4;
constexpr double P99_GOAL_MS = 8;
constexpr double START_GOAL_MS = 300;
constexpr int IDLE_FRAMES = 240;
constexpr int WINDOW_WARM_FRAMES = 10;
constexpr int SPIN_WARM_FRAMES = 30;
constexpr int SPIN_FRAMES = 180;
// Over the middle of the reels in every game, upright or turned.
constexpr platform::display::Point OVER_THE_REELS = {320, 540};
// Rounds are played until this many showed a win, or the most rounds were played.
constexpr int WIN_ROUNDS = 2;
constexpr int MOST_ROUNDS = 10;
constexpr int MOST_FRAMES_A_ROUND = 60 * 60;
// A round that outlasts its frames (a pick that nobody makes waits a minute for its time-out, a
// long series of free games) is let end, untimed, before the next round starts.
constexpr int MOST_FRAMES_TO_IDLE = 10 * 60 * 60;

struct GameCase {
    const char* name;
    const char* className;
    double contentId;
};

const GameCase GAMES[] = {{"Quintel", "Quintel", 9},  {"Astrevo", "AVO27", 17},
                          {"Velkara", "Velkara", 29}, {"Lorimont", "Lorimont", 30},
                          {"Pyrelle", "Pyrelle", 16}, {"Cindral", "Cindral", 10},
                          {"Vorrick", "Vorrick", 12}, {"Halvane", "Halvane", 6}};

// The frames of one kind: their times and the allocations made while they were made.
struct Frames {
    std::vector<double> milliseconds;
    std::size_t allocations = 0;

    double percentile(double fraction) const {
        if (milliseconds.empty()) {
            return 0;
        }
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1,
                               static_cast<std::size_t>(fraction * double(sorted.size())))];
    }
    double allocationsPerFrame() const {
        return milliseconds.empty() ? 0 : double(allocations) / double(milliseconds.size());
    }
};

struct Figures {
    Frames idle, spin, spinPointed, stop, win;
    double startMs = 0;
    bool started = false;
};

class GameRun : public e2e::GamePlayFixture {
public:
    explicit GameRun(const GameCase& game) : _game(game) {
        framesPerSecond = 60;
        params::MobileParameter::GAME_CLASS_Name = game.className;
    }
    ~GameRun() override {
        if (_presenting != 0) {
            scheduler().removeFrameListener(_presenting);
        }
        params::MobileParameter::GAME_CLASS_Name = _className;
    }

    void TestBody() override {}

    Figures measure() {
        Figures figures;
        if (!startServer({})) {
            return figures;
        }
        const auto begin = Clock::now();
        const std::string className = _game.className;
        startGame(_game.contentId, [&className] { return content::init::GameRootClasses::create(className); },
                  {A::STOP_SPINNING, A::SPINNING_DONE_ACTION, A::WINLINE_ANIMATION_ACTION});
        if (!started.factories.logicFactory || !atIdle()) {
            return figures;
        }
        std::string error;
        _window = platform::window::AppWindow::open(stage, _application, _device, error);
        if (!_window) {
            std::printf("  no window: %s\n", error.c_str());
            return figures;
        }
        // The stage's frame first, as the app's loop has it: clips step on and the pointer's
        // object is found again before the window draws.
        _pulse = std::make_unique<platform::display::StageFramePulse>(scheduler(), stage);
        _presenting = scheduler().addFrameListener([this] { present(); });
        // The window's first frames take its first events (shown, exposed, focus) once.
        for (int frame = 0; frame < WINDOW_WARM_FRAMES; ++frame) {
            turn(false, nullptr);
        }
        figures.startMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        figures.started = true;

        for (int frame = 0; frame < IDLE_FRAMES; ++frame) {
            turn(true, &figures.idle, true);
        }
        for (int round = 0, wins = 0; round < MOST_ROUNDS && wins < WIN_ROUNDS; ++round) {
            wins += playRound(figures) ? 1 : 0;
        }
        return figures;
    }

private:
    // One step of the clock: what the network brought (not timed), then game time. The window
    // presents on the frame pulse, as the app's loop has it, and each frame it presents is timed
    // from the end of the frame before (or the step's start): the game time since and the drawing.
    void turn(bool network, Frames* frames, bool steady = false) {
        if (network) {
            if (context().stopped()) {
                context().restart();
            }
            context().poll();
        }
        _timed = frames;
        bench::traceAllocations(steady && _traceSteadyFrames);
        _allocationsBefore = bench::allocationCount();
        _frameStart = Clock::now();
        scheduler().advance(STEP);
        bench::traceAllocations(false);
        _timed = nullptr;
    }

    void present() {
        _window->frame();
        const auto end = Clock::now();
        // Counted before the bench's own note of the frame, which may grow its list.
        const std::size_t allocations = bench::allocationCount() - _allocationsBefore;
        if (_timed) {
            _timed->allocations += allocations;
            _timed->milliseconds.push_back(
                std::chrono::duration<double, std::milli>(end - _frameStart).count());
        }
        _allocationsBefore = bench::allocationCount();
        _frameStart = Clock::now();
    }

    // A round from its start to idle again, each frame noted by what the game shows; whether it
    // presented a win.
    bool playRound(Figures& figures) {
        for (int frame = 0; frame < MOST_FRAMES_TO_IDLE && !atIdle(); ++frame) {
            turn(true, nullptr);
        }
        const int stops = observer->seen[A::STOP_SPINNING];
        const int stopped = observer->seen[A::SPINNING_DONE_ACTION];
        const int wins = observer->seen[A::WINLINE_ANIMATION_ACTION];
        const int accounted = startRound();
        for (int frame = 0; frame < SPIN_WARM_FRAMES; ++frame) {
            turn(false, nullptr);
        }
        for (int frame = 0; frame < SPIN_FRAMES; ++frame) {
            turn(false, &figures.spin, true);
        }
        pointAt(OVER_THE_REELS);
        for (int frame = 0; frame < SPIN_WARM_FRAMES; ++frame) {
            turn(false, nullptr);
        }
        for (int frame = 0; frame < SPIN_FRAMES; ++frame) {
            turn(false, &figures.spinPointed, true);
        }
        leaveWindow();
        for (int frame = 0; frame < MOST_FRAMES_A_ROUND; ++frame) {
            if (observer->seen[A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION] > accounted && atIdle()) {
                break;
            }
            if (offered()) {
                invoke(A::GAMBLE_COLLECT);
            }
            Frames* kind = nullptr;
            if (observer->seen[A::SPINNING_DONE_ACTION] > stopped) {
                kind = observer->seen[A::WINLINE_ANIMATION_ACTION] > wins ? &figures.win : nullptr;
            } else if (observer->seen[A::STOP_SPINNING] > stops) {
                kind = &figures.stop;
            }
            turn(true, kind);
        }
        return observer->seen[A::WINLINE_ANIMATION_ACTION] > wins;
    }

    // The mouse moved to the stage point, as the window would tell of it.
    void pointAt(platform::display::Point at) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(_window->windowId()), &width, &height);
        const platform::window::StageViewport viewport(stage->stageWidth(), stage->stageHeight(), width,
                                                       height, stage->contentTurn());
        // The viewport's map is affine: solved for the window point from three of its images.
        const auto origin = viewport.toStage(0, 0);
        const auto right = viewport.toStage(1, 0);
        const auto down = viewport.toStage(0, 1);
        const double ax = right.x - origin.x, ay = right.y - origin.y;
        const double bx = down.x - origin.x, by = down.y - origin.y;
        const double dx = at.x - origin.x, dy = at.y - origin.y;
        const double det = ax * by - ay * bx;
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = _window->windowId();
        event.motion.x = static_cast<Sint32>(std::lround((dx * by - dy * bx) / det));
        event.motion.y = static_cast<Sint32>(std::lround((ax * dy - ay * dx) / det));
        SDL_PushEvent(&event);
    }
    void leaveWindow() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = _window->windowId();
        event.window.event = SDL_WINDOWEVENT_LEAVE;
        SDL_PushEvent(&event);
    }

    GameCase _game;
    std::unique_ptr<platform::display::StageFramePulse> _pulse;
    bool _traceSteadyFrames = std::getenv("VELBROOK_TRACE_NEW") != nullptr;
    std::string _className = params::MobileParameter::GAME_CLASS_Name;
    platform::app::NativeApplication _application{"bench"};
    platform::app::DeviceFacts _device;
    std::unique_ptr<platform::window::AppWindow> _window;
    platform::loop::FrameListenerId _presenting = 0;
    Frames* _timed = nullptr;
    std::size_t _allocationsBefore = 0;
    Clock::time_point _frameStart;
};

int printFrames(const char* kind, const Frames& frames, bool steady) {
    if (frames.milliseconds.empty()) {
        std::printf("  %-12s no frames  MISSED\n", kind);
        return 1;
    }
    const double median = frames.percentile(0.5);
    const double p99 = frames.percentile(0.99);
    const double perFrame = frames.allocationsPerFrame();
    const bool fast = median < MEDIAN_GOAL_MS && p99 < P99_GOAL_MS;
    const bool quiet = !steady || perFrame == 0;
    std::printf("  %-12s median %6.2f ms (goal < %.0f)  p99 %6.2f ms (goal < %.0f)  new/frame %7.2f (%s)  "
                "%4zu frames%s\n",
                kind, median, MEDIAN_GOAL_MS, p99, P99_GOAL_MS, perFrame, steady ? "goal 0" : "no goal",
                frames.milliseconds.size(), fast && quiet ? "" : "  MISSED");
    return fast && quiet ? 0 : 1;
}

} // namespace

// Plays the games named on the command line, or all eight.
int main(int argc, char** argv) {
    // The local server's logging settings log every action; writing them is no part of a frame.
    logging::Logger::enabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::vector<std::string> chosen(argv + 1, argv + argc);
    int missed = 0;
    for (const GameCase& game : GAMES) {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), game.name) == chosen.end()) {
            continue;
        }
        Figures figures;
        {
            GameRun run(game);
            figures = run.measure();
        }
        std::printf("%s\n", game.name);
        if (!figures.started) {
            std::printf("  the game did not start  MISSED\n");
            ++missed;
            continue;
        }
        missed += printFrames("idle", figures.idle, true);
        missed += printFrames("spin", figures.spin, true);
        missed += printFrames("spin+pointer", figures.spinPointed, true);
        missed += printFrames("stop", figures.stop, false);
        missed += printFrames("win", figures.win, false);
        const bool quick = figures.startMs < START_GOAL_MS;
        std::printf("  open to first idle frame %6.0f ms (goal < %.0f)%s\n", figures.startMs, START_GOAL_MS,
                    quick ? "" : "  MISSED");
        missed += quick ? 0 : 1;
        std::fflush(stdout);
    }
    std::printf("%d figures missed their goals\n", missed);
    return 0;
}
