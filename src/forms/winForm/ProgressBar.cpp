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

std::shared_ptr<ProgressBar> ProgressBar::create() {
    auto bar = std::make_shared<ProgressBar>();
    constexpr double WIDTH = 175;
    bar->addChild(part("background", 0x0B1830, WIDTH));
    bar->m_progress_mc = part("m_progress_mc", 0xC9A227, WIDTH);
    bar->addChild(bar->m_progress_mc);
    bar->move_mc = part("move_mc", 0xFFFFFF, WIDTH / 5);
    bar->move_mc->setAlpha(0.4);
    bar->addChild(bar->move_mc);
    bar->addChild(part("foreground_mc", 0x000000, 0));
    bar->m_totalwidth = bar->m_progress_mc->width();
    bar->hideProgress();
    return bar;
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
