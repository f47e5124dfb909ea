/*
 * Builds a popup request, turns it into a log line and lets go of its background. The constructor
 * moves its by-value arguments into the fields, while the size and the screen locker are no
 * arguments and stay at their defaults until setters fill them. The log text reduces objects to a
 * class name or "null", so it can be made at any moment, also for a half-filled request or after
 * stopContent.
 */
#include "gui/client/interfaces/gui/ConfigFormModel.h"

namespace client::interfaces::gui {

namespace {

// A null pointer yields the word "null", so className is not called through it.
std::string nameOf(const platform::ObjectPtr& object) {
    return object ? object->className() : "null";
}

std::string formatText(const ConfigFormModel::Format& format) {
    return format ? "[TextFormat]" : "null";
}

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

} // namespace

ConfigFormModel::ConfigFormModel(std::string title, std::string message, winform::IBackgroundPtr background,
                                 int messageType, int optionType, ContainerPtr parentMC,
                                 FormCallback callback, Format titleFormat, Format messageFormat,
                                 bool hideText, int messageLevel, bool transparent, double posX, double posY,
                                 std::vector<std::string> buttonTexts, int rotate)
    : _messageType(messageType), _optionType(optionType), _title(std::move(title)),
      _message(std::move(message)), _posX(posX), _posY(posY), _background(std::move(background)),
      _titleFormatting(std::move(titleFormat)), _messageFormatting(std::move(messageFormat)),
      _messageLevel(messageLevel), _parentMC(std::move(parentMC)), _hideText(hideText),
      _transparent(transparent), _callbackRef(std::move(callback)), _buttonTexts(std::move(buttonTexts)),
      _rotate(rotate) {}

// Releases this request's share alone: the background lives on while another holder has it. The
// parent, the callback and the locker stay set, and a second call changes nothing.
void ConfigFormModel::stopContent() {
    _background.reset();
}

std::string ConfigFormModel::toString() const {
    // Position, button texts and rotation do not appear here, so a log line cannot tell apart two
    // requests that differ just in those.
    return "ConfigFormModel object. _messageType = " + std::to_string(_messageType) +
           ", optionType = " + std::to_string(_optionType) + ", title = " + _title +
           ", message = " + _message + ", height = " + std::to_string(_height) +
           ", width = " + std::to_string(_width) + ", background = " + nameOf(_background) +
           ", titleFormatting = " + formatText(_titleFormatting) +
           ", messageFormatting = " + formatText(_messageFormatting) +
           ", MessageLevel = " + std::to_string(_messageLevel) + ", hidetext = " + flagText(_hideText) +
           ", parentMC = " + nameOf(_parentMC) + ", callbackRef = " + (_callbackRef ? "[Function]" : "null") +
           ", ScreenLocker = " + nameOf(_screenLocker) + ", Transparent = " + flagText(_transparent);
}

} // namespace client::interfaces::gui
