#pragma once

#include "gui/client/interfaces/gui/IFunctionsBar.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogicFactory.h"
#include "mvc/online/mvc/client/interfaces/views/ITextGui.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseSprite.h"
#include "platform/display/Sprite.h"

#include <string>
#include <utility>
#include <vector>

namespace games::common::mvc::testing {

// One raised action: its id and model.
using RaisedAction = std::pair<std::string, platform::ObjectPtr>;

// The registry side of a logic or mediator under test: records the actions it raises and can
// run a handler for each, as a synchronous dispatch would.
struct RaisedActions {
    // Nothing here clears the list, so a test interested only in later actions has to clear it
    // itself.
    std::vector<RaisedAction> raised;
    // Empty by default, which leaves record as a plain log.
    std::function<void(const std::string&, const platform::ObjectPtr&)> onRaise;

    // The action is stored before the handler runs, so an action raised from inside the handler
    // lands after its cause: if handling A raises B, ids gives A, B.
    void record(const std::string& actionId, const platform::ObjectPtr& model) {
        raised.emplace_back(actionId, model);
        if (onRaise) {
            onRaise(actionId, model);
        }
    }
    // Drops the models but keeps order and repeats, so an action raised twice is listed twice.
    std::vector<std::string> ids() const {
        std::vector<std::string> result;
        for (const auto& action : raised) {
            result.push_back(action.first);
        }
        return result;
    }
};

class LogicFactoryDouble : public online::mvc::client::interfaces::logic::ILogicFactory,
                           public RaisedActions {
public:
    // The definition is discarded, so an action invoked on this double reaches no logic, only
    // record and onRaise.
    void defineLogic(const std::string&, const online::mvc::client::interfaces::logic::LogicClassPtr&,
                     std::int32_t) override {}
    void
    defineExternalLogic(const std::string&,
                        const std::shared_ptr<online::mvc::client::interfaces::logic::ILogic>&) override {}
    void defineLogicAction(const std::string&, const std::string&) override {}
    void defineExternalLogicAction(const std::string&, const std::string&) override {}
    // Returns false whatever the id, since no logic is kept here.
    bool destroyLogic(const std::string&) override { return false; }
    void destroyLogicAction(const std::string&, const std::string&) override {}
    void destroy() override {}
    void invokeAction(const std::string& actionId, const platform::ObjectPtr& model) override {
        record(actionId, model);
    }
    // Hands out the container held in stage, so children added through this call can be inspected
    // on the field afterwards.
    std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const override {
        return stage;
    }
    // Null here, whereas ViewsFactoryDouble returns a guard, so code run against this double must
    // not dereference the result.
    online::mvc::client::interfaces::actions::ActionErrorGuard* errorGuard() override { return nullptr; }

    std::shared_ptr<platform::display::DisplayObjectContainer> stage =
        std::make_shared<platform::display::Sprite>();
};

class ViewsFactoryDouble : public online::mvc::client::interfaces::views::IViewsFactory,
                           public RaisedActions {
public:
    using GuiClassPtr = online::mvc::client::interfaces::views::GuiClassPtr;
    using Placement = std::optional<online::mvc::client::interfaces::views::GuiConfigModel>;

    void defineMediator(const std::string&,
                        const online::mvc::client::interfaces::views::MediatorClassPtr&) override {}
    void defineMediatorAction(const std::string&, const std::string&) override {}
    void invokeAction(const std::string& actionId, const platform::ObjectPtr& model) override {
        record(actionId, model);
    }
    void destroyMediator(const std::string&) override {}
    void destroyMediatorAction(const std::string&) override {}
    void destroy() override {}
    void defineView(const std::string&, const GuiClassPtr&, const std::string&, const Placement&) override {}
    void createView(const std::string&, std::int32_t) override {}
    void defineViewElement(const std::string&, const GuiClassPtr&, const std::string&, const std::string&,
                           const std::string&, const Placement&, bool, const std::string&) override {}
    void createDynamicElement(const std::string&, const std::string&,
                              const online::mvc::client::interfaces::views::IGui&) override {}
    void destroyDynamicElement(const online::mvc::client::interfaces::views::IGui&) override {}
    // Null, unlike the logic factory double, so code that puts children on the stage needs a
    // subclass that overrides this.
    std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const override {
        return nullptr;
    }
    // Points at a member of this object, so the pointer must not be used after the double is gone.
    online::mvc::client::interfaces::actions::ActionErrorGuard* errorGuard() override { return &guard; }

    online::mvc::client::interfaces::actions::ActionErrorGuard guard;
};

// A views factory that keeps the views, mediators and routes a view creator defines on it.
class RecordingViewsFactory : public ViewsFactoryDouble {
public:
    using Route = std::pair<std::string, std::string>;
    // One defineView call kept as values. The class is reduced to its name, which lets tests
    // compare strings instead of class pointers.
    struct View {
        std::string id;
        // Empty when the view was defined without a class.
        std::string guiClass;
        std::string mediatorId;
        Placement placement;
    };

