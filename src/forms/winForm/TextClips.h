#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace forms::winform {

// A clip holding one text field "text_txt" whose format is the look of its text.
class TextClip : public platform::display::MovieClip {
public:
    std::shared_ptr<platform::display::TextField> field() const;

protected:
    void draw(double size, bool bold);
};

// The title's look.
class TextFieldBannerMovie : public TextClip {
public:
    static std::shared_ptr<TextFieldBannerMovie> create();
    std::string className() const override { return "TextFieldBannerMovie"; }
};

// The message's look.
class TextFieldMovie : public TextClip {
public:
    static std::shared_ptr<TextFieldMovie> create();
    std::string className() const override { return "TextFieldMovie"; }
};

// Carries a text with a glow: the text goes into its child clip "textMovie".
class GlowMovie : public platform::display::MovieClip {
public:
    static std::shared_ptr<GlowMovie> create();
    std::shared_ptr<platform::display::MovieClip> textMovie() const;
    std::string className() const override { return "GlowMovie"; }
};

// The spinner of a loader popup without a progress bar.
class LoaderMC : public platform::display::MovieClip {
public:
    static std::shared_ptr<LoaderMC> create();
    std::string className() const override { return "LoaderMC"; }
};

} // namespace forms::winform
