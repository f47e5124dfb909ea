/*
 * Checks how FreeSpinOffer turns a server reply into a birthday offer, a deposit offer or none,
 * and which texts and banner frames go with a culture code. The tests hand decide() a JSON reply,
 * the time now, the day a deposit offer was closed, the culture and the developer switch, then
 * read the result through the getters. depositReply() builds a reply that is enough for a deposit
 * offer, and the cases spoil or extend a part of it. Time and reply are plain arguments, so no
 * clock or server takes part.
 */
#include "shell/mobile/view/FreeSpinOffer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace mobile::view {

namespace {

using nlohmann::json;

constexpr double DAY = FreeSpinOffer::DAY_MS;
constexpr double DEC_27 = 1798329600000.0; // 2026-12-27 00:00 UTC

// A null wasClaimed leaves the key out of the reply, which is a different case from false. The
// amounts have fractions so that cutting them off can be told from rounding: 20.9 must become 20,
// not 21.
json depositReply(json resources, json wasClaimed = false) {
    json offer = {{"FreeSpins", 50.5}, {"MinimalDeposit", 20.9}, {"Resources", std::move(resources)}};
    if (!wasClaimed.is_null()) {
        offer["WasClaimed"] = std::move(wasClaimed);
    }
    return {{"IsBirthdayBonusPossibleForPlayer", false},
            {"IsDepositFreespinPossibleForPlayer", true},
            {"ActiveFreespinTemplate", offer},
            {"ClaimLink", "https://www.velbrook-casino.example/claim/7/"}};
}

json banner(const char* language, const char* value = "https://cdn.example/banner.png") {
    return {{"Key", "indexBannerUrl"}, {"Language", language}, {"Value", value}};
}

} // namespace

TEST(FreeSpinOfferTest, TheReplyDecidesTheOfferAndFieldsOfTheWrongKindMakeNone) {
    // json::array() keeps a list of one banner a list; the case "resources not a list" passes the
    // bare banner object instead.
    json both = depositReply(json::array({banner("en")}));
    both["IsBirthdayBonusPossibleForPlayer"] = true;
    both["BirthdayBonusCall"] = "https://www.velbrook-casino.example/birthday/1/";
    // This reply still holds a complete deposit offer, so the expected NONE shows that a birthday
    // offer without its address does not fall back to the deposit offer.
    json birthdayWithoutCall = both;
    birthdayWithoutCall["BirthdayBonusCall"] = "";
    json depositNotPossible = depositReply(json::array({banner("en")}));
    // Text in place of a boolean must count as not possible instead of being converted to true.
    depositNotPossible["IsDepositFreespinPossibleForPlayer"] = "true";
    json spinsAsText = depositReply(json::array({banner("en")}));
    spinsAsText["ActiveFreespinTemplate"]["FreeSpins"] = "50";
    struct Case {
        const char* name;
        json reply;
        std::string culture;
        std::optional<double> closedDay;
        int offer;
    };
    const std::vector<Case> cases = {
        {"both possible: only the birthday offer", both, "en", std::nullopt, FreeSpinOffer::BIRTHDAY},
        {"both possible on a day a deposit offer was closed", both, "en", DEC_27, FreeSpinOffer::BIRTHDAY},
        {"birthday possible without its address: nothing", birthdayWithoutCall, "en", std::nullopt,
         FreeSpinOffer::NONE},
        {"the deposit offer", depositReply(json::array({banner("de"), banner("en")})), "en", std::nullopt,
         FreeSpinOffer::DEPOSIT},
        {"a banner only for de, culture en", depositReply(json::array({banner("de")})), "en", std::nullopt,
         FreeSpinOffer::NONE},
        {"a Czech player needs the language cz", depositReply(json::array({banner("cs")})), "cz",
         std::nullopt, FreeSpinOffer::NONE},
        {"another key is no banner",
         depositReply(json::array({{{"Key", "indexBanner"}, {"Language", "en"}, {"Value", "https://x/"}}})),
         "en", std::nullopt, FreeSpinOffer::NONE},
        {"claimed", depositReply(json::array({banner("en")}), true), "en", std::nullopt, FreeSpinOffer::NONE},
        {"no WasClaimed counts as claimed", depositReply(json::array({banner("en")}), nullptr), "en",
         std::nullopt, FreeSpinOffer::NONE},
        {"WasClaimed as text", depositReply(json::array({banner("en")}), "false"), "en", std::nullopt,
         FreeSpinOffer::NONE},
        {"deposit possible as text", depositNotPossible, "en", std::nullopt, FreeSpinOffer::NONE},
        {"free spins as text", spinsAsText, "en", std::nullopt, FreeSpinOffer::NONE},
        {"resources not a list", depositReply(banner("en")), "en", std::nullopt, FreeSpinOffer::NONE},
        {"not a reply object", json::array(), "en", std::nullopt, FreeSpinOffer::NONE},
    };
    for (const auto& c : cases) {
        FreeSpinOffer offer;
        // The time is half a day after DEC_27. A stored DEC_27 would therefore hold back a deposit
        // offer, and the birthday case with that stored day shows that a birthday offer ignores
        // it.
        offer.decide(c.reply, DEC_27 + DAY / 2, c.closedDay, c.culture, false);
        EXPECT_EQ(offer.hasGlobalFreeSpins(), c.offer) << c.name;
        // A link may be set just for the kind of offer that was made, so with NONE both must be
        // empty.
        EXPECT_EQ(offer.linkToBirthdayFreeSpins().has_value(), c.offer == FreeSpinOffer::BIRTHDAY) << c.name;
        EXPECT_EQ(offer.linkToFreeFreeSpins().has_value(), c.offer == FreeSpinOffer::DEPOSIT) << c.name;
    }
}

