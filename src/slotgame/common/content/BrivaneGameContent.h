#pragma once

#include "slotgame/common/content/BrivaneCommonContent.h"

#include <memory>
#include <string>

namespace common::content {

// A game's content whose action, logic and view creators are the classes given: each is made on
// the registry the start-up hands over.
template <class Actions, class Logic, class Views> class BrivaneGameContent : public BrivaneCommonContent {
public:
    using BrivaneCommonContent::BrivaneCommonContent;

protected:
    std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
    makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const override {
        return std::make_unique<Actions>(actionsFactory);
    }
    std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
    makeLogicCreator(const LogicFactoryPtr& logicFactory) const override {
        return std::make_unique<Logic>(logicFactory);
    }
    std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
    makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const override {
        return std::make_unique<Views>(viewsFactory);
    }
    std::string gameViewId() const override { return Views::GAME_VIEW; }
};

} // namespace common::content
