#pragma once

#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/views/GuiConfigModel.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/Sprite.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonReel.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonReelSymbol.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonSpinAnim.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonReelMediator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace games::slot::common::testing {

// The real views factory, writing down every action that reaches it.
class RecordingViewsFactory : public online::mvc::client::views::ViewsFactory {
public:
    using ViewsFactory::ViewsFactory;
    void invokeMediatorAction(
        const std::string& actionId, const platform::ObjectPtr& model,
        const online::mvc::client::interfaces::actions::InjectedData* injectedData) override {
        ids.push_back(actionId);
        models.push_back(model);
        ViewsFactory::invokeMediatorAction(actionId, model, injectedData);
    }
    std::size_t count(const std::string& actionId) const;
    std::vector<std::string> since(std::size_t from) const { return {ids.begin() + long(from), ids.end()}; }

    std::vector<std::string> ids;
    std::vector<platform::ObjectPtr> models;
};

// A reel 160 wide and 400 high.
class TestReel : public views::impl::SlotCommonReel {
public:
    TestReel() {
        ReelWidth = 160;
        ReelHeight = 400;
    }
};

// A symbol 150 wide with a still and a two-frame animated picture.
class TestSymbol : public views::impl::SlotCommonReelSymbol {
public:
    explicit TestSymbol(std::string name);
    bool animating() const;

    std::string Name;
};

// A spin animation that notes what it is told and stops at once or when the test says so.
class TestSpinAnim : public views::impl::SlotCommonSpinAnim {
public:
    void configureSpinning(const std::shared_ptr<SymbolNames>& reel,
                           const std::shared_ptr<platform::List>& symbolMap) override;
    void startSpinning() override { ++starts; }
    void stopSpinning(std::int32_t stopPosition, const std::shared_ptr<SymbolNames>& stopSymbols,
                      const std::shared_ptr<platform::List>& endTapeSymbols,
                      std::function<void()> stopCallback, std::int32_t numExtendedFrames) override;
    // Brings the reel to a standstill.
    void finish();

    static bool stopAtOnce;
    std::vector<std::string> tape;
    int configurations = 0;
    int starts = 0;
    std::function<void()> pendingStop;
};

// The reel mediator of a game built on the generic layer: test symbols, test spin animations,
// spin sounds written down.
class TestReelMediator : public views::mediators::SlotCommonReelMediator {
public:
    TestReelMediator();
    std::shared_ptr<views::impl::SlotCommonReelSymbol>
    getSymbolInstance(const std::string& symbolName) override;
    // The spin animation made for the game id, or none.
    std::shared_ptr<TestSpinAnim> spinAnimation(const std::string& gameId) const;
    std::size_t spinAnimationCount() const { return _spinAnim_Instance.size(); }
    // The names of the reel's symbol elements, top first.
    std::vector<std::string> symbols() const;

    static std::vector<std::string> sounds;

protected:
    void playSpinSound() override;
    void stopSpinSound() override;
};

// Reels "Reel0" .. with the test reel and mediator classes in the registry's slots.
void useTestReels(int reels);

// An action registry with the slot vocabulary and the recording views factory on one stage; the
// registry's slots go back to their start values at the end.
class SlotViews {
public:
    SlotViews();
    ~SlotViews();
    SlotViews(const SlotViews&) = delete;
    SlotViews& operator=(const SlotViews&) = delete;

    void configure();
    void show(const std::string& viewId);
    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr);
    template <typename T> std::vector<std::shared_ptr<T>> mediators(const std::string& mediatorId) const {
        std::vector<std::shared_ptr<T>> found;
        if (const auto* instances = views->getMediatorInstances(mediatorId)) {
            for (const auto& slot : *instances) {
                if (auto typed = std::dynamic_pointer_cast<T>(slot.second)) {
                    found.push_back(typed);
                }
            }
        }
        return found;
    }
    // The view's clip on the stage, or none.
    std::shared_ptr<platform::display::DisplayObjectContainer> view(const std::string& viewId) const;

    std::shared_ptr<platform::display::Sprite> stage = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<online::mvc::client::actions::ActionsFactory> actions;
    std::shared_ptr<RecordingViewsFactory> views;
};

// Sends the pointer event (a click unless said) to the display object.
void pointer(platform::display::DisplayObject& target, const std::string& type = "click");

} // namespace games::slot::common::testing
