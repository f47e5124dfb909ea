#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "slotgame/components/gamble/IGambleGui.h"

namespace components::gamble {

// The gamble clip "Gamble" of the gamble library; a child the art lacks is none. Made only
// through create(), which draws the art into the new clip.
class GambleGui : public online::mvc::client::interfaces::views::ViewBaseVexel, public IGambleGui {
    struct Key {};

public:
    static constexpr const char* LIBRARY = "gamble";
    static constexpr const char* CLASS = "Gamble";

    explicit GambleGui(Key) {}
    static std::shared_ptr<GambleGui> create();
    // The element class that the views factory makes the gamble view of.
    static online::mvc::client::interfaces::views::GuiClassPtr guiClass();

    platform::display::MovieClipPtr displayObject() override;
    platform::display::MovieClipPtr redButtonGui() const override;
    platform::display::MovieClipPtr blackButtonGui() const override;
    platform::display::MovieClipPtr diceRollGui() const override;
    platform::display::MovieClipPtr diceResultGui() const override;
    platform::display::DisplayObjectPtr gambleHighlightLooseGui() const override;
    platform::display::DisplayObjectPtr gambleHighlightWinGui() const override;
    platform::display::DisplayObjectPtr gambleHighlightSafeGui() const override;
    std::shared_ptr<platform::display::TextField> gambleWinGui() const override;
    std::shared_ptr<platform::display::TextField> gambleLooseGui() const override;

    std::string className() const override { return "GambleGui"; }

private:
    platform::display::MovieClipPtr clip(const char* name) const;
    platform::display::DisplayObjectPtr part(const char* name) const;
    std::shared_ptr<platform::display::TextField> text(const char* name) const;
};

} // namespace components::gamble
