#pragma once

#include "gui/client/interfaces/gui/model/ButtonModel.h"
#include "gui/client/interfaces/skin/IFrameworkSkin.h"
#include "gui/client/interfaces/util/button/BaseButton.h"
#include "gui/forms/winForm/IWinForm.h"
#include "gui/forms/winForm/ProgressBar.h"
#include "gui/services/gui/components/CommonComponent.h"
#include "platform/display/Point.h"
#include "platform/display/TextField.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace forms::winform {

// The one dialog clip: a title banner, a framed message and a row of buttons chosen by the
// request's option type, in a normal, an error or a custom style. A press closes the form and
// reports the pressed button's id in "FormClosed"; on a fatal error every button ends the app.
// The form neither decides whether it is shown nor places itself.
class WinForm : public services::gui::components::CommonComponent, public IWinForm {
public:
    using TextFieldPtr = std::shared_ptr<platform::display::TextField>;

    // The skin the form and its parts ask for replacement graphics; none in this app.
    static inline client::interfaces::skin::IFrameworkSkinPtr SKIN;
    // The skin's graphic for the key; null without a skin or when the skin has none.
    static platform::display::DisplayObjectPtr skinGraphics(const std::string& key);
    // The measured loading form's size: the display width of every popup.
    static inline platform::display::Point LOADER_SIZE{0, 0};
    static constexpr double BANNER_HEIGHT = 40;

    WinForm();
    ~WinForm() override;

    int Height() const override { return _height; }
    int Width() const override { return _width; }
    void initProgress(double total, double current) override;
    void changeProgress(double current) override;
    void removeAllChildren() override;
    void configure(const client::interfaces::gui::ConfigFormModelPtr& request) override;
    void configureWinForm(
        const std::string& title, const std::string& message, int messageType, int optionType,
        const client::gui::components::LockScreenPtr& lock = nullptr,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& parent = nullptr) override;
    void removeLocker() override;
    int MessageId() const override { return _messageId; }
    void setMessageId(int messageId) override { _messageId = messageId; }
    int MessageType() const override { return _messageType; }

    // The shown request's level; -1 after a button closed the form.
    int MessageLevel() const { return _messageLevel; }
    void setMessageLevel(int level) { _messageLevel = level; }
    const client::interfaces::gui::FormCallback& getCallbackRef() const { return _callbackRef; }
    int getOptionType() const { return _optionType; }
    const client::interfaces::winform::IBackgroundPtr& CustomBackgroundRef() const { return _background; }
    // The frame's edges times the form's current scale; the form is centred by them.
    double visibleFormBottom() const { return _visibleFormBottom * scaleY(); }
    double visibleFormRight() const { return _visibleFormRight * scaleX(); }
    // The background's own size while the form holds one, else the drawn size.
    double reportedWidth() const;
    double reportedHeight() const;

    void hideText();
    void showText();
    void changeTitle(const std::string& title);
    void changeMessage(const std::string& message);
    // Replaces the label table (button id to label); null keeps it.
    void addButtonLabels(const std::optional<std::map<std::string, std::string>>& labelsMap);
    // Adds the skin's brand graphics of the option type above and beneath everything else.
    void winFormRebranding(int optionType);

    void handleKeyboardEvent(const std::shared_ptr<platform::input::KeyboardEvent>& keyEvent) override;
    void applyFocus(const std::shared_ptr<platform::display::DisplayObject>& previousWithFocus) override;
    bool isActive() const override;
    void stopContent() override;

    std::string className() const override { return "WinForm"; }

    // The form's one progress bar, reused by every configuration.
    std::shared_ptr<ProgressBar> m_progress;

protected:
    // The skin's templates of the title and the message field, or null.
    static TextFieldPtr getReskinedTitleTextField(int messageType);
    static TextFieldPtr getReskinedMessageTextField(int messageType);

private:
    using ButtonPtr = std::shared_ptr<client::interfaces::util::button::BaseButton>;

    static std::vector<std::string> buttonIds(int optionType);
    static int getWidthFromButtons(int optionType);
    static const std::string& builtInLabel(const std::string& id);

    TextFieldPtr createTextField(const TextFieldPtr& field, platform::display::Point position, double width,
                                 const std::string& text,
                                 const std::optional<platform::display::TextFormat>& format);
    int getHeightFromMessage(client::interfaces::gui::ConfigFormModel& request);
    void setNormalStyle(client::interfaces::gui::ConfigFormModel& request);
    void setErrorStyle(client::interfaces::gui::ConfigFormModel& request);
    void setCustomStyle(const client::interfaces::gui::ConfigFormModel& request);
    void showProgressBar(double width, int frameHeight);
    // A progress loading form's banner and frame from the skin; the frame that stands in
    // place gives the visible edges.
    void reskinLoader(const platform::display::DisplayObjectPtr& banner,
                      const platform::display::DisplayObjectPtr& frame);
    void addFramedText(const TextFieldPtr& field);
    // The message field is narrower than the box; it stands in the middle of it.
    void centreMessage(double boxWidth);
    void record(const platform::display::DisplayObjectPtr& child);
    void createButtons(const client::interfaces::gui::ConfigFormModel& request, bool errorStyle);
    // The label table's text for the id, else the built-in label.
    client::interfaces::gui::model::ButtonModel buttonModel(const std::string& id) const;
    // A non-empty entry of the request's texts at the button's position wins over the model.
    void initButton(const ButtonPtr& button, const client::interfaces::gui::model::ButtonModel& model,
                    const std::vector<std::string>& texts, std::size_t i);
    void setButtonRefs(const ButtonPtr& button);
    void onButtonClick(const platform::events::EventPtr& event);
    void hideForm(const ButtonPtr& button);

    double _visibleFormBottom = 0;
    double _visibleFormRight = 0;
    int _height = 0;
    int _width = 0;
    std::optional<std::vector<platform::display::DisplayObjectPtr>> _children;
    client::gui::components::LockScreenPtr _lockedScreen_mc;
    client::interfaces::winform::IBackgroundPtr _background;
    TextFieldPtr _title;
    TextFieldPtr _message;
    int _messageId = 0;
    int _messageType = 0;
    int _messageLevel = 0;
    client::interfaces::gui::FormCallback _callbackRef;
    int _optionType = 0;
    ButtonPtr _enterButton;
    ButtonPtr _escButton;
    std::weak_ptr<platform::display::DisplayObject> _previousWithFocus;
    std::map<std::string, std::string> _labelsMap;
    platform::events::Subscriptions _buttonClicks;
    // Whether the skin gave the message field's template.
    bool messageReskined = false;
};

} // namespace forms::winform
