/*
 * Joins a display button and the GUI element interface in one object, so the same instance can sit
 * in the display tree and be handled as an element. The ids are plain stored strings, while the
 * views factory is held only from startMVC until destroyGui.
 */
#pragma once

#include "online/mvc/client/interfaces/views/IGui.h"
#include "platform/display/SimpleButton.h"

namespace games::common::mvc::view::impl {

// The credits/cash button: a simple button that is an element of its own.
class CommonToggleMeterButton : public platform::display::SimpleButton,
                                public virtual online::mvc::client::interfaces::views::IGui {
public:
    const std::string& Id() const override { return _id; }
    void setId(const std::string& id) override { _id = id; }
    const std::string& ViewId() const override { return _viewId; }
    void setViewId(const std::string& viewId) override { _viewId = viewId; }
    const std::string& GraphicId() const override { return _graphicId; }
    void setGraphicId(const std::string& graphicId) override { _graphicId = graphicId; }
    void startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) override {
        _viewFactory = viewsFactory;
    }
    // Lets go of the factory only; the three ids keep their values.
    void destroyGui() override { _viewFactory = nullptr; }
    std::string className() const override { return "CommonToggleMeterButton"; }

private:
    // Not owned: the factory must outlive its use here. Null before startMVC and again after
    // destroyGui.
    online::mvc::client::interfaces::views::IViewsFactory* _viewFactory = nullptr;
    std::string _id;
    std::string _viewId;
    std::string _graphicId;
};

} // namespace games::common::mvc::view::impl
