/*
 * Carries a popup request as a mutable record between the code that asks for the popup and the
 * code that shows it. The asker fills it through the constructor or the setters; size and screen
 * locker come later, through setters alone. Setters store what they get without checks or
 * notification, so a change reaches a reader at its next getter call. Objects are held by shared
 * pointer, which means the request keeps its background, parent and locker alive for as long as it
 * holds them.
 */
#pragma once

#include "foundation/client/gui/components/LockScreen.h"
#include "gui/client/interfaces/winform/IBackground.h"
#include "platform/Object.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextFormat.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace client::interfaces::gui {

// The declaration is enough for a shared pointer inside the variant; code that creates the event
// or reads it needs WinFormEvent.h as well.
class WinFormEvent;

// What a popup's callback receives, by the request's option type: the result event (yes/no),
// 1 or 0 (ok/cancel: whether "ok" was pressed) or nothing (every other set of buttons).
using FormCallbackArgument = std::variant<std::monostate, int, std::shared_ptr<WinFormEvent>>;
using FormCallback = std::function<void(const FormCallbackArgument&)>;

// One popup request: what the message box shows and how the controller places it. The message
// box writes the measured Width and Height back into it.
class ConfigFormModel : public platform::Object {
public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;
    using Format = std::optional<platform::display::TextFormat>;

    // Every argument has a default, and explicit keeps a lone string from turning into a request.
    // The arguments are positional, and int and bool convert silently: passing 5 where hideText
    // stands gives hideText = true and leaves the level at 1.
    explicit ConfigFormModel(std::string title = "", std::string message = "",
                             winform::IBackgroundPtr background = nullptr, int messageType = 1,
                             int optionType = 1, ContainerPtr parentMC = nullptr, FormCallback callback = {},
                             Format titleFormat = {}, Format messageFormat = {}, bool hideText = false,
                             int messageLevel = 1, bool transparent = false, double posX = -1,
                             double posY = -1, std::vector<std::string> buttonTexts = {}, int rotate = 0);

    int MessageType() const { return _messageType; }
    void setMessageType(int value) { _messageType = value; }
    int OptionType() const { return _optionType; }
    void setOptionType(int value) { _optionType = value; }
    // The text getters return references into the request, so they last no longer than it does and
    // show a later setter's value.
    const std::string& Title() const { return _title; }
    void setTitle(std::string value) { _title = std::move(value); }
    const std::string& Message() const { return _message; }
    void setMessage(std::string value) { _message = std::move(value); }
    // Reads 0 until a size has been written, so 0 can mean "not measured yet".
    int Height() const { return _height; }
    void setHeight(int value) { _height = value; }
    int Width() const { return _width; }
    void setWidth(int value) { _width = value; }
    double PosX() const { return _posX; }
    void setPosX(double value) { _posX = value; }
    double PosY() const { return _posY; }
    void setPosY(double value) { _posY = value; }
    // Copy the pointer to keep the background beyond stopContent; the returned reference turns
    // null with the field.
    const winform::IBackgroundPtr& Background() const { return _background; }
    void setBackground(winform::IBackgroundPtr value) { _background = std::move(value); }
    const Format& TitleFormatting() const { return _titleFormatting; }
    void setTitleFormatting(Format value) { _titleFormatting = std::move(value); }
    const Format& MessageFormatting() const { return _messageFormatting; }
    void setMessageFormatting(Format value) { _messageFormatting = std::move(value); }
    // Null until set, because the constructor takes no locker.
    const client::gui::components::LockScreenPtr& ScreenLocker() const { return _screenLocker; }
    void setScreenLocker(client::gui::components::LockScreenPtr value) { _screenLocker = std::move(value); }
    int MessageLevel() const { return _messageLevel; }
    void setMessageLevel(int value) { _messageLevel = value; }
    const ContainerPtr& parentMC() const { return _parentMC; }
    void setParentMC(ContainerPtr value) { _parentMC = std::move(value); }
    bool hideText() const { return _hideText; }
    void setHideText(bool value) { _hideText = value; }
    bool Transparent() const { return _transparent; }
    void setTransparent(bool value) { _transparent = value; }
    // May be empty, as it is by default; calling an empty std::function throws, so test it first.
    const FormCallback& callbackRef() const { return _callbackRef; }
    void setCallbackRef(FormCallback value) { _callbackRef = std::move(value); }
    // Label overrides by button position; an empty entry keeps that button's label.
    const std::vector<std::string>& ButtonTexts() const { return _buttonTexts; }
    // Replaces the whole list instead of merging: after {"", "Later"} the first button keeps its
    // label and the second reads "Later".
    void setButtonTexts(std::vector<std::string> value) { _buttonTexts = std::move(value); }
    int Rotate() const { return _rotate; }
    void setRotate(int value) { _rotate = value; }

    // Drops the reference to the background.
    void stopContent();
    // The text form for log lines.
    std::string toString() const;

    std::string className() const override { return "ConfigFormModel"; }

private:
    // Fields without an initializer here get their value from the constructor, so a further
    // constructor would have to set them too.
    int _messageType;
    int _optionType;
    std::string _title;
    std::string _message;
    int _height = 0;
    int _width = 0;
    double _posX;
    double _posY;
    winform::IBackgroundPtr _background;
    Format _titleFormatting;
    Format _messageFormatting;
    client::gui::components::LockScreenPtr _screenLocker;
    int _messageLevel;
    // A shared reference that stopContent leaves in place: the container cannot be destroyed
    // before the request is gone or setParentMC replaces it.
    ContainerPtr _parentMC;
    bool _hideText;
    bool _transparent;
    FormCallback _callbackRef;
    std::vector<std::string> _buttonTexts;
    int _rotate;
};

using ConfigFormModelPtr = std::shared_ptr<ConfigFormModel>;

} // namespace client::interfaces::gui
