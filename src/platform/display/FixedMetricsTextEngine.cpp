/*
 * Measures text by arithmetic alone, without a font: a character's advance depends on its format's
 * size and letter spacing, not on which character it is. The runs first become a flat list of
 * glyphs; one pass over it then breaks lines and records a caret before each character and one at
 * the end. The resulting layout answers size and caret questions from these lists and draws
 * nothing.
 */
#include "platform/display/FixedMetricsTextEngine.h"

#include "platform/display/Utf8.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::display {

namespace {

// A caret before the character at a byte offset: its x and its line.
struct CaretPlace {
    std::size_t offset;
    double x;
    int line;
};

struct LineBox {
    double top;
    double height;
};

class FixedTextLayout : public TextLayout {
public:
    FixedTextLayout(double width, double height, std::vector<LineBox> lines = {},
                    std::vector<CaretPlace> carets = {})
        : _width(width), _height(height), _lines(std::move(lines)), _carets(std::move(carets)) {}
    double textWidth() const override { return _width; }
    double textHeight() const override { return _height; }
    int numLines() const override { return static_cast<int>(_lines.size()); }
    // Relies on carets in ascending offset order. An offset inside a multi-byte character moves on
    // to the next one: with carets at 0, 2 and 3, offset 1 finds 2. Offsets past the end take the
    // last caret, and empty text gives a default caret.
    TextCaret caretAt(std::size_t offset) const override {
        if (_carets.empty()) {
            return {};
        }
        auto found = std::find_if(_carets.begin(), _carets.end(),
                                  [offset](const CaretPlace& caret) { return caret.offset >= offset; });
        if (found == _carets.end()) {
            --found;
        }
        const LineBox& line = _lines[static_cast<std::size_t>(found->line)];
        return {found->x, line.top, line.height};
    }
    void draw(cairo_t*, double) const override {}

private:
    double _width;
    double _height;
    std::vector<LineBox> _lines;
    std::vector<CaretPlace> _carets;
};

struct Glyph {
    bool newline;
    bool space;
    double advance;
    double size;
    std::size_t offset;
};

} // namespace

std::unique_ptr<TextLayout> FixedMetricsTextEngine::layout(const StyledText& text,
                                                           std::optional<double> wrapWidth) {
    if (text.text.empty()) {
        return std::make_unique<FixedTextLayout>(0, 0);
    }
    std::vector<Glyph> glyphs;
    for (const auto& run : text.runs) {
        const double size = run.format.size.value_or(12);
        const double advance = size * ADVANCE + run.format.letterSpacing.value_or(0);
        for (std::size_t i = run.begin; i < run.end && i < text.text.size(); ++i) {
            const char c = text.text[i];
            // A UTF-8 character counts once, at its first byte, so its advance is not added again
            // for the bytes that follow.
            if (Utf8::isContinuation(static_cast<unsigned char>(c))) {
                continue;
            }
            glyphs.push_back({c == '\n', c == ' ', advance, size, i});
        }
    }
    // The first run's leading applies to the whole text.
    const double leading = text.runs.empty() ? 0 : text.runs.front().format.leading.value_or(0);

    double widest = 0, height = 0;
    std::vector<LineBox> lines;
    double lineWidth = 0, lineSize = 0;
    const auto endLine = [&] {
        widest = std::max(widest, lineWidth);
        const double top = height + (lines.empty() ? 0 : leading);
        lines.push_back({top, lineSize * LINE_HEIGHT});
        height = top + lineSize * LINE_HEIGHT;
        lineWidth = 0;
        lineSize = 0;
    };
    std::vector<CaretPlace> carets;
    carets.reserve(glyphs.size() + 1);
    const auto caretHere = [&](std::size_t offset) {
        // The number of finished lines is the index of the one still being filled, valid once
        // endLine has stored it.
        carets.push_back({offset, lineWidth, static_cast<int>(lines.size())});
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.newline) {
            caretHere(g.offset);
            // The line break has a size but no width, so a blank line still gets its height.
            lineSize = std::max(lineSize, g.size);
            endLine();
            continue;
        }
        if (wrapWidth && !g.space && lineWidth > 0 && (i == 0 || glyphs[i - 1].space)) {
            // At the start of a word: break before it when the whole word does not fit.
            double word = 0;
            for (std::size_t j = i; j < glyphs.size() && !glyphs[j].space && !glyphs[j].newline; ++j) {
                word += glyphs[j].advance;
            }
            // With advances of 6 and a wrap width of 30, "abc def" has 24 used before "def"; 24 +
            // 18 is too wide, so the first line ends at 18. A word wider than the limit is not
            // split.
            if (lineWidth + word > *wrapWidth) {
                lineWidth -= glyphs[i - 1].advance; // the space stays at the end of the broken line
                endLine();
            }
        }
        // Placed after a possible break and before the advance, so a wrapped word's first caret
        // sits at x 0 of the new line.
        caretHere(g.offset);
        lineWidth += g.advance;
        lineSize = std::max(lineSize, g.size);
    }
    // The end caret must come before endLine, which resets the width it needs.
    caretHere(text.text.size());
    endLine();
    return std::make_unique<FixedTextLayout>(widest, height, std::move(lines), std::move(carets));
}

} // namespace platform::display