    // A null class is stored with an empty name rather than dereferenced, so the call still leaves
    // an entry. Repeated ids are appended, not replaced.
    void
    defineMediator(const std::string& id,
                   const online::mvc::client::interfaces::views::MediatorClassPtr& mediatorClass) override {
        mediators.emplace_back(id, mediatorClass ? mediatorClass->name : "");
    }
    // The action goes first in the pair and the mediator second; routesTo depends on that order.
    void defineMediatorAction(const std::string& actionId, const std::string& mediatorId) override {
        routes.emplace_back(actionId, mediatorId);
    }
    // A second definition under the same id adds another entry, so a test can notice duplicates.
    void defineView(const std::string& id, const GuiClassPtr& guiClass, const std::string& mediatorId,
                    const Placement& placement) override {
        views.push_back({id, guiClass ? guiClass->name : "", mediatorId, placement});
    }
    // The actions routed to the mediator, in route order.
    std::vector<std::string> routesTo(const std::string& mediatorId) const {
        // Routes (A, M1), (B, M2), (C, M1) give A, C for M1; a mediator with no routes gives an
        // empty list.
        std::vector<std::string> ids;
        for (const auto& [action, mediator] : routes) {
            if (mediator == mediatorId) {
                ids.push_back(action);
            }
        }
        return ids;
    }

    // Pairs of mediator id and class name. Route is used here only for its shape; no action is
    // involved.
    std::vector<Route> mediators;
    std::vector<Route> routes;
    std::vector<View> views;
};

// A text element that keeps every text it was given, in order.
class TextElement : public online::mvc::client::interfaces::views::ViewBaseSprite,
                    public online::mvc::client::interfaces::views::ITextGui {
public:
    // Appends even when the text is unchanged, so a test can count redundant updates.
    void setText(const std::string& text) override { shown.push_back(text); }
    // The latest text, or an empty one before the first setText, because back must not be called
    // on an empty vector.
    std::string text() const override { return shown.empty() ? std::string() : shown.back(); }
    std::vector<std::string> shown;
};

// A functions bar that does nothing: what a loaded component would hand back.
class FunctionsBar : public platform::display::Sprite, public ::client::interfaces::gui::IFunctionsBar {
public:
    void
    configure(const std::shared_ptr<::client::interfaces::localization::ILocalizationServices>&,
              const std::shared_ptr<::client::interfaces::gui::FunctionsBarConfigurationModel>&) override {}
    void disableButton(const std::string&) override {}
    void enableButton(const std::string&) override {}
    // The listener is dropped and the id is 0 for every registration, so ids from this bar cannot
    // tell two listeners apart.
    platform::events::ListenerId addButtonEventListener(platform::events::Listener) override { return 0; }
    void removeButtonEventListener(platform::events::ListenerId) override {}
    void stopContent() override {}
};

} // namespace games::common::mvc::testing
