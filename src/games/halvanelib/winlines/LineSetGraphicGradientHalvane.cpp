/*
 * Keeps one sprite with a child shape for each line, the sprite for the black outline and the
 * shape for the bevelled core above it. setLayout() has to come before drawLine(), because it
 * creates these pairs.
 */
#include "games/halvanelib/winlines/LineSetGraphicGradientHalvane.h"

#include "games/halvanelib/winlines/Constants.h"
#include "games/halvanelib/winlines/LineStyle.h"
#include "reels/slot/line/HairLineBuilder.h"

namespace halvanelib::winlines {

LineSetGraphicGradientHalvane::LineSetGraphicGradientHalvane()
    : LineGraphicBase(std::make_shared<platform::display::Sprite>(), nullptr,
                      std::make_shared<slot::line::HairLineBuilder>(), nullptr, NO_LINE) {
    // The static cast holds because the constructor has just handed a Sprite to the base class.
    _container = std::static_pointer_cast<platform::display::Sprite>(_displayObject);
}

void LineSetGraphicGradientHalvane::setLayout(std::shared_ptr<const slot::line::ILayout> layout) {
    LineGraphicBase::setLayout(std::move(layout));
    // Pairs are only ever added: going from three lines to five creates two more, and a repeated
    // layout creates none.
    while (_numPairs < static_cast<std::int32_t>(lineModels.size())) {
        auto sprite = std::make_shared<platform::display::Sprite>();
        auto shape = std::make_shared<platform::display::Shape>();
        sprite->addChild(shape);
        _container->addChild(sprite);
        _lineSprites.push_back(std::move(sprite));
        _lineShapes.push_back(std::move(shape));
        ++_numPairs;
    }
}

void LineSetGraphicGradientHalvane::clearGraphic() {
    const auto count = std::min(_numPairs, static_cast<std::int32_t>(lineModels.size()));
    for (std::int32_t i = 0; i < count; ++i) {
        // Only the drawings go; the display objects stay for the next drawLine().
        _lineSprites[i]->graphics().clear();
        _lineShapes[i]->graphics().clear();
    }
}

void LineSetGraphicGradientHalvane::drawLine() {
    // Covers a line number without a pair, such as one drawn before any layout is set.
    if (_line < 0 || _line >= _numPairs) {
        return;
    }
    const auto pair = Constants::colorPair(_line);
    if (!pair) {
        return;
    }
    platform::display::Shape& shape = *_lineShapes[_line];
    // drawAllStrokes() takes no target, so the member is pointed at the core first, then at the
    // outline, and reset to null at the end.
    graphics = &shape.graphics();
    LineStyle::set(*graphics, LineStyle::CORE_WIDTH, pair->main);
    shape.setFilters({Constants::getBevelGradient(pair->light)});
    drawAllStrokes();
    graphics = &_lineSprites[_line]->graphics();
    LineStyle::set(*graphics, LineStyle::OUTLINE_WIDTH, Constants::COLOR_BLACK);
    drawAllStrokes();
    graphics = nullptr;
}

} // namespace halvanelib::winlines
