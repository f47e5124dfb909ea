#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "reels/slot/line/LineGraphicBase.h"

#include <memory>
#include <vector>

namespace halvanelib::winlines {

// Every payline as a 7 px stroke of its colour pair with an inner gradient bevel over a 10 px
// black outline. Each line has a sprite of its own (the outline) holding a shape (the core), in
// line-index order, so a higher line covers a lower one with its outline wherever they cross.
// Lines without a colour pair (index 5 and up) are not drawn.
class LineSetGraphicGradientHalvane final : public slot::line::LineGraphicBase {
public:
    LineSetGraphicGradientHalvane();

    // Adds a sprite and shape for each line the set has none for yet; they are never removed.
    void setLayout(std::shared_ptr<const slot::line::ILayout> layout) override;

    // For tests and the views: the outline sprite and core shape of a line.
    const std::vector<std::shared_ptr<platform::display::Sprite>>& lineSprites() const {
        return _lineSprites;
    }
    const std::vector<std::shared_ptr<platform::display::Shape>>& lineShapes() const { return _lineShapes; }

protected:
    void clearGraphic() override;
    void drawLine() override;

private:
    std::shared_ptr<platform::display::Sprite> _container;
    std::vector<std::shared_ptr<platform::display::Sprite>> _lineSprites;
    std::vector<std::shared_ptr<platform::display::Shape>> _lineShapes;
    std::int32_t _numPairs = 0;
};

} // namespace halvanelib::winlines
