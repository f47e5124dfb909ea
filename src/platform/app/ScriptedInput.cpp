/*
 * Drives the app from text lines: each line becomes SDL events for the window input layer, a
 * question about the stage, or a request to exit. The constructor starts the first read, and each
 * completed read handles one line and then starts the next, so commands run one at a time in the
 * order they arrive. Reads, stage lookups and events share the context's loop, and replies leave
 * through answer(). Clicks and keys get no reply when they succeed.
 */
#include "platform/app/ScriptedInput.h"

#include "platform/app/NativeApplication.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/StageSnapshot.h"
#include "platform/display/TextField.h"

#include <boost/asio/read_until.hpp>

#include <cctype>
#include <functional>
#include <sstream>

namespace platform::app {

namespace {

using display::DisplayObjectPtr;

// The first object of the name, depth first, among those shown: a hidden parent hides its children.
DisplayObjectPtr firstShown(const DisplayObjectPtr& object, const std::string& name,
                            const std::function<bool(const DisplayObjectPtr&)>& accepts) {
    if (!object || !object->visible()) {
        return nullptr;
    }
    // An object of the right name that is not accepted is still searched: for "text score", a
    // container named "score" is passed over, and a text field "score" inside it is found.
    if (object->name() == name && accepts(object)) {
        return object;
    }
    if (auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(object)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            if (auto found = firstShown(container->getChildAt(i), name, accepts)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The driven app opens no window.
constexpr const char* NO_VIDEO_DRIVER = "";

SDL_Event mouseButton(Uint32 type, double x, double y) {
    // The whole event is zeroed first, so fields not set below are not left undefined. Coordinates
    // lose their fraction in the cast: 10.9 becomes 10.
    SDL_Event event{};
    event.button.type = type;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(x);
    event.button.y = static_cast<Sint32>(y);
    return event;
}

} // namespace

ScriptedInput::ScriptedInput(boost::asio::io_context& context, int descriptor, std::ostream& answers,
                             const display::StagePtr& stage, NativeApplication& application)
    : _input(context, descriptor), _answers(answers), _stage(stage), _application(application),
      _viewport(stage->stageWidth(), stage->stageHeight(), stage->stageWidth(), stage->stageHeight()),
      _window(stage, application, NO_VIDEO_DRIVER) {
    // Comes last, when every member the handler uses is built. The handler itself runs from the
    // context, not inside this call.
    readNext();
}

ScriptedInput::~ScriptedInput() {
    // The descriptor belongs to whoever opened it (standard input): it stays open.
    _input.release();
}

void ScriptedInput::readNext() {
    boost::asio::async_read_until(_input, _buffer, '\n',
                                  [this](const boost::system::error_code& error, std::size_t) {
                                      // The end of the stream and a cancelled read both arrive
                                      // here as errors. The handler then touches no member and
                                      // starts no further read. A last line without its newline
                                      // ends this way too and is not handled.
                                      if (error) {
                                          return;
                                      }
                                      // One read may bring several lines. Only the first is taken
                                      // out; the rest stay in the buffer, where the next read
                                      // finds them before it waits for more input.
                                      std::istream lines(&_buffer);
                                      std::string line;
                                      std::getline(lines, line);
                                      handle(line);
                                      readNext();
                                  });
}

// A known command returns from its own branch. One with a missing or malformed argument falls
// through to the last line, so "click 10" is answered "unknown click 10". Arguments end at white
// space.
void ScriptedInput::handle(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    std::string argument;
    words >> command;
    if (command == "click") {
        double x = 0;
        double y = 0;
        if (words >> x >> y) {
            click(x, y);
            return;
        }
    } else if (command == "key" && (words >> argument)) {
        key(argument);
        return;
    } else if (command == "find" && (words >> argument)) {
        const auto found = firstShown(_stage, argument, [](const DisplayObjectPtr&) { return true; });
        if (!found) {
            answer("none " + argument);
            return;
        }
        const auto bounds = found->getBounds(_stage.get());
        std::ostringstream text;
        text << "found " << argument << ' ' << bounds.x << ' ' << bounds.y << ' ' << bounds.width << ' '
             << bounds.height;
        answer(text.str());
        return;
    } else if (command == "text" && (words >> argument)) {
        const auto found = firstShown(_stage, argument, [](const DisplayObjectPtr& object) {
            return std::dynamic_pointer_cast<display::TextField>(object) != nullptr;
        });
        // The static cast relies on the filter above, which accepted text fields only.
        answer(found ? "text " + argument + " " + std::static_pointer_cast<display::TextField>(found)->text()
                     : "none " + argument);
        return;
    } else if (command == "shot" && (words >> argument)) {
        answer((display::StageSnapshot::writePng(*_stage, argument) ? "shot " : "failed ") + argument);
        return;
    } else if (command == "quit") {
        _application.exit(0);
        return;
    }
    answer("unknown " + line);
}

void ScriptedInput::click(double x, double y) {
    // Read once, so that the press and the release are handled with the same size.
    const int width = _stage->stageWidth();
    const int height = _stage->stageHeight();
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        _window.handle(mouseButton(type, x, y), _viewport, width, height);
    }
}

void ScriptedInput::key(const std::string& name) {
    // SDL looks up a single letter without regard to case: "D" and "d" press the same key, but the
    // text event below carries the letter as written. An unknown name is answered before any event
    // is sent.
    const SDL_Keycode symbol = SDL_GetKeyFromName(name.c_str());
    if (symbol == SDLK_UNKNOWN) {
        answer("unknown key " + name);
        return;
    }
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = symbol;
        _window.handle(event, _viewport, _stage->stageWidth(), _stage->stageHeight());
        // A keyboard types its printable keys as text between the press and the release.
        if (type == SDL_KEYDOWN && name.size() == 1 && std::isprint(static_cast<unsigned char>(name[0]))) {
            SDL_Event text{};
            text.text.type = SDL_TEXTINPUT;
            // The zeroed event supplies the terminator after this one character. A name of more
            // than one byte, such as "Return", sends no text.
            text.text.text[0] = name[0];
            _window.handle(text, _viewport, _stage->stageWidth(), _stage->stageHeight());
        }
    }
}

void ScriptedInput::answer(const std::string& line) {
    // std::endl also flushes, so a driver waiting for the answer is not held up by buffering.
    _answers << line << std::endl;
}

} // namespace platform::app
