/*
 * Keeps a text as one UTF-8 string plus runs, byte ranges that each carry a format, and works out
 * its layout, box size, scroll and editing. Public indices count characters, so methods turn them
 * into byte offsets through Utf8 before touching the runs. Changes to the content or the box end
 * in changed(), which drops the cached layout, lets an auto-sized box follow the text and then
 * scrolls to the caret. layout() builds the cache again on first use, from the masked text for a
 * password field.
 */
#include "platform/display/TextField.h"

#include "platform/display/ContentPainter.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextEngine.h"
#include "platform/display/Utf8.h"

#include <algorithm>

namespace platform::display {

namespace {

// Sets every field, and merged() never unsets one, so the default format stays complete however it
// is changed later.
TextFormat initialFormat() {
    TextFormat format;
    format.font = "DejaVu Sans";
    format.size = 12;
    format.color = 0x000000;
    format.bold = false;
    format.italic = false;
    format.underline = false;
    format.align = "left";
    format.leading = 0;
    format.letterSpacing = 0;
    return format;
}

// Line ends of every platform become "\n".
std::string normaliseBreaks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += '\n';
            // A "\r\n" pair counts as one break: "a\r\nb\rc" becomes "a\nb\nc".
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            result += text[i];
        }
    }
    return result;
}

// Splits the runs so that one starts at `offset`.
void splitAt(std::vector<TextRun>& runs, std::size_t offset) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Both comparisons are strict, so an offset already on a run's edge changes nothing and no
        // empty run arises. Runs do not overlap, so at most one needs cutting.
        if (runs[i].begin < offset && offset < runs[i].end) {
            TextRun tail = runs[i];
            tail.begin = offset;
            runs[i].end = offset;
            runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
            return;
        }
    }
}

// Unsets each field of `shared` that differs in `other`. A field once unset stays unset, so
// calling this run after run leaves just what all of them agree on.
void keepShared(TextFormat& shared, const TextFormat& other) {
    const auto keep = [](auto& field, const auto& value) {
        if (field != value) {
            field.reset();
        }
    };
    keep(shared.font, other.font);
    keep(shared.size, other.size);
    keep(shared.color, other.color);
    keep(shared.bold, other.bold);
    keep(shared.italic, other.italic);
    keep(shared.underline, other.underline);
    keep(shared.align, other.align);
    keep(shared.leading, other.leading);
    keep(shared.letterSpacing, other.letterSpacing);
}

} // namespace

TextField::TextField() : _defaultFormat(initialFormat()) {}

void TextField::setText(const std::string& text) {
    _content.text = normaliseBreaks(text);
    _content.runs.clear();
    // Empty text has no runs at all; code that reads the first run has to check for that.
    if (!_content.text.empty()) {
        _content.runs.push_back({0, _content.text.size(), _defaultFormat, ""});
    }
    changed();
}

void TextField::appendText(const std::string& text) {
    const std::string added = normaliseBreaks(text);
    // Returning here avoids a run of zero length. Added text takes the default format, not that of
    // the text before it.
    if (added.empty()) {
        return;
    }
    const std::size_t begin = _content.text.size();
    _content.text += added;
    _content.runs.push_back({begin, _content.text.size(), _defaultFormat, ""});
    changed();
}

std::string TextField::htmlText() const {
    return HtmlText::write(_content);
}

void TextField::setHtmlText(const std::string& html) {
    _content = HtmlText::parse(html, _defaultFormat);
    changed();
}

int TextField::length() const {
    return static_cast<int>(Utf8::length(_content.text));
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    // Runs hold their own copy of a format, so the present text keeps its look and needs no new
    // layout.
    _defaultFormat = _defaultFormat.merged(format);
}

