#pragma once

#include "gui/client/interfaces/skin/INamedReferences.h"
#include "platform/display/MovieClip.h"

namespace forms::winform {

// The loading form's bar, drawn from the library class "ProgressBar": a running animation
// "move_mc" and a fill "m_progress_mc" sized by current / total of the full fill width, between
// "background" and "foreground_mc". A skin's "ProgressBar" replaces those four where it has
// them and places the bar; the members follow the replacements.
class ProgressBar : public platform::display::MovieClip, public client::interfaces::skin::INamedReferences {
public:
    static std::shared_ptr<ProgressBar> create();

    platform::display::DisplayObjectPtr namedReference(const std::string& name) const override;
    void setNamedReference(const std::string& name,
                           const platform::display::DisplayObjectPtr& object) override;

    void init(double total, double current);
    // Not clamped: an amount beyond the total draws beyond the full width.
    void changeCurrentProgress(double current);
    void showProgress();
    void hideProgress();

    std::shared_ptr<platform::display::MovieClip> move_mc;
    platform::display::DisplayObjectPtr m_progress_mc;

    std::string className() const override { return "ProgressBar"; }

private:
    void reskin();

    double m_total = 0;
    double m_current = 0;
    double m_totalwidth = 0;
};

} // namespace forms::winform
