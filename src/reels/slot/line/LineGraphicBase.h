#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Graphics.h"
#include "reels/slot/line/ILineGraphic.h"

namespace slot::line {

// Draws lines through a builder and keeps each line's drawing data, built on its first drawing
// and replayed afterwards; once every line is built the layout is let go. Subclasses change the
// drawing through the hooks: set line styles around drawAllLines() in draw(), or around
// drawAllStrokes() in drawLine(), or point `graphics` at surfaces of their own.
class LineGraphicBase : public ILineGraphic {
public:
    static constexpr std::int32_t NO_LINE = std::numeric_limits<std::int32_t>::max();

    // The layout may come later through setLayout; a subclass that overrides setLayout passes
    // none here and sets it from its own constructor, where the override is reached. graphics is
    // the surface of displayObject (or one the subclass owns) and must live as long as this graphic.
    LineGraphicBase(std::shared_ptr<platform::display::DisplayObject> displayObject,
                    platform::display::Graphics* graphics, std::shared_ptr<ILineBuilder> lineBuilder,
                    std::shared_ptr<const ILayout> layout, std::int32_t line = NO_LINE);

    // Empties every line slot and sizes the slots to the new layout; a null layout is ignored.
    void setLayout(std::shared_ptr<const ILayout> layout) override;
    std::int32_t line() const override { return _line; }
    void setLine(std::int32_t line) override { _line = line; }
    std::shared_ptr<platform::display::DisplayObject> displayObject() const override {
        return _displayObject;
    }
    void updateGraphic() override;

protected:
    virtual void clearGraphic();
    virtual void draw();
    // Every selected line; with all lines selected line 0 is drawn last, on top.
    virtual void drawAllLines();
    virtual void drawLine();
    // Line _line's data on `graphics`, built first if needed.
    virtual void drawAllStrokes();

    std::int32_t _line;
    std::shared_ptr<platform::display::DisplayObject> _displayObject;
    platform::display::Graphics* graphics;
    std::shared_ptr<ILineBuilder> lineBuilder;
    std::shared_ptr<const ILayout> _layout;
    std::vector<std::optional<LineDrawing>> lineModels;
    std::int32_t numberOfLazyModels = 0;
};

} // namespace slot::line
