#pragma once

#include "platform/display/Stage.h"
#include "platform/window/StageViewport.h"
#include "platform/window/WindowInput.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/streambuf.hpp>

#include <ostream>
#include <string>

namespace platform::app {

class NativeApplication;

// A test driver's lines, read from a stream on the app's loop: input events that go through the
// window input layer as a window of the stage's size would give them, and questions about what
// the stage shows, each answered with one line on the output.
//   click X Y        the left button pressed and released at the stage point
//   key NAME         a key pressed and released: a character ("d", "1") or SDL's key name ("Return")
//   find NAME        "found NAME X Y WIDTH HEIGHT": the stage bounds of the first shown object of
//                    that name, or "none NAME"
//   text NAME        "text NAME CONTENT": the content of the first shown text field of that name,
//                    or "none NAME"
//   shot FILE        "shot FILE" once the stage is written to the PNG file, or "failed FILE"
//   quit             the app ends
// A line it does not know is answered "unknown LINE"; the end of the stream ends the reading only.
class ScriptedInput {
public:
    ScriptedInput(boost::asio::io_context& context, int descriptor, std::ostream& answers,
                  const display::StagePtr& stage, NativeApplication& application);
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void handle(const std::string& line);

private:
    void readNext();
    void click(double x, double y);
    void key(const std::string& name);
    void answer(const std::string& line);

    boost::asio::posix::stream_descriptor _input;
    boost::asio::streambuf _buffer;
    std::ostream& _answers;
    display::StagePtr _stage;
    NativeApplication& _application;
    window::StageViewport _viewport;
    window::WindowInput _window;
};

} // namespace platform::app
