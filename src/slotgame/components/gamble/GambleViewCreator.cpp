/*
 * Ties the gamble view, its mediator and the mediator's actions together in the views factory,
 * linked by GAMBLE_MEDIATOR_ID.
 */
#include "slotgame/components/gamble/GambleViewCreator.h"

#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/content/BrivaneCommonContent.h"
#include "slotgame/components/gamble/GambleMediator.h"

namespace components::gamble {

using A = common::actions::BrivaneActionCreator;

// The content shows the view under this id.
const std::string GambleViewCreator::GAMBLE_VIEW = common::content::BrivaneCommonContent::GAMBLE_VIEW;
const std::string GambleViewCreator::GAMBLE_MEDIATOR_ID = "GAMBLE_MEDIATOR_ID";

// The clip class comes from the caller, so the same registration serves any art; the mediator
// class is fixed.
GambleViewCreator::GambleViewCreator(online::mvc::client::interfaces::views::GuiClassPtr viewClass)
    : GAMBLE_VIEW_Class(std::move(viewClass)),
      GAMBLE_MEDIATOR_Class(
          online::mvc::client::interfaces::views::MediatorClass::of<GambleMediator>("GambleMediator")) {}

void GambleViewCreator::configureView(
    online::mvc::client::interfaces::views::IViewsFactory& viewsFactory) const {
    viewsFactory.defineView(GAMBLE_VIEW, GAMBLE_VIEW_Class, GAMBLE_MEDIATOR_ID, GAMBLE_Config);
    viewsFactory.defineMediator(GAMBLE_MEDIATOR_ID, GAMBLE_MEDIATOR_Class);
    // These are the six actions that GambleMediator::handleAction() tells apart; a new branch
    // there needs its action in this list as well.
    for (const std::string* action :
         {&A::SET_PANEL_CONTROLLER, &A::ANIMATE_GAMBLE_OFFER, &A::ON_GAMBLE_RED_BLACK_SELECTED,
          &A::ANIMATE_GAMBLE_RESULT, &A::HIDE_GAMBLE, &A::END_GAMBLE_IN_VIEW}) {
        viewsFactory.defineMediatorAction(*action, GAMBLE_MEDIATOR_ID);
    }
}

} // namespace components::gamble
