#include "gui/client/interfaces/skin/ReskinUtil.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/skin/INamedReferences.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"

#include <cmath>

namespace client::interfaces::skin {

using platform::display::DisplayObjectPtr;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.interfaces.components.reskin.ReskinUtil");
    return instance;
}

const std::string NOT_RESKINED_CHILD =
    " was NOT reskined. Parameter chilForReskin or reskinedChild are NULL or "
    "the childForReskin parent is not defined.";

void copyPlacement(const platform::display::DisplayObject& from, platform::display::DisplayObject& to) {
    if (to.x() == 0) {
        to.setX(from.x());
    }
    if (to.y() == 0) {
        to.setY(from.y());
    }
    to.setVisible(from.visible());
    if (auto mask = from.mask()) {
        to.setMask(mask);
    }
}

// A button state takes the size of the state about to replace it.
void takeSize(const DisplayObjectPtr& present, const DisplayObjectPtr& incoming) {
    if (present) {
        present->setWidth(incoming->width());
        present->setHeight(incoming->height());
    }
}

} // namespace

bool ReskinUtil::replaceChildsSkin(const DisplayObjectPtr& childForReskin,
                                   const DisplayObjectPtr& reskinedChild, bool copyProperties,
                                   bool copyName) {
    auto parent = childForReskin ? childForReskin->parent() : nullptr;
    if (!childForReskin || !reskinedChild || !parent) {
        logger()->warning((childForReskin ? "Child " + childForReskin->name() : std::string("Child")) +
                          NOT_RESKINED_CHILD);
        return false;
    }
    if (copyProperties) {
        copyPlacement(*childForReskin, *reskinedChild);
    }
    const int index = parent->getChildIndex(*childForReskin);
    parent->removeChild(childForReskin);
    const std::string& name = childForReskin->name();
    if (copyName && reskinedChild->name() != name) {
        reskinedChild->setName(name);
    }
    if (copyName) {
        auto* references = dynamic_cast<INamedReferences*>(parent.get());
        if (references && references->namedReference(name)) {
            references->setNamedReference(name, reskinedChild);
        }
    }
    parent->addChildAt(reskinedChild, index);
    logger()->fine("Child " + name + " reskined.");
    return true;
}

std::shared_ptr<platform::display::TextField>
ReskinUtil::replaceTextFieldSkin(const std::shared_ptr<platform::display::TextField>& textFieldForReskin,
                                 const std::shared_ptr<platform::display::TextField>& reskinedTextField) {
    if (textFieldForReskin && reskinedTextField &&
        replaceChildsSkin(textFieldForReskin, reskinedTextField, true, false)) {
        reskinedTextField->setText(textFieldForReskin->text());
        return reskinedTextField;
    }
    logger()->warning("TextField " + (textFieldForReskin ? textFieldForReskin->name() : std::string()) +
                      " was NOT reskined.");
    return textFieldForReskin;
}

void ReskinUtil::replaceSimpleButtonSkin(
    const std::shared_ptr<platform::display::SimpleButton>& button,
    const std::shared_ptr<platform::display::SimpleButton>& reskinedButton) {
    if (!button || !reskinedButton) {
        logger()->warning("Button " + (button ? button->name() : std::string()) + " was not reskined.");
        return;
    }
    const DisplayObjectPtr up = reskinedButton->upState();
    const DisplayObjectPtr over = reskinedButton->overState();
    const DisplayObjectPtr down = reskinedButton->downState();
    if (up) {
        takeSize(button->upState(), up);
        button->setUpState(up);
    }
    if (over) {
        takeSize(button->overState(), over);
        button->setOverState(over);
        button->setHitTestState(button->downState());
    }
    if (down) {
        takeSize(button->downState(), down);
        button->setDownState(down);
    } else {
        button->setDownState(over);
    }
    if (reskinedButton->x() != 0) {
        button->setX(reskinedButton->x());
    }
    if (reskinedButton->y() != 0) {
        button->setY(reskinedButton->y());
    }
    button->setScaleX(reskinedButton->scaleX());
    button->setScaleY(reskinedButton->scaleY());
}

void ReskinUtil::tint(const DisplayObjectPtr& displayObject, std::uint32_t color) {
    if (!displayObject) {
        return;
    }
    auto transform = displayObject->colorTransform();
    transform.setColor(color);
    displayObject->setColorTransform(transform);
}

std::uint32_t ReskinUtil::getGraphicsColor(const DisplayObjectPtr& g) {
    constexpr std::uint32_t WHITE = 0xFFFFFF;
    if (!g) {
        return WHITE;
    }
    const int width = static_cast<int>(std::trunc(g->width()));
    const int height = static_cast<int>(std::trunc(g->height()));
    if (width < 1 || height < 1) {
        return WHITE;
    }
    platform::display::BitmapData picture(width, height, false, 0xFFFFFFFF);
    const auto bounds = g->getBounds(g.get());
    picture.draw(*g, platform::display::Matrix::translation(-bounds.x, -bounds.y));
    return picture.getPixel(static_cast<int>(g->width() / 2), static_cast<int>(g->height() / 2));
}

} // namespace client::interfaces::skin
