#include "forms/winForm/ProgressBar.h"

#include "forms/winForm/WinFormArt.h"

namespace forms::winform {

namespace {

std::shared_ptr<platform::display::MovieClip> part(const std::string& name, std::uint32_t fill,
                                                   double width) {
    constexpr double HEIGHT = 12;
    auto clip = std::make_shared<platform::display::MovieClip>();
    clip->setName(name);
    clip->addChild(WinFormArt::panel(width, HEIGHT, fill, fill, 6));
    return clip;
}

} // namespace

ProgressBar::ProgressBar() {
    constexpr double WIDTH = 175;
    addChild(part("background", 0x0B1830, WIDTH));
    m_progress_mc = part("m_progress_mc", 0xC9A227, WIDTH);
    addChild(m_progress_mc);
    move_mc = part("move_mc", 0xFFFFFF, WIDTH / 5);
    move_mc->setAlpha(0.4);
    addChild(move_mc);
    addChild(part("foreground_mc", 0x000000, 0));
    m_totalwidth = m_progress_mc->width();
    hideProgress();
}

void ProgressBar::init(double total, double current) {
    m_total = total;
    changeCurrentProgress(current);
}

void ProgressBar::changeCurrentProgress(double current) {
    m_current = current;
    // Without a total there is nothing to show a share of.
    m_progress_mc->setWidth(m_total > 0 ? m_current / m_total * m_totalwidth : 0);
}

void ProgressBar::showProgress() {
    move_mc->play();
    setVisible(true);
}

void ProgressBar::hideProgress() {
    move_mc->stop();
    setVisible(false);
}

} // namespace forms::winform
