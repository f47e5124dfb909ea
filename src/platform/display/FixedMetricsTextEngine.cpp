#include "platform/display/FixedMetricsTextEngine.h"

#include "platform/display/Utf8.h"

#include <algorithm>
#include <vector>

namespace platform::display {

namespace {

class FixedTextLayout : public TextLayout {
public:
    FixedTextLayout(double width, double height, int lines) : _width(width), _height(height), _lines(lines) {}
    double textWidth() const override { return _width; }
    double textHeight() const override { return _height; }
    int numLines() const override { return _lines; }
    void draw(cairo_t*, double) const override {}

private:
    double _width;
    double _height;
    int _lines;
};

struct Glyph {
    bool newline;
    bool space;
    double advance;
    double size;
};

} // namespace

std::unique_ptr<TextLayout> FixedMetricsTextEngine::layout(const StyledText& text,
                                                           std::optional<double> wrapWidth) {
    if (text.text.empty()) {
        return std::make_unique<FixedTextLayout>(0, 0, 0);
    }
    std::vector<Glyph> glyphs;
    for (const auto& run : text.runs) {
        const double size = run.format.size.value_or(12);
        const double advance = size * ADVANCE + run.format.letterSpacing.value_or(0);
        for (std::size_t i = run.begin; i < run.end && i < text.text.size(); ++i) {
            const char c = text.text[i];
            if (Utf8::isContinuation(static_cast<unsigned char>(c))) {
                continue;
            }
            glyphs.push_back({c == '\n', c == ' ', advance, size});
        }
    }
    const double leading = text.runs.empty() ? 0 : text.runs.front().format.leading.value_or(0);

    double widest = 0, height = 0;
    int lines = 0;
    double lineWidth = 0, lineSize = 0;
    const auto endLine = [&] {
        widest = std::max(widest, lineWidth);
        height += lineSize * LINE_HEIGHT + (lines > 0 ? leading : 0);
        ++lines;
        lineWidth = 0;
        lineSize = 0;
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.newline) {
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
            if (lineWidth + word > *wrapWidth) {
                lineWidth -= glyphs[i - 1].advance; // the space stays at the end of the broken line
                endLine();
            }
        }
        lineWidth += g.advance;
        lineSize = std::max(lineSize, g.size);
    }
    endLine();
    return std::make_unique<FixedTextLayout>(widest, height, lines);
}

} // namespace platform::display
