/*
 * Fills one slot per line with drawing data on demand and plays it onto the surface.
 * updateGraphic() clears, then control passes through draw(), drawAllLines(), drawLine() and
 * drawAllStrokes(), which take no argument: _line tells them which line is meant. setLayout() must
 * have sized the slots before anything can appear.
 */
#include "reels/slot/line/LineGraphicBase.h"

#include <variant>

namespace slot::line {

namespace {

// Sets no style or fill itself, so the hooks must have put theirs on the surface beforehand.
void replay(const LineDrawing& drawing, platform::display::Graphics& graphics) {
    for (const std::variant<LinePath, Mesh>& command : drawing) {
        if (const auto* path = std::get_if<LinePath>(&command)) {
            graphics.drawPath(path->commands, path->data);
        } else if (const auto* mesh = std::get_if<Mesh>(&command)) {
            graphics.drawTriangles(mesh->vertices, mesh->indices, mesh->uvDatas);
        }
    }
}

} // namespace

LineGraphicBase::LineGraphicBase(std::shared_ptr<platform::display::DisplayObject> displayObject,
                                 platform::display::Graphics* graphics,
                                 std::shared_ptr<ILineBuilder> lineBuilder,
                                 std::shared_ptr<const ILayout> layout, std::int32_t line)
    : _line(line), _displayObject(std::move(displayObject)), graphics(graphics),
      lineBuilder(std::move(lineBuilder)) {
    // A line set is drawn again only when its selection changes; in between the renderer lays
    // the picture it kept of it.
    if (_displayObject) {
        _displayObject->setCacheAsBitmap(true);
    }
    if (layout) {
        // Virtual calls do not reach a subclass during base construction, so the call names this
        // class's version outright.
        LineGraphicBase::setLayout(std::move(layout));
    }
}

void LineGraphicBase::setLayout(std::shared_ptr<const ILayout> layout) {
    if (!layout) {
        return;
    }
    numberOfLazyModels = layout->numberOfLines();
    lineModels.assign(static_cast<std::size_t>(std::max(numberOfLazyModels, 0)), std::nullopt);
    _layout = std::move(layout);
}

void LineGraphicBase::updateGraphic() {
    clearGraphic();
    draw();
}

void LineGraphicBase::clearGraphic() {
    if (graphics) {
        graphics->clear();
    }
}

void LineGraphicBase::draw() {
    drawAllLines();
}

void LineGraphicBase::drawAllLines() {
    const auto count = static_cast<std::int32_t>(lineModels.size());
    if (_line < 0) {
        const std::int32_t selection = _line;
        for (std::int32_t line = count - 1; line >= 0; --line) {
            _line = line;
            drawLine();
        }
        _line = selection;
    } else if (_line < count) {
        drawLine();
    }
}

void LineGraphicBase::drawLine() {
    drawAllStrokes();
}

void LineGraphicBase::drawAllStrokes() {
    if (_line < 0 || static_cast<std::size_t>(_line) >= lineModels.size()) {
        return;
    }
    std::optional<LineDrawing>& model = lineModels[_line];
    if (!model && numberOfLazyModels > 0 && _layout && lineBuilder) {
        _layout->buildLine(_line, *lineBuilder);
        model = lineBuilder->result();
        // Counts the slots still unbuilt: with 20 lines, the first one drawn leaves 19, and the
        // layout is needed until 0.
        if (--numberOfLazyModels == 0) {
            _layout.reset();
        }
    }
    if (model && graphics) {
        replay(*model, *graphics);
    }
}

} // namespace slot::line
