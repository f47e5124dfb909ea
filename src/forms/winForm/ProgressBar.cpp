/*
 * Shows progress by scaling a bar clip to its share of a total, with a second clip that plays only
 * while the bar is shown. Either part may be missing from the art.
 */
#include "forms/winForm/ProgressBar.h"

#include "forms/winForm/WinFormLibrary.h"

namespace forms::winform {

std::shared_ptr<ProgressBar> ProgressBar::create() {
    auto bar = WinFormLibrary::drawn<ProgressBar>();
    bar->move_mc = std::dynamic_pointer_cast<platform::display::MovieClip>(bar->getChildByName("move_mc"));
    bar->m_progress_mc = bar->getChildByName("m_progress_mc");
    // The drawn width counts as 100 percent, so it must be measured before the first resize.
    bar->m_totalwidth = bar->m_progress_mc ? bar->m_progress_mc->width() : 0;
    bar->hideProgress();
    return bar;
}

void ProgressBar::init(double total, double current) {
    m_total = total;
    changeCurrentProgress(current);
}

void ProgressBar::changeCurrentProgress(double current) {
    m_current = current;
    // With a total of 200, a current value of 50 and a full width of 300 the bar becomes 75 wide;
    // values above the total are not clamped.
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

void ProgressBar::hideProgress() {
    if (move_mc) {
        move_mc->stop();
    }
    setVisible(false);
}

} // namespace forms::winform
