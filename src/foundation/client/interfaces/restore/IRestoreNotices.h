#pragma once

#include <functional>
#include <string>

namespace client::interfaces::restore {

// What the restore of an unfinished game needs of the GUI service of a factory: a popup shown by
// the ids of its texts, hidden again by its id. The GUI service implements it; without one the
// replay runs without notices.
class IRestoreNotices {
public:
    // A request refused by a popup of a higher level.
    static constexpr int REFUSED = -2;

    // Where the ids of a popup's texts are looked up, in the current language: the game
    // framework's common texts in the schema-driven localization service (the Text of the
    // result), or the host's texts in the trans-unit localization service.
    static constexpr const char* MVC_CONTENT_TEXT_CLASS = "mvcContent";
    static constexpr const char* BASE_CONTENT_TEXT_CLASS = "baseContent";

    struct Popup {
        std::string titleId;
        std::string messageId;
        int messageType;
        int optionType;
        // "NOTIFICATION", "GAME_MESSAGE" ...: the priority of the popup.
        std::string level;
        double lockAlpha;
        // Runs when the player closes the popup.
        std::function<void()> onClose;
        // Runs, when set, as the player closes the popup, with the id of the pressed button
        // (WinFormButtonIds): for popups that ask a question.
        std::function<void(const std::string& button)> onAnswer = nullptr;
        std::string textClass = BASE_CONTENT_TEXT_CLASS;
        // Degrees the popup is turned by, to stand upright in a game played in landscape.
        int rotation = 0;
    };

    virtual ~IRestoreNotices() = default;

    // The popup's id, or REFUSED.
    virtual int showMessage(const Popup& popup) = 0;
    virtual void hideMessage(int id) = 0;
    // Runs once, when the popup that is shown now closes.
    virtual void whenShownPopupCloses(std::function<void()> callback) = 0;
};

} // namespace client::interfaces::restore