void TextField::setTextFormat(const TextFormat& format, int beginIndex, int endIndex) {
    const int count = length();
    int begin = beginIndex < 0 ? 0 : beginIndex;
    // A negative begin means the whole text, whatever endIndex says; a negative end means one
    // character, so (3, -1) covers 3..4.
    int end = beginIndex < 0 ? count : (endIndex < 0 ? beginIndex + 1 : endIndex);
    begin = std::clamp(begin, 0, count);
    end = std::clamp(end, begin, count);
    if (begin == end) {
        return;
    }
    const std::size_t from = Utf8::offsetOf(_content.text, static_cast<std::size_t>(begin));
    const std::size_t to = Utf8::offsetOf(_content.text, static_cast<std::size_t>(end));
    // After both cuts each run lies wholly inside or wholly outside the range. Formatting bytes
    // 3..6 of a run 0..10 gives 0..3, 3..6 and 6..10, and the loop merges into the middle one
    // alone.
    splitAt(_content.runs, from);
    splitAt(_content.runs, to);
    for (auto& run : _content.runs) {
        if (run.begin >= from && run.end <= to) {
            run.format = run.format.merged(format);
        }
    }
    changed();
}

TextFormat TextField::getTextFormat(int beginIndex, int endIndex) const {
    const int count = length();
    const int begin = std::clamp(beginIndex < 0 ? 0 : beginIndex, 0, count);
    const int end = std::clamp(beginIndex < 0 ? count : (endIndex < 0 ? begin + 1 : endIndex), begin, count);
    const std::size_t from = Utf8::offsetOf(_content.text, static_cast<std::size_t>(begin));
    const std::size_t to = Utf8::offsetOf(_content.text, static_cast<std::size_t>(end));
    std::optional<TextFormat> shared;
    for (const auto& run : _content.runs) {
        // Any overlap counts here, so runs need no cutting and the method can stay const. Where no
        // run is met, as in empty text, the default format is the answer.
        if (run.end > from && run.begin < to) {
            if (!shared) {
                shared = run.format;
            } else {
                keepShared(*shared, run.format);
            }
        }
    }
    return shared.value_or(_defaultFormat);
}

void TextField::setTextColor(std::uint32_t rgb) {
    _defaultFormat.color = rgb;
    for (auto& run : _content.runs) {
        run.format.color = rgb;
    }
    changed();
}

void TextField::setAutoSize(const std::string& mode) {
    _autoSize = mode;
    changed();
}

void TextField::setWordWrap(bool wrap) {
    _wordWrap = wrap;
    changed();
}

void TextField::setDisplayAsPassword(bool password) {
    _password = password;
    changed();
}

void TextField::setWidth(double width) {
    // The box is kept in unscaled units: a width of 200 at scaleX 2 stores 100. A scale of 0
    // counts as 1 to avoid dividing by zero, and a mirrored field still gets a positive width.
    // With auto-size on and no word wrap, changed() then replaces this width by the text's.
    _boxWidth = std::max(width / (scaleX() == 0 ? 1 : std::abs(scaleX())), 0.0);
    changed();
}

void TextField::setHeight(double height) {
    _boxHeight = std::max(height / (scaleY() == 0 ? 1 : std::abs(scaleY())), 0.0);
    changed();
}

// Built on demand and kept until changed() resets it, so a new setter that affects what is laid
// out must call changed(). Without word wrap no width is passed on.
const TextLayout& TextField::layout() const {
    if (!_layout) {
        std::optional<double> wrap;
        if (_wordWrap) {
            wrap = std::max(_boxWidth - 2 * GUTTER, 0.0);
        }
        _layout = TextEngine::current().layout(shownText(), wrap);
    }
    return *_layout;
}

Point TextField::textOrigin() const {
    const double top = GUTTER - _scrollV;
    if (_wordWrap) {
        return {GUTTER, top};
    }
    // Negative when the line is wider than the box. For a box of 100 and a line of 40 it is 56, so
    // centred text starts at 2 + 28 = 30 and right-aligned text at 58. The first run's alignment
    // decides for the whole text.
    const double room = _boxWidth - 2 * GUTTER - layout().textWidth();
    if (_type == "input" && room < 0) {
        // A line longer than the box shows the part the caret is in, whatever its alignment.
        return {GUTTER - _scrollH, top};
    }
    const std::string align = _content.runs.empty() ? _defaultFormat.align.value_or("left")
                                                    : _content.runs.front().format.align.value_or("left");
    const double offset = align == "center" ? room / 2 : align == "right" ? room : 0;
    return {GUTTER + offset, top};
}

