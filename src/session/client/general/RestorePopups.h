#pragma once

#include "foundation/client/interfaces/restore/IRestoreNotices.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"

#include <functional>
#include <memory>
#include <string>

namespace client::general {

// The popups of the restore of an unfinished game. The notice goes to the GUI service of the
// general service's own factory, the others to that of the running game's factory; every text
// is looked up in the text class of the running content.
class RestorePopups {
public:
    explicit RestorePopups(std::weak_ptr<interfaces::service::IServiceFactory> ownFactory);

    // The notice that a game is restored; onClose runs when the player closes it. A notice
    // refused by a popup of a higher level is shown again once that one closes. False when no
    // GUI service shows it.
    bool showRestoreNotice(std::function<void()> onClose);
    void showReplayInProgress();
    // Hides the replay-in-progress popup only, not whatever popup is shown by then.
    void hideReplayInProgress();
    // The question whether to go on after the restore, shown again like the notice when it is
    // refused; onAnswer gets the pressed button. False when no GUI service asks it.
    bool askToGoOn(std::function<void(const std::string& button)> onAnswer);
    void showDisconnected();

private:
    static std::shared_ptr<interfaces::restore::IRestoreNotices>
    noticesOf(const std::shared_ptr<interfaces::service::IServiceFactory>& factory);
    // Of the running game's factory, else of the own one.
    std::shared_ptr<interfaces::restore::IRestoreNotices> currentNotices() const;
    static void showUntilAnswered(const std::shared_ptr<interfaces::restore::IRestoreNotices>& notices,
                                  interfaces::restore::IRestoreNotices::Popup popup);

    std::weak_ptr<interfaces::service::IServiceFactory> _ownFactory;
    // The replay-in-progress popup and the GUI service that shows it.
    std::shared_ptr<interfaces::restore::IRestoreNotices> _replayNotices;
    int _replayPopupId = interfaces::restore::IRestoreNotices::REFUSED;
};

} // namespace client::general