// The offer returns once now and the stored day are at least one DAY apart, in either direction.
// One millisecond less on either side still gives NONE, which pins the boundary as inclusive.
// Developer mode skips the comparison: there a distance of 1 ms is enough.
TEST(FreeSpinOfferTest, AClosedDepositOfferComesBackADayAfterTheStoredDayOrAlwaysInTheDeveloperBuild) {
    const json reply = depositReply(json::array({banner("en")}));
    struct Case {
        double now;
        bool developerMode;
        int offer;
    };
    const std::vector<Case> cases = {
        {DEC_27 + DAY - 1, false, FreeSpinOffer::NONE},
        {DEC_27 + DAY, false, FreeSpinOffer::DEPOSIT},
        // A clock set back counts the same distance.
        {DEC_27 - DAY, false, FreeSpinOffer::DEPOSIT},
        {DEC_27 - DAY + 1, false, FreeSpinOffer::NONE},
        {DEC_27 + 1, true, FreeSpinOffer::DEPOSIT},
    };
    for (const auto& c : cases) {
        FreeSpinOffer offer;
        offer.decide(reply, c.now, DEC_27, "en", c.developerMode);
        EXPECT_EQ(offer.hasGlobalFreeSpins(), c.offer) << c.now - DEC_27 << " " << c.developerMode;
    }
    // A stored day that is not a number must count as no stored day. The time is DEC_27 itself,
    // where a readable DEC_27 would be at distance 0 and give NONE.
    FreeSpinOffer unreadableDay;
    unreadableDay.decide(reply, DEC_27, std::nan(""), "en", false);
    EXPECT_EQ(unreadableDay.hasGlobalFreeSpins(), FreeSpinOffer::DEPOSIT);
}