void TextField::paintContent(ContentPainter& painter) const {
    painter.paintText(*this);
}

void TextField::setType(const std::string& type) {
    _type = type;
    // The type changes neither text nor layout, but scrolling applies to "input" alone, so the
    // scroll is worked out again.
    keepCaretInView();
}

void TextField::setSelection(int beginIndex, int endIndex) {
    const int count = length();
    // The ends may come in either order. They are stored sorted, so the caret, which is
    // _selectionEnd, sits at the later one.
    _selectionBegin = std::clamp(std::min(beginIndex, endIndex), 0, count);
    _selectionEnd = std::clamp(std::max(beginIndex, endIndex), 0, count);
    keepCaretInView();
}

void TextField::replaceSelectedText(const std::string& text) {
    // setText() leaves the selection as it was, so it may reach past a text that has become
    // shorter.
    const int begin = std::min(_selectionBegin, length());
    const int end = std::min(_selectionEnd, length());
    std::string accepted;
    // The selected characters make room for new ones: with maxChars 10, 8 characters and 3 of them
    // selected, 10 - (8 - 3) = 5 may be typed. Characters that are not allowed use up no room.
    int room = _maxChars > 0 ? _maxChars - (length() - (end - begin)) : 1 << 30;
    for (const char32_t c : Utf8::decode(normaliseBreaks(text))) {
        if (room <= 0) {
            break;
        }
        if (allows(c)) {
            accepted += Utf8::encode(c);
            --room;
        }
    }
    // Typed text takes the format of the character before it, or the default at the start.
    const TextFormat format = begin > 0 ? getTextFormat(begin - 1) : _defaultFormat;
    const std::size_t from = Utf8::offsetOf(_content.text, static_cast<std::size_t>(begin));
    const std::size_t to = Utf8::offsetOf(_content.text, static_cast<std::size_t>(end));
    _content.text.replace(from, to - from, accepted);
    const std::size_t added = accepted.size();
    // First take the replaced bytes out of the runs, then open a run of the typed text.
    std::vector<TextRun> runs;
    for (auto run : _content.runs) {
        const auto shift = [&](std::size_t offset) {
            // Offsets inside the replaced range fall back to its start, later ones move down by
            // its length. Replacing bytes 2..5 turns a run 3..8 into 2..5, and a run 2..4 into
            // 2..2, which is dropped.
            return offset <= from ? offset : offset < to ? from : offset - (to - from);
        };
        run.begin = shift(run.begin);
        run.end = shift(run.end);
        if (run.end > run.begin) {
            runs.push_back(run);
        }
    }
    if (added > 0) {
        // Typing 3 bytes at offset 2 of a run 0..5 cuts it into 0..2 and 2..5, moves the second to
        // 5..8 and puts the new run 2..5 between them, so the runs stay sorted and without gaps.
        splitAt(runs, from);
        for (auto& run : runs) {
            if (run.begin >= from) {
                run.begin += added;
                run.end += added;
            }
        }
        const auto at =
            std::find_if(runs.begin(), runs.end(), [&](const TextRun& r) { return r.begin >= from; });
        runs.insert(at, {from, from + added, format, ""});
    }
    _content.runs = std::move(runs);
    const int caret = begin + static_cast<int>(Utf8::length(accepted));
    // Set before changed(), which scrolls to this caret.
    _selectionBegin = _selectionEnd = caret;
    changed();
}

