#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

namespace forms::winform {

// The library clips without code of their own that carry the message box's texts.
class TextClips {
public:
    using TextFieldPtr = std::shared_ptr<platform::display::TextField>;

    // The field "text_txt" of a fresh title clip (TextFieldBannerMovie); its format is the title's look.
    static TextFieldPtr titleField();
    // The field "text_txt" of a fresh message clip (TextFieldMovie); its format is the message's look.
    static TextFieldPtr messageField();
    // A fresh glow clip (GlowMovie) carrying the field in its "textMovie", in place of the
    // placeholder there.
    static platform::display::DisplayObjectPtr glow(const TextFieldPtr& field);
};

} // namespace forms::winform
