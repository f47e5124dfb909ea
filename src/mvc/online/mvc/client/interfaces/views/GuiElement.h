#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"

#include <string>

namespace online::mvc::client::interfaces::views {

// What every element keeps for the views factory: its names and the factory that started it.
// Mixed in beside a display object, it gives that object the element's side of IGui.
class GuiElement : public virtual IGui {
public:
    const std::string& Id() const override { return _id; }
    void setId(const std::string& id) override { _id = id; }
    const std::string& ViewId() const override { return _viewId; }
    void setViewId(const std::string& viewId) override { _viewId = viewId; }
    const std::string& GraphicId() const override { return _graphicId; }
    void setGraphicId(const std::string& graphicId) override { _graphicId = graphicId; }
    void startMVC(IViewsFactory* viewsFactory) override { _viewFactory = viewsFactory; }
    void destroyGui() override { _viewFactory = nullptr; }

protected:
    IViewsFactory* _viewFactory = nullptr;

private:
    std::string _id;
    std::string _viewId;
    std::string _graphicId;
};

} // namespace online::mvc::client::interfaces::views
