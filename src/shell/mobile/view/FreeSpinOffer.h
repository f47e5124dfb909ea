#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace mobile::view {

// The free-spin offer that the lobby shows, decided anew from every login reply: none, the
// birthday offer or the deposit offer, with the addresses and figures it needs. Addresses that
// the reply names are taken only when they are https.
class FreeSpinOffer {
public:
    static constexpr int NONE = -1;
    static constexpr int BIRTHDAY = 1;
    static constexpr int DEPOSIT = 2;
    static constexpr double DAY_MS = 24 * 60 * 60 * 1000.0;
    static constexpr const char* BANNER_KEY = "indexBannerUrl";

    // The decision from a login reply, at the moment now (ms since 1970 UTC), given the day the
    // deposit offer was last closed; the developer build offers the deposit offer every time.
    // Gives a warning for each address it refused.
    std::vector<std::string> decide(const nlohmann::json& reply, double now,
                                    const std::optional<double>& closedDay, const std::string& cultureCode,
                                    bool developerMode);
    // The player acted on the offer: none is pending until the next login reply.
    void drop();

    int hasGlobalFreeSpins() const { return _hasGlobalFreeSpins; }
    const std::optional<std::string>& linkToBirthdayFreeSpins() const { return _linkToBirthdayFreeSpins; }
    const std::optional<std::string>& linkToFreeFreeSpins() const { return _linkToFreeFreeSpins; }
    const std::optional<std::string>& linkFreeSpinPicture() const { return _linkFreeSpinPicture; }
    int freeSpins() const { return _freeSpins; }
    int minimalDeposit() const { return _minimalDeposit; }

    // The deposit panel's texts and the frame of its built-in banner, by culture code.
    static std::string headerText(const std::string& cultureCode);
    static std::string infoText(const std::string& cultureCode, int minimalDeposit, int freeSpins);
    static int bannerFrame(const std::string& cultureCode);
    static bool isHttps(const std::string& address);

private:
    int _hasGlobalFreeSpins = NONE;
    std::optional<std::string> _linkToBirthdayFreeSpins;
    std::optional<std::string> _linkToFreeFreeSpins;
    std::optional<std::string> _linkFreeSpinPicture;
    int _freeSpins = -1;
    int _minimalDeposit = -1;
};

} // namespace mobile::view
