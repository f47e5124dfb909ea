#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/StyledText.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextLayout.h"

#include <memory>
#include <string>

namespace platform::display {

// A box of text with formats. Text is laid out again only when text, formats or the box
// change. With auto-size the box follows the text: "left" keeps its left edge, "center" its
// middle, "right" its right edge; with word wrap only the height follows. An input field whose
// text runs past its box scrolls it to keep the caret in view, as a phone's edit field does:
// sideways, and up in a multi-line field. Indices count characters, not bytes.
class TextField : public DisplayObject {
public:
    // Space between the box and the text on every side.
    static constexpr double GUTTER = 2;

    TextField();

    const std::string& text() const { return _content.text; }
    // The new text takes the default format as a whole.
    void setText(const std::string& text);
    void appendText(const std::string& text);
    std::string htmlText() const;
    void setHtmlText(const std::string& html);
    int length() const;

    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    // Formats text set from now on; unset fields keep their former value.
    void setDefaultTextFormat(const TextFormat& format);
    // Applies the set fields to the characters begin..end-1 of the present text; without
    // indices to all of it, with only begin to that one character.
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
    // The fields that all characters of the range share; the others are unset.
    TextFormat getTextFormat(int beginIndex = -1, int endIndex = -1) const;
    std::uint32_t textColor() const { return _defaultFormat.color.value_or(0); }
    // Colours the present text and text set from now on.
    void setTextColor(std::uint32_t rgb);

    const std::string& autoSize() const { return _autoSize; }
    void setAutoSize(const std::string& mode);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline) { _multiline = multiline; }
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool password);

    // Switches that input and the host read; they do not change how the text looks here.
    bool selectable() const { return _selectable; }
    void setSelectable(bool selectable) { _selectable = selectable; }
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool embed) { _embedFonts = embed; }
    const std::string& antiAliasType() const { return _antiAliasType; }
    void setAntiAliasType(const std::string& type) { _antiAliasType = type; }
    // "dynamic" or "input".
    const std::string& type() const { return _type; }
    void setType(const std::string& type);
    const std::string& restrict() const { return _restrict; }
    void setRestrict(const std::string& characters) { _restrict = characters; }
    int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count; }

    // Where typed text goes: the selection begin..end (character indices), a caret when equal.
    int caretIndex() const { return _selectionEnd; }
    int selectionBeginIndex() const { return _selectionBegin; }
    int selectionEndIndex() const { return _selectionEnd; }
    // Clamped to the text.
    void setSelection(int beginIndex, int endIndex);
    // Replaces the selection with those characters of `text` that `restrict` allows, as far as
    // maxChars leaves room (0: no limit), and puts the caret after them.
    void replaceSelectedText(const std::string& text);
    // Whether `restrict` lets the character be typed: "A-Z0-9" ranges, "^" for the characters
    // that may not be, "\\" before a literal "-", "^" or "\\"; an empty restrict allows all.
    bool allows(char32_t character) const;

    bool needsSoftKeyboard() const { return _needsSoftKeyboard; }
    void setNeedsSoftKeyboard(bool needs) { _needsSoftKeyboard = needs; }
    // Raises the on-screen keyboard; false, as a desktop has none.
    bool requestSoftKeyboard() const { return false; }

    bool border() const { return _border; }
    void setBorder(bool border) { _border = border; }
    std::uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(std::uint32_t rgb) { _borderColor = rgb; }
    bool background() const { return _background; }
    void setBackground(bool background) { _background = background; }
    std::uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(std::uint32_t rgb) { _backgroundColor = rgb; }

    double textWidth() const { return layout().textWidth(); }
    double textHeight() const { return layout().textHeight(); }
    int numLines() const { return layout().numLines(); }

    // The box is sized, not scaled, by width and height.
    void setWidth(double width) override;
    void setHeight(double height) override;

    const TextLayout& layout() const;
    // Where the laid-out text starts inside the box; an input field's moves to keep the caret in view.
    Point textOrigin() const;

    Rectangle contentBounds() const override { return {0, 0, _boxWidth, _boxHeight}; }
    bool contentHit(Point local) const override { return contentBounds().contains(local.x, local.y); }
    void paintContent(ContentPainter& painter) const override;
    std::string className() const override { return "TextField"; }

private:
    void changed();
    // The auto-sized box takes the text's size.
    void followText();
    void keepCaretInView();
    StyledText shownText() const;

    StyledText _content;
    TextFormat _defaultFormat;
    double _boxWidth = 100;
    double _boxHeight = 100;
    std::string _autoSize = "none";
    bool _wordWrap = false;
    bool _multiline = false;
    bool _password = false;
    bool _selectable = true;
    bool _embedFonts = false;
    std::string _antiAliasType = "normal";
    std::string _type = "dynamic";
    std::string _restrict;
    int _maxChars = 0;
    bool _border = false;
    std::uint32_t _borderColor = 0x000000;
    bool _background = false;
    std::uint32_t _backgroundColor = 0xFFFFFF;
    int _selectionBegin = 0;
    int _selectionEnd = 0;
    // How far an input field's text is moved left, and a multi-line one's up, to keep the caret
    // in view, in pixels.
    double _scrollH = 0;
    double _scrollV = 0;
    bool _needsSoftKeyboard = false;
    mutable std::unique_ptr<TextLayout> _layout;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace platform::display
