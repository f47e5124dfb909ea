#pragma once

#include <limits>
#include <string>

namespace mobile::model {

// The player as the shell sees it: the login typed, the sound choice, the credit last learned,
// the nickname and the update-reminder choice.
class User {
public:
    const std::string& UserName() const { return userId; }
    void setUserName(std::string value) { userId = std::move(value); }
    const std::string& PWD() const { return pwd; }
    void setPWD(std::string value) { pwd = std::move(value); }
    bool VolumeControl() const { return volumeControl; }
    void setVolumeControl(bool value) { volumeControl = value; }
    // In currency units; not a number until set.
    double Credit() const { return credit; }
    void setCredit(double value) { credit = value; }
    const std::string& userNick() const { return _userNick; }
    void setUserNick(std::string value) { _userNick = std::move(value); }
    // -1 no choice, 0 remind every time, 1 remind after a week, 2 never remind.
    double rememberState() const { return _rememberState; }
    void setRememberState(double value) { _rememberState = value; }

    bool valid() const { return !userId.empty(); }
    // Clears every field but the credit.
    void reset();

private:
    std::string userId;
    std::string pwd;
    bool volumeControl = false;
    double credit = std::numeric_limits<double>::quiet_NaN();
    std::string _userNick;
    double _rememberState = -1;
};

} // namespace mobile::model
