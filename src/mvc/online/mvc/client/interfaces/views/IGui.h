#pragma once

#include <functional>
#include <memory>
#include <string>

namespace online::mvc::client::interfaces::views {

class IViewsFactory;

// A graphic element that the views factory builds, names, places and gives a mediator.
class IGui {
public:
    virtual ~IGui() = default;
    virtual const std::string& Id() const = 0;
    virtual void setId(const std::string& id) = 0;
    virtual const std::string& ViewId() const = 0;
    virtual void setViewId(const std::string& viewId) = 0;
    virtual const std::string& GraphicId() const = 0;
    virtual void setGraphicId(const std::string& graphicId) = 0;
    // Called once after the element is placed and recorded, before its mediator exists.
    virtual void startMVC(IViewsFactory* viewsFactory) = 0;
    virtual void destroyGui() = 0;
};

// An element class: its name and how an element is made.
struct GuiClass {
    std::string name;
    std::function<std::shared_ptr<IGui>()> create;

    template <typename T> static std::shared_ptr<const GuiClass> of(std::string name) {
        return std::make_shared<const GuiClass>(
            GuiClass{std::move(name), [] { return std::make_shared<T>(); }});
    }
};
using GuiClassPtr = std::shared_ptr<const GuiClass>;

} // namespace online::mvc::client::interfaces::views
