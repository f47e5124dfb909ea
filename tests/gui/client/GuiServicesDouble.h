/*
 * Implements the GUI service interface with inert bodies, so it can be made without any display.
 * Calls that act are dropped, and queries give a fixed or empty value. Callbacks and listeners
 * handed in are neither kept nor called, so code that waits for one does not go on. A test that
 * needs to observe a call derives from this class and overrides that one method, and the rest
 * stays quiet.
 */
#pragma once

#include "gui/client/interfaces/gui/IGuiServices.h"

namespace client::testing {

// A GUI service that shows nothing and answers every query with its empty value, for tests
// that only need one to be set into a factory.
class GuiServicesDouble : public interfaces::gui::IGuiServices {
public:
    void ShowAboutBox(const std::shared_ptr<forms::about::AboutFormModel>&) override {}
    // Returns a fixed number and keeps no request, so a popup shown here can't be found again
    // through the other message methods.
    int showMessage(const interfaces::gui::ConfigFormModelPtr&) override { return -2; }
    void hideMessage(int) override {}
    // The avatar callback and the listener are not called, neither for success nor for failure.
    void loadAvatar(const std::shared_ptr<interfaces::gui::IDisplayDrawing>&, interfaces::gui::AvatarCallback,
                    const std::optional<std::string>&, platform::events::Listener,
                    const std::optional<std::string>&, bool) override {}
    void loadComponents(const std::vector<platform::ObjectPtr>&,
                        const std::shared_ptr<interfaces::gui::IDisplayDrawing>&,
                        const std::shared_ptr<platform::display::DisplayObjectContainer>&) override {}
    // The listener gets no closing event, so the options stay as the caller had them.
    void showOptionsScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>&,
                           platform::events::Listener, const interfaces::gui::OptionsScreenModelPtr&, bool,
                           const std::optional<std::string>&) override {}
    // There is no popup layer, so code under test that adds children to it has to check for null
    // first.
    std::shared_ptr<platform::display::DisplayObjectContainer> PopupMc() const override { return nullptr; }
    platform::display::TextFormat DefaultTextFormat(std::uint32_t, double) const override { return {}; }
    // The function passed in is not run, so whatever the caller does after the help screen stays
    // undone.
    void ShowHelpScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>&,
                        std::function<void()>, const std::string&, const std::string&, bool,
                        const std::optional<std::string>&, const std::optional<std::string>&) override {}
    void hideHelpScreen() override {}
    // Null for every id, also for one that showMessage has just returned.
    std::shared_ptr<platform::display::DisplayObject> getMessageReference(int) const override {
        return nullptr;
    }
    int getLastMessageLevel() const override { return -1; }
    platform::display::Point
    calculateChildPosition(const std::shared_ptr<platform::display::DisplayObject>&,
                           const std::shared_ptr<platform::display::DisplayObject>&) const override {
        // A default-made point whatever the two objects are, so no layout can be tested through
        // it.
        return {};
    }
    void configurationStarted(int) override {}
    void configuringComponentStarted(const std::string&) override {}
    void stopContent() override {}
    void showDepositWindow() override {}
    // The handler is not stored, which is why removing one below has nothing to undo and may be
    // done without adding first.
    void addDepositEventListener(const interfaces::gui::GuiEventHandler&) override {}
    void removeDepositEventListener(const interfaces::gui::GuiEventHandler&) override {}
    // For the optional results the empty braces mean no value at all, while for Language, which
    // returns a plain string, they mean an empty string.
    std::optional<std::string> CashierLink() const override { return {}; }
    std::string Language() const override { return {}; }
    std::optional<std::string> SelfExclusion() const override { return {}; }
    std::optional<std::string> HelpURL() const override { return {}; }
    std::optional<std::string> HistoryURL() const override { return {}; }
    std::optional<std::string> LoginSessionID() const override { return {}; }
    bool isDemoPlay() const override { return false; }
    double demoGameWithdrawAmountLimit() const override { return 0; }
    void enableFullScreen(const platform::events::EventPtr&) override {}
    void setKeyboardLock(bool) override {}
    void lockKeyboardOnPopups() override {}
    void enableKeyboardForPopups() override {}
    // Null rather than an empty model, so a caller that reads a parameter has to check the
    // pointer.
    std::shared_ptr<interfaces::gui::model::GlobalConfigModel> getGlobalParameters() const override {
        return nullptr;
    }
    void addButtonLabels(const std::map<std::string, std::string>&) override {}
};

} // namespace client::testing