// Reads the whole restrict from left to right. With "A-Z^Q", a Q is first allowed by the range,
// then "^" switches to excluding and the Q after it refuses it again.
bool TextField::allows(char32_t character) const {
    if (_restrict.empty()) {
        return true;
    }
    const std::vector<char32_t> spec = Utf8::decode(_restrict);
    // A restrict that starts by excluding allows everything it does not name; the last
    // mention of a character decides.
    bool allowed = spec.front() == '^';
    bool including = true;
    const auto literal = [&](std::size_t& i) {
        if (spec[i] == '\\' && i + 1 < spec.size()) {
            ++i;
        }
        return spec[i];
    };
    for (std::size_t i = 0; i < spec.size(); ++i) {
        if (spec[i] == '^') {
            including = !including;
            continue;
        }
        const char32_t first = literal(i);
        char32_t last = first;
        // A "-" makes a range only with a character after it; at the end of the restrict it stands
        // for itself.
        if (i + 2 < spec.size() && spec[i + 1] == '-') {
            i += 2;
            last = literal(i);
        }
        if (character >= first && character <= last) {
            allowed = including;
        }
    }
    return allowed;
}

void TextField::changed() {
    // The order matters: followText() must measure a fresh layout, and keepCaretInView() needs the
    // final box.
    _layout.reset();
    if (_autoSize != "none") {
        followText();
    }
    keepCaretInView();
}

void TextField::followText() {
    const double oldWidth = _boxWidth;
    // Sets the box directly, since going through changed() would recurse. The layout stays valid:
    // with word wrap the width is untouched, and without it the layout does not depend on the
    // width.
    _boxHeight = layout().textHeight() + 2 * GUTTER;
    if (_wordWrap) {
        return;
    }
    _boxWidth = layout().textWidth() + 2 * GUTTER;
    // Growth in the parent's units. From 100 to 140 at scale 1, "center" moves x by -20 and
    // "right" by -40; other modes leave the left edge in place.
    const double grown = (_boxWidth - oldWidth) * scaleX();
    if (_autoSize == "center") {
        setX(x() - grown / 2);
    } else if (_autoSize == "right") {
        setX(x() - grown);
    }
}

void TextField::keepCaretInView() {
    const double roomWidth = _boxWidth - 2 * GUTTER;
    const double roomHeight = _boxHeight - 2 * GUTTER;
    const bool input = _type == "input";
    const double overflowX = input && !_wordWrap ? layout().textWidth() - roomWidth : 0;
    const double overflowY = input && _multiline ? layout().textHeight() - roomHeight : 0;
    if (overflowX <= 0 && overflowY <= 0) {
        _scrollH = 0;
        _scrollV = 0;
        return;
    }
    const auto caret = static_cast<std::size_t>(std::min(_selectionEnd, length()));
    // Masked text has one byte per character, so there the character index already is the byte
    // offset.
    const TextCaret at = layout().caretAt(_password ? caret : Utf8::offsetOf(_content.text, caret));
    // The least move that brings the caret between the box's edges (its start where it does not
    // fit), and no further than the text's end lies at the far edge.
    const auto scrolled = [](double scroll, double from, double to, double overflow) {
        return overflow <= 0 ? 0 : std::clamp(std::min(std::max(scroll, from), to), 0.0, overflow);
    };
    // With a box of 100 and a line of 150, roomWidth is 96 and the overflow 54. A caret at 120
    // moves the scroll from 0 to 24, which puts it on the right gutter's edge.
    _scrollH = scrolled(_scrollH, at.x - roomWidth, at.x, overflowX);
    _scrollV = scrolled(_scrollV, at.top + at.height - roomHeight, at.top, overflowY);
}

StyledText TextField::shownText() const {
    if (!_password || _content.text.empty()) {
        return _content;
    }
    StyledText masked;
    // One "*" per character, line breaks included, so caret positions still match the real text.
    masked.text.assign(Utf8::length(_content.text), '*');
    masked.runs.push_back({0, masked.text.size(), _content.runs.front().format, ""});
    return masked;
}

} // namespace platform::display
