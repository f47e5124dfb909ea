#pragma once

#include "mvc/online/mvc/client/interfaces/views/GuiElement.h"
#include "platform/display/Sprite.h"
#include "slotgame/components/panel/ICommonPanelGui.h"

#include <string>

namespace components::panel {

// A panel view drawn from a class of the "panel" clip library ("Panel" or "PanelVertical",
// which have the same children), its controls read by name. The drawn instance becomes its one
// child when the views factory starts it, so a turned class keeps its turn. A missing child
// reads as none.
class DrawnPanelGui : public platform::display::Sprite,
                      public online::mvc::client::interfaces::views::GuiElement,
                      public ICommonPanelGui {
public:
    static constexpr const char* LIBRARY = "panel";

    explicit DrawnPanelGui(std::string className) : _className(std::move(className)) {}

    void startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) override;

    platform::display::StagePtr displayStage() const override { return stage(); }
    Clip demoPanelGui() const override { return clip("demoPanel"); }
    Clip panelBackgroundGui() const override { return clip("panelBackground"); }
    Clip spinButtonGui() const override { return clip("spinButton"); }
    Clip autoStartButtonGui() const override { return clip("autoStartButton"); }
    Clip goToStartMenuButtonGui() const override { return clip("goToStartMenuButton"); }
    Clip winTableButtonGui() const override { return clip("wintableButton"); }
    Field creditValueGui() const override { return field("creditValue"); }
    Field creditLabelGui() const override { return field("creditLabel"); }
    Field winValueGui() const override { return field("winValue"); }
    Field winLabelGui() const override { return field("winLabel"); }
    Field betValueGui() const override { return field("betValue"); }
    Field betLabelGui() const override { return field("betLabel"); }
    Clip betPlusButtonGui() const override { return clip("betPlusButton"); }
    Clip betMinusButtonGui() const override { return clip("betMinusButton"); }
    Field gameOverLabelGui() const override { return field("gameOver"); }
    Field denominationLabelGui() const override { return field("denomination"); }
    Container gamblePlaceHolderGui() const override { return container("gamblePlaceHolder"); }
    platform::display::DisplayObjectPtr autoStartMenuGui() const override { return child("autoStartMenu"); }
    Field autoStartMenuLabelGui() const override;
    Clip autoStartMenuButtonGui(std::int32_t index) const override;
    Container youWonPlaceHolderGui() const override { return container("youWonPlaceHolder"); }

    // Not part of the contract: only the concrete mediators turn its hands.
    Clip clockButtonGui() const { return clip("clockButton"); }

    std::string className() const override { return "DrawnPanelGui"; }

private:
    platform::display::DisplayObjectPtr child(const std::string& name) const;
    Clip clip(const std::string& name) const;
    Field field(const std::string& name) const;
    Container container(const std::string& name) const;

    std::string _className;
    Container _art;
};

} // namespace components::panel
