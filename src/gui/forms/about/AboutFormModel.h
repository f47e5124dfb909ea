/*
 * Holds the texts, the link and the skin container that are handed together to
 * AboutForm::configure. It is a plain value holder: the setters store what they get without
 * checking it, and setting one value leaves the others alone. Because the texts are optionals, a
 * text that was not given can be told from one given as an empty string.
 */
#pragma once

#include "platform/Object.h"
#include "platform/display/DisplayObject.h"

#include <optional>
#include <string>

namespace forms::about {

// The texts of the About box; a text left unset keeps what the form shows.
class AboutFormModel : public platform::Object {
public:
    // The getters return references into the model, so a caller must not keep one longer than the
    // model, and a later set shows through it.
    const std::optional<std::string>& Title() const { return _title; }
    // The setters take their value by copy and move it in; passing std::nullopt unsets the text
    // again.
    void setTitle(std::optional<std::string> value) { _title = std::move(value); }
    const std::optional<std::string>& ClientVersionText() const { return _clientVersionText; }
    void setClientVersionText(std::optional<std::string> value) { _clientVersionText = std::move(value); }
    const std::optional<std::string>& ClientVersionValue() const { return _clientVersionValue; }
    void setClientVersionValue(std::optional<std::string> value) { _clientVersionValue = std::move(value); }
    const std::optional<std::string>& ServerVersionText() const { return _serverVersionText; }
    void setServerVersionText(std::optional<std::string> value) { _serverVersionText = std::move(value); }
    const std::optional<std::string>& ServerVersionValue() const { return _serverVersionValue; }
    void setServerVersionValue(std::optional<std::string> value) { _serverVersionValue = std::move(value); }
    const std::optional<std::string>& DeveloperText() const { return _developerText; }
    void setDeveloperText(std::optional<std::string> value) { _developerText = std::move(value); }
    const std::optional<std::string>& DeveloperValue() const { return _developerValue; }
    void setDeveloperValue(std::optional<std::string> value) { _developerValue = std::move(value); }
    // Shown as a link in the developer line.
    const std::optional<std::string>& Link() const { return _link; }
    // Stored as given; AboutForm::linkHtml decides whether an address yields a link.
    void setLink(std::optional<std::string> value) { _link = std::move(value); }
    // A skin container whose children named after the form's parts replace them.
    const platform::display::DisplayObjectPtr& AboutForm() const { return _aboutForm; }
    // The pointer is shared, so the model keeps the container alive; null, the initial value,
    // means no skin.
    void setAboutForm(platform::display::DisplayObjectPtr value) { _aboutForm = std::move(value); }

    std::string className() const override { return "AboutFormModel"; }

private:
    std::optional<std::string> _title;
    std::optional<std::string> _clientVersionText;
    std::optional<std::string> _clientVersionValue;
    std::optional<std::string> _serverVersionText;
    std::optional<std::string> _serverVersionValue;
    std::optional<std::string> _developerText;
    std::optional<std::string> _developerValue;
    std::optional<std::string> _link;
    platform::display::DisplayObjectPtr _aboutForm;
};

using AboutFormModelPtr = std::shared_ptr<AboutFormModel>;

} // namespace forms::about
