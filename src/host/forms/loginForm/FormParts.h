#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace forms::loginForm {

// The pieces the desktop forms are drawn from: a panel, plain and input texts, a labelled button.
struct FormParts {
    static std::shared_ptr<platform::display::Sprite> panel(double width, double height);
    static std::shared_ptr<platform::display::TextField> text(const std::string& name,
                                                              const std::string& content, double x, double y,
                                                              double width, std::uint32_t color = 0xffffff);
    static std::shared_ptr<platform::display::TextField> input(const std::string& name, double x, double y,
                                                               double width);
    // A hidden warning in red.
    static std::shared_ptr<platform::display::TextField>
    warning(const std::string& name, const std::string& content, double x, double y, double width);
    static std::shared_ptr<platform::display::Sprite>
    button(const std::string& name, const std::string& label, double x, double y, double width = 90);
};

// The "please wait" panel a form lays over itself.
class ProgressScreen : public platform::display::MovieClip {
public:
    static std::shared_ptr<ProgressScreen> create(double width, double height);
    // Lays the form's panel, made at the first need, with the message over the form.
    static void showOver(platform::display::DisplayObjectContainer& form,
                         std::shared_ptr<ProgressScreen>& panel, double width, double height,
                         const std::string& message);
    // Takes the form's panel away if it is shown.
    static void takeOff(platform::display::DisplayObjectContainer& form,
                        const std::shared_ptr<ProgressScreen>& panel);
    std::shared_ptr<platform::display::TextField> progress_txt;
    std::string className() const override { return "ProgressScreen"; }
};

} // namespace forms::loginForm
