#pragma once

#include "gui/client/interfaces/gui/IPopup.h"
#include "gui/forms/about/AboutFormModel.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <memory>
#include <optional>
#include <string>

namespace forms::about {

// The About box: a title, the client and server versions and a developer line that can carry a
// link, with one OK button. Its parts come from the "winform" clip library, or are drawn plainly
// when the library cannot give them. A skin container given with the texts replaces them by name.
class AboutForm : public platform::display::MovieClip, public client::interfaces::gui::IPopup {
public:
    static inline const std::string CLOSED = "closed";
    static constexpr int HEIGHT = 240;
    static constexpr int WIDTH = 375;

    static std::shared_ptr<AboutForm> create();
    ~AboutForm() override;

    // Reskins, then fills the texts that the model gives and the link.
    void configure(const AboutFormModelPtr& model);
    int Height() const { return HEIGHT; }
    int Width() const { return WIDTH; }

    // Enter and Escape act as the OK button.
    void handleKeyboardEvent(const std::shared_ptr<platform::input::KeyboardEvent>& keyEvent) override;
    void applyFocus(const std::shared_ptr<platform::display::DisplayObject>& previousWithFocus) override;
    // True while open and in a parent.
    bool isActive() const override;

    // The developer line's HTML for a link, or none for an address that is not http or https.
    static std::optional<std::string> linkHtml(const std::string& link);

    std::string className() const override { return "AboutForm"; }

    platform::display::DisplayObjectPtr _background;
    std::shared_ptr<platform::display::TextField> _title;
    std::shared_ptr<platform::display::TextField> _clientText;
    std::shared_ptr<platform::display::TextField> _clientValue;
    std::shared_ptr<platform::display::TextField> _serverText;
    std::shared_ptr<platform::display::TextField> _serverValue;
    std::shared_ptr<platform::display::TextField> _developerText;
    std::shared_ptr<platform::display::TextField> _developerValue;
    platform::display::DisplayObjectPtr _OKButton;

    // Use create: the parts can only be added once the form is owned.
    AboutForm() = default;

private:
    void draw();
    // Takes the parts from the library's class; false, with nothing taken, when one is missing.
    bool takeLibraryParts();
    void drawPlain();
    void reskin(const platform::display::DisplayObjectContainer& skin);
    // Puts the skin's part of that name in the place of `part`; false when it cannot.
    bool replacePart(platform::display::DisplayObjectPtr& part,
                     const platform::display::DisplayObjectPtr& with);
    void replaceText(std::shared_ptr<platform::display::TextField>& part,
                     const platform::display::DisplayObjectContainer& skin, const std::string& name);
    void listenToOkButton();
    void close();

    bool _active = true;
    std::weak_ptr<platform::display::DisplayObject> _previousWithFocus;
    std::optional<platform::events::ListenerId> _okClick;
};

using AboutFormPtr = std::shared_ptr<AboutForm>;

} // namespace forms::about
