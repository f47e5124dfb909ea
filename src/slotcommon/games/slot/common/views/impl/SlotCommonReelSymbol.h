#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform::display {
class DisplayObjectContainer;
class MovieClip;
} // namespace platform::display

namespace games::slot::common::views::impl {

// One symbol on a reel: a still picture, drawn from a cached bitmap, and an animated picture
// that replaces it while the symbol is part of a presented win.
class SlotCommonReelSymbol : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    // The symbol movie, when given, holds the pictures and becomes the element's child.
    explicit SlotCommonReelSymbol(
        std::shared_ptr<platform::display::DisplayObjectContainer> symbolMovie = nullptr);

    void startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) override;
    // Shows the animated picture from its first frame.
    virtual void startAnimation();
    // Shows the still picture; the animated one rests on its first frame.
    virtual void stopAnimation();

    std::shared_ptr<platform::display::DisplayObjectContainer> StaticPicture;
    std::shared_ptr<platform::display::MovieClip> DynamicPicture;
    std::optional<double> SymbolWidth;
    std::optional<double> SymbolHeight;
    // Kept for the views that use the symbol; this layer reads none of them.
    std::int32_t SymbolYOffset = 0;
    std::int32_t SymbolHeightOffset = 0;
    bool SymbolOnTop = false;

    std::string className() const override { return "SlotCommonReelSymbol"; }

protected:
    const std::shared_ptr<platform::display::DisplayObjectContainer>& SymbolGraphics() const {
        return _symbolGraphics;
    }

private:
    void attachSymbolGraphics();
    void addPicture(const std::shared_ptr<platform::display::DisplayObject>& picture);
    void removePicture(const std::shared_ptr<platform::display::DisplayObject>& picture);

    std::shared_ptr<platform::display::DisplayObjectContainer> _symbolGraphics;
};

} // namespace games::slot::common::views::impl
