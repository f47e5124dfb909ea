/*
 * Supplies test doubles for reels, symbols, spin animations and reel mediators, and the SlotViews
 * fixture that wires them to real action and view factories. useTestReels places the doubles in
 * the static class slots, from which configure builds the views; actions then travel through the
 * actions factory to the recording views factory. The recorded sounds and the stopAtOnce switch
 * are static, so SlotViews resets them when it is constructed, and its destructor resets the class
 * slots. Only one SlotViews should be alive at a time, because they share this state.
 */
#include "slotcommon/games/slot/common/views/SlotViewsSupport.h"

#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "platform/display/MovieClip.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/TestScheduler.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"

#include <algorithm>

namespace games::slot::common::testing {

using online::mvc::client::interfaces::views::GuiClass;
using online::mvc::client::interfaces::views::GuiConfigModel;
using online::mvc::client::interfaces::views::MediatorClass;
using views::SlotCommonViewsCreator;

std::size_t RecordingViewsFactory::count(const std::string& actionId) const {
    return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), actionId));
}

TestSymbol::TestSymbol(std::string name)
    : SlotCommonReelSymbol(std::make_shared<platform::display::Sprite>()), Name(std::move(name)) {
    SymbolWidth = 150;
    StaticPicture = std::make_shared<platform::display::Sprite>();
    auto animated = std::make_shared<platform::display::MovieClip>();
    // Two frames let a test move the clip away from frame 1 and then see whether stopping rewinds
    // it.
    animated->setTotalFrames(2);
    DynamicPicture = animated;
}

bool TestSymbol::animating() const {
    // Both halves are needed: a symbol showing the two pictures together, or neither of them, does
    // not count as animating.
    return contains(*DynamicPicture) && !contains(*StaticPicture);
}

// Shared by every spin animation. When false, a reel keeps its stop callback until the test calls
// finish, which allows checks while the reel is still turning.
bool TestSpinAnim::stopAtOnce = true;

void TestSpinAnim::configureSpinning(const std::shared_ptr<SymbolNames>& reel,
                                     const std::shared_ptr<platform::List>&) {
    // Copies the names, so later changes to the caller's list do not alter what was noted. The
    // reel pointer must not be null.
    tape = *reel;
    ++configurations;
}

void TestSpinAnim::stopSpinning(std::int32_t, const std::shared_ptr<SymbolNames>&,
                                const std::shared_ptr<platform::List>&, std::function<void()> stopCallback,
                                std::int32_t) {
    // Stored before the switch is checked, because finish takes the callback from here. A second
    // stop before finish replaces the one still waiting.
    pendingStop = std::move(stopCallback);
    if (stopAtOnce) {
        finish();
    }
}

void TestSpinAnim::finish() {
    // The member is emptied before the callback runs. A callback that asks for another stop can
    // therefore store a new one without losing it, and calling finish again does nothing.
    if (auto stop = std::exchange(pendingStop, nullptr)) {
        stop();
    }
}

std::vector<std::string> TestReelMediator::sounds;

TestReelMediator::TestReelMediator() {
    setSpinAnimations({GuiClass::of<TestSpinAnim>("TestSpinAnim")});
}

std::shared_ptr<views::impl::SlotCommonReelSymbol>
TestReelMediator::getSymbolInstance(const std::string& name) {
    return std::make_shared<TestSymbol>(name);
}

std::shared_ptr<TestSpinAnim> TestReelMediator::spinAnimation(const std::string& gameId) const {
    auto found = _spinAnim_Instance.find(gameId);
    // Gives null both for an unknown game id and for an animation of another class, so callers
    // check a single result.
    return found == _spinAnim_Instance.end() ? nullptr
                                             : std::dynamic_pointer_cast<TestSpinAnim>(found->second);
}

std::vector<std::string> TestReelMediator::symbols() const {
    std::vector<std::string> names;
    // The reel is tested in the loop condition, so a mediator without a reel gives an empty list.
    for (int i = 0; ReelInstance() && i < ReelInstance()->numChildren(); ++i) {
        auto symbol = std::dynamic_pointer_cast<TestSymbol>(ReelInstance()->getChildAt(i));
        // A child that is not a TestSymbol is noted as "?" instead of being skipped, which keeps
        // the list positions equal to the child indexes.
        names.push_back(symbol ? symbol->Name : "?");
    }
    return names;
}

// The entry carries the reel's id because the mediators write to one shared list; a test can then
// see which reel played or stopped, and in what order.
void TestReelMediator::playSpinSound() {
    sounds.push_back("play " + ReelInstance()->Id());
}
void TestReelMediator::stopSpinSound() {
    sounds.push_back("stop " + ReelInstance()->Id());
}

void useTestReels(int reels) {
    SlotCommonViewsCreator::REEL_MAIN_Class = GuiClass::of<TestReel>("TestReel");
    SlotCommonViewsCreator::REELS_MEDIATOR_Class = MediatorClass::of<TestReelMediator>("TestReelMediator");
    std::vector<GuiConfigModel> placements;
    for (int r = 0; r < reels; ++r) {
        // Reels stand 170 apart, so three of them start at 0, 170 and 340. With a TestReel width
        // of 160 this leaves a gap of 10.
        placements.emplace_back("Reel" + std::to_string(r), 170.0 * r, 0, 0, 0);
    }
    SlotCommonViewsCreator::REELS_CONFIGURATION = placements;
}

SlotViews::SlotViews() {
    ::client::testing::testScheduler();
    TestReelMediator::sounds.clear();
    TestSpinAnim::stopAtOnce = true;
    // The two factories need each other: the views factory takes the actions factory in its
    // constructor, and is then handed back through setViewsFactory. The slot actions are
    // registered once both are linked.
    actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
    views = std::make_shared<RecordingViewsFactory>(actions, stage);
    actions->setViewsFactory(views);
    actions::SlotCommonActionsCreator(actions).configureActions();
}

SlotViews::~SlotViews() {
    // The views are destroyed first and the static slots reset afterwards, so the views are taken
    // down while the slots still hold the values they were built with.
    views->destroy();
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

// Kept apart from the constructor so that a test can fill the slots in between; the views are
// built from what the slots hold at this moment.
void SlotViews::configure() {
    SlotCommonViewsCreator(views).configureViews();
}

void SlotViews::show(const std::string& viewId) {
    // Goes through the action registry like raise does, so the recording views factory stands
    // behind this request too.
    actions->invokeAction(online::mvc::client::interfaces::actions::FrameworkActionsEnum::SHOW_VIEW,
                          std::make_shared<online::mvc::client::interfaces::views::ViewModel>(viewId));
}

void SlotViews::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    actions->invokeAction(actionId, model);
}

std::shared_ptr<platform::display::DisplayObjectContainer> SlotViews::view(const std::string& viewId) const {
    return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        views->mainPanel()->getChildByName(viewId));
}

void pointer(platform::display::DisplayObject& target, const std::string& type) {
    target.dispatchEvent(
        std::make_shared<platform::input::MouseEvent>(type, true, 0, 0, false, platform::input::Modifiers{}));
}

} // namespace games::slot::common::testing