TEST(FreeSpinOfferTest, TheDepositOfferTakesTheIntegerPartsAndTheFirstBannerOfTheCulture) {
    FreeSpinOffer offer;
    // The de banner comes first to show that the culture is matched before the order counts; of
    // the two en banners the earlier one wins.
    offer.decide(depositReply(json::array({banner("de", "https://cdn.example/de.png"),
                                           banner("en", "https://cdn.example/first.png"),
                                           banner("en", "https://cdn.example/second.png")})),
                 DEC_27, std::nullopt, "en", false);
    EXPECT_EQ(offer.freeSpins(), 50);
    EXPECT_EQ(offer.minimalDeposit(), 20);
    EXPECT_EQ(offer.linkFreeSpinPicture(), "https://cdn.example/first.png");
    EXPECT_EQ(offer.linkToFreeFreeSpins(), "https://www.velbrook-casino.example/claim/7/");
    EXPECT_EQ(FreeSpinOffer::infoText("en", offer.minimalDeposit(), offer.freeSpins()),
              "Just deposit and wager €20,- \n\nand collect 50 free spins");
    // Dropping must clear the links as well as the kind of offer, or a later reader could still
    // open the claim page.
    offer.drop();
    EXPECT_EQ(offer.hasGlobalFreeSpins(), FreeSpinOffer::NONE);
    EXPECT_FALSE(offer.linkFreeSpinPicture());
    EXPECT_FALSE(offer.linkToFreeFreeSpins());
}

// A refused birthday or claim address costs the whole offer, while a refused picture address costs
// just the picture. Each case has one bad address and so must give exactly one warning.
TEST(FreeSpinOfferTest, AddressesOtherThanHttpsAreRefusedWithAWarning) {
    json birthday = {{"IsBirthdayBonusPossibleForPlayer", true},
                     {"BirthdayBonusCall", "http://www.velbrook-casino.example/birthday/1/"}};
    json plainClaim = depositReply(json::array({banner("en")}));
    plainClaim["ClaimLink"] = "javascript:alert(1)";
    struct Case {
        const char* name;
        json reply;
        int offer;
        bool picture;
    };
    const std::vector<Case> cases = {
        {"birthday call over http", birthday, FreeSpinOffer::NONE, false},
        {"claim page not https", plainClaim, FreeSpinOffer::NONE, false},
        // The offer stands with its built-in banner.
        {"picture over http", depositReply(json::array({banner("en", "http://cdn.example/b.png")})),
         FreeSpinOffer::DEPOSIT, false},
    };
    for (const auto& c : cases) {
        FreeSpinOffer offer;
        const auto warnings = offer.decide(c.reply, DEC_27, std::nullopt, "en", false);
        // This has to be an ASSERT, because the next line reads warnings[0], which does not exist
        // in an empty list.
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find("not https"), std::string::npos) << c.name;
        EXPECT_EQ(offer.hasGlobalFreeSpins(), c.offer) << c.name;
        EXPECT_EQ(offer.linkFreeSpinPicture().has_value(), c.picture) << c.name;
    }
}

// A culture without texts of its own, here fr, gets the English texts and the English frame 2. The
// cz and sk headers differ in one capital letter, so they must not be merged.
TEST(FreeSpinOfferTest, TextsAndBuiltInBannersFollowTheCultureCode) {
    struct Case {
        const char* culture;
        const char* header;
        const char* info;
        int frame;
    };
    const std::vector<Case> cases = {
        {"de", "FREISPIELE", "Einfach € 20,- einzahlen, \n\numsetzen und 50 Freispiele erhalten!", 1},
        {"en", "FREE SPINS", "Just deposit and wager €20,- \n\nand collect 50 free spins", 2},
        {"cz", "Otáčky Zdarma", "Vlož a pretoč €20,- \n\na získaj 50 otáčok zdarma", 3},
        {"sk", "Otáčky zdarma", "Vlož a pretoč €20,- \n\na získaj 50 otáčok zdarma", 4},
        {"fr", "FREE SPINS", "Just deposit and wager €20,- \n\nand collect 50 free spins", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FreeSpinOffer::headerText(c.culture), c.header) << c.culture;
        EXPECT_EQ(FreeSpinOffer::infoText(c.culture, 20, 50), c.info) << c.culture;
        EXPECT_EQ(FreeSpinOffer::bannerFrame(c.culture), c.frame) << c.culture;
    }
}

} // namespace mobile::view
