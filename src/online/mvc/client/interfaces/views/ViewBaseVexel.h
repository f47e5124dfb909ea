/*
 * Joins a timeline clip with the ids and views factory that the GUI interface asks for. The
 * factory is known only between startMVC and destroyGui.
 */
#pragma once

#include "online/mvc/client/interfaces/views/IGui.h"
#include "platform/display/MovieClip.h"

namespace online::mvc::client::interfaces::views {

// A graphic element on a timeline clip.
class ViewBaseVexel : public platform::display::MovieClip, public virtual IGui {
public:
    const std::string& Id() const override { return _id; }
    void setId(const std::string& id) override { _id = id; }
    const std::string& ViewId() const override { return _viewId; }
    void setViewId(const std::string& viewId) override { _viewId = viewId; }
    const std::string& GraphicId() const override { return _graphicId; }
    void setGraphicId(const std::string& graphicId) override { _graphicId = graphicId; }
    // An override must call this one, or _viewFactory stays null for the subclass.
    void startMVC(IViewsFactory* viewsFactory) override { _viewFactory = viewsFactory; }
    // Drops the factory alone; the three ids stay readable.
    void destroyGui() override { _viewFactory = nullptr; }
    std::string className() const override { return "ViewBaseVexel"; }

protected:
    // Borrowed and never deleted here.
    IViewsFactory* _viewFactory = nullptr;

private:
    std::string _id;
    std::string _viewId;
    std::string _graphicId;
};

} // namespace online::mvc::client::interfaces::views
