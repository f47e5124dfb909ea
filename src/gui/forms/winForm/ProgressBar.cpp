/*
 * Builds the loading bar, fits it with the skin's parts and scales its fill to the share of the
 * total reached. The two member pointers are looked up once and must then follow any replaced
 * child, which is what namedReference and setNamedReference are for. The order in create matters:
 * look up, measure, hide, then reskin.
 */
#include "gui/forms/winForm/ProgressBar.h"

#include "gui/client/interfaces/skin/ReskinUtil.h"
#include "gui/client/interfaces/skin/WinFormReskinEnum.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/forms/winForm/WinFormLibrary.h"

namespace forms::winform {

std::shared_ptr<ProgressBar> ProgressBar::create() {
    auto bar = WinFormLibrary::drawn<ProgressBar>();
    bar->move_mc = std::dynamic_pointer_cast<platform::display::MovieClip>(bar->getChildByName("move_mc"));
    bar->m_progress_mc = bar->getChildByName("m_progress_mc");
    // Measured before reskin, while the fill is still the built-in one at its full width.
    bar->m_totalwidth = bar->m_progress_mc ? bar->m_progress_mc->width() : 0;
    bar->hideProgress();
    bar->reskin();
    return bar;
}

void ProgressBar::reskin() {
    const auto skin = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        WinForm::skinGraphics(client::interfaces::skin::WinFormReskinEnum::PROGRESS_BAR));
    if (!skin) {
        return;
    }
    for (const char* name : {"foreground_mc", "move_mc", "m_progress_mc", "background"}) {
        if (auto replacement = skin->getChildByName(name)) {
            client::interfaces::skin::ReskinUtil::replaceChildsSkin(getChildByName(name), replacement, false);
        }
    }
    // The full width stays the one measured on the built-in fill.
    setX(skin->x());
    setY(skin->y());
}

// Answers for the two parts that have a member; any other name gives null.
platform::display::DisplayObjectPtr ProgressBar::namedReference(const std::string& name) const {
    if (name == "move_mc") {
        return move_mc;
    }
    return name == "m_progress_mc" ? m_progress_mc : nullptr;
}

void ProgressBar::setNamedReference(const std::string& name,
                                    const platform::display::DisplayObjectPtr& object) {
    if (name == "move_mc") {
        // A replacement that is not a MovieClip leaves move_mc null, and showing and hiding then
        // skip the animation.
        move_mc = std::dynamic_pointer_cast<platform::display::MovieClip>(object);
    } else if (name == "m_progress_mc") {
        m_progress_mc = object;
    }
}

// The total is stored first because changeCurrentProgress divides by it. With a full width of 175,
// init(200, 50) gives a fill of 50 / 200 * 175 = 43.75.
void ProgressBar::init(double total, double current) {
    m_total = total;
    changeCurrentProgress(current);
}

void ProgressBar::changeCurrentProgress(double current) {
    m_current = current;
    if (m_progress_mc) {
        // Without a total there is nothing to show a share of.
        m_progress_mc->setWidth(m_total > 0 ? m_current / m_total * m_totalwidth : 0);
    }
}

void ProgressBar::showProgress() {
    if (move_mc) {
        move_mc->play();
    }
    setVisible(true);
}

// Stops the animation as well, so that it does not run on while the bar is invisible.
void ProgressBar::hideProgress() {
    if (move_mc) {
        move_mc->stop();
    }
    setVisible(false);
}

} // namespace forms::winform
