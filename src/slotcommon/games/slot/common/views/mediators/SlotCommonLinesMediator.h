#pragma once

#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseSprite.h"

#include <memory>

namespace logging {
class Logger;
}
namespace platform::display {
class Bitmap;
class BitmapData;
} // namespace platform::display

namespace games::slot::common::views::mediators {

// The lines layer: a transparent picture of 800 × 500 pixels that the line drawing paints into
// and that is cleared when all paylines are hidden.
class SlotCommonLinesMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    static constexpr int LAYER_WIDTH = 800;
    static constexpr int LAYER_HEIGHT = 500;
    // The names under which the action catalogue reads the two properties.
    static constexpr const char* GRAPHICS_SOURCE = "GraphicsSource";
    static constexpr const char* EXTERNAL_GRAPHIC = "ExternalGraphic";

    SlotCommonLinesMediator();
    ~SlotCommonLinesMediator() override;
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;
    platform::ObjectPtr readProperty(const std::string& name) const override;

    // The holder of the layer's picture, which the line drawing paints into.
    const std::shared_ptr<platform::display::Bitmap>& GraphicsSource() const { return _bitmapHolder; }
    // Line pictures to use in place of painted lines; none here.
    const platform::ObjectPtr& ExternalGraphic() const { return _externalGraphic; }
    void hideAllPaylines();

private:
    std::shared_ptr<online::mvc::client::interfaces::views::ViewBaseSprite> _gui;
    std::shared_ptr<platform::display::Bitmap> _bitmapHolder;
    std::shared_ptr<platform::display::BitmapData> _bitmapData;
    platform::ObjectPtr _externalGraphic;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views::mediators
