/*
 * Checks that the slot content brings its own actions, logics and views to the framework, and that
 * a derived content can replace the views without losing the rest. A helper starts a given content
 * class on test services and keeps the registries that the start returns. The tests then look up
 * an action and a logic by name and show a view to see whether it was really built.
 */
#include "slotcommon/games/slot/common/SlotCommonContent.h"

#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/view/CommonViewsCreator.h"
#include "mvc/online/mvc/client/ContentStart.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/MovieClip.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"

#include <gtest/gtest.h>

namespace games::slot::common {
namespace {

// A level above that brings only its own views.
class OwnViewsContent : public SlotCommonContent {
public:
    using SlotCommonContent::SlotCommonContent;

protected:
    // Returns the common layer's creator in place of the slot layer's, so the slot views are never
    // registered. Actions and logics are not overridden and still come from the base class.
    std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
    makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const override {
        return std::make_unique<games::common::mvc::view::CommonViewsCreator>(viewsFactory);
    }
};

// One game start of the content on the common layer's doubles, up to its registries.
template <typename Content> struct StartedContent {
    StartedContent() {
        // The services have to be made before the start, which is handed both them and their
        // progress display.
        services->makeServices();
        content = std::make_shared<Content>(root);
        factories =
            online::mvc::client::ContentStart::run(content, services, services->progressGui, nullptr, root)
                .factories;
    }
    ~StartedContent() {
        // Logics go before views, and the class slots are reset last, so the next start in this
        // process begins without leftovers of this one.
        factories.logicFactory->destroy();
        factories.viewsFactory->destroy();
        online::mvc::client::interfaces::ClassSlots::resetAll();
    }
    bool shows(const std::string& viewId, int elements) {
        // The view is requested through the ordinary action and then looked up by its id in the
        // main panel, so a true result covers registration, creation and placing.
        factories.actionsFactory->invokeAction(
            online::mvc::client::interfaces::actions::FrameworkActionsEnum::SHOW_VIEW,
            std::make_shared<online::mvc::client::interfaces::views::ViewModel>(viewId));
        auto view = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            factories.viewsFactory->mainPanel()->getChildByName(viewId));
        // False has two meanings here: no container of that name in the panel, or one with a
        // different number of children.
        return view && view->numChildren() == elements;
    }

    std::shared_ptr<games::common::mvc::testing::ContentServiceFactory> services =
        std::make_shared<games::common::mvc::testing::ContentServiceFactory>();
    std::shared_ptr<platform::display::MovieClip> root = std::make_shared<platform::display::MovieClip>();
    // Kept as a member so the content lives as long as the registries it was started with.
    std::shared_ptr<Content> content;
    online::mvc::client::FrameworkFactories factories;
};

TEST(SlotCommonContentTest, TheContentAloneBringsTheSlotActionsLogicsAndViews) {
    StartedContent<SlotCommonContent> started;
    EXPECT_TRUE(started.factories.actionsFactory->getAction("SlotCommon.StartSpinningAction"));
    EXPECT_TRUE(started.factories.logicFactory->isLogicDefined("SlotCommonLogicCreator.FillReelsLogic"));
    // The slot interface view counts as complete only with exactly 19 children, so adding or
    // removing one means changing this number.
    EXPECT_TRUE(started.shows("SlotCommon.SlotInterfaceView", 19));
}

TEST(SlotCommonContentTest, ALevelWithItsOwnViewsKeepsTheSlotActionsAndLogics) {
    StartedContent<OwnViewsContent> started;
    EXPECT_TRUE(started.factories.actionsFactory->getAction("SlotCommon.StartSpinningAction"));
    EXPECT_TRUE(started.factories.logicFactory->isLogicDefined("SlotCommonLogicCreator.FillReelsLogic"));
    // The same request that succeeds for the plain slot content finds nothing here, because only
    // the common views were registered.
    EXPECT_FALSE(started.shows("SlotCommon.SlotInterfaceView", 19));
    // The slot layer's game view has an id with the common prefix, unlike its interface view.
    EXPECT_EQ(views::SlotCommonViewsCreator::GAME_VIEW, "CommonMVC.GameView");
}

} // namespace
} // namespace games::slot::common
