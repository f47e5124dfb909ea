/*
 * Checks what MobileParameter derives from its static fields: the lobby request addresses, their
 * encoding and secrecy, the dialog rotation and the parameter objects. The tests write the fields
 * directly, call a static function and compare its result with literal values. Since the fields
 * outlive a test, the fixture sets the host before each one and resets the other fields
 * afterwards.
 */
#include "foundation/params/MobileParameter.h"

#include <gtest/gtest.h>

using params::MobileParameter;

namespace {

// Holds the same host as hostUnderTest, so the two must change together. It ends in a slash, and
// the tests append the operation name straight to it.
const std::string lobby = "https://www.velbrook-casino.example/ws/LobbyService/LobbyService.svc/";

// The current choice is process-wide, so each test puts back what it set. Both sites get the same
// host, so the addresses are alike whether or not this build has developer mode.
class MobileParameterTest : public ::testing::Test {
protected:
    void SetUp() override {
        MobileParameter::OPERATOR_SITE_HOST = MobileParameter::TEST_SITE_HOST = hostUnderTest;
    }
    // These must equal the fields' initial values: the getParams test expects "-1" for a content
    // id that it has not set, and would otherwise depend on the order of the tests.
    void TearDown() override {
        MobileParameter::CONTENT_ID = "-1";
        MobileParameter::GAME_CLASS_Name = "null";
        MobileParameter::CULTUR_CODE = "en";
        MobileParameter::OS_Name_OS_Version = "undefined";
        MobileParameter::APP_VERSION_NUMBER = "undefined";
    }
    static inline const std::string hostUnderTest = "www.velbrook-casino.example";
};

} // namespace

TEST_F(MobileParameterTest, BuildsTheFourLobbyAddresses) {
    MobileParameter::CONTENT_ID = "9";
    MobileParameter::APP_VERSION_NUMBER = "1.2.3";
    MobileParameter::OS_Name_OS_Version = "Linux 6.1";
    MobileParameter::CULTUR_CODE = "cz";
    EXPECT_EQ(MobileParameter::getCreditRequest("sid-42").url(), lobby + "currentCredits?loginId=sid-42");
    EXPECT_EQ(MobileParameter::getLoginRequest("anna", "pw").url(),
              lobby + "login?userName=anna&password=pw");
    EXPECT_EQ(MobileParameter::getEGMIDRequest().url(),
              lobby + "enumconfiguredcontentegms?configuredContentId=9");
    // The culture code "cz" goes out as the language code "cs", and the space in "Linux 6.1" as
    // %20 rather than a plus.
    EXPECT_EQ(MobileParameter::getUpdateRequest().url(),
              lobby + "mobileUpdateInfo?currentVersion=1.2.3&langCode=cs&mobileAppUser=Linux%206.1");
    // A code such as "de" passes unchanged. The ampersands on both sides make the search match the
    // whole value, not just its beginning.
    MobileParameter::CULTUR_CODE = "de";
    EXPECT_NE(MobileParameter::getUpdateRequest().url().find("&langCode=de&"), std::string::npos);
    EXPECT_EQ(MobileParameter::getUpdateRequest().method(), "GET");
}

TEST_F(MobileParameterTest, EncodesEveryQueryValueSoNoValueAddsParameters) {
    // \xC3\xA4 is one letter in UTF-8, and each of its bytes is escaped on its own, giving %C3%A4.
    EXPECT_EQ(MobileParameter::getLoginRequest("a b&c", "p&w=1\xC3\xA4").url(),
              lobby + "login?userName=a%20b%26c&password=p%26w%3D1%C3%A4");
    EXPECT_EQ(MobileParameter::getCreditRequest("x&loginId=y").url(),
              lobby + "currentCredits?loginId=x%26loginId%3Dy");
    MobileParameter::CONTENT_ID = "9&admin=1";
    EXPECT_EQ(MobileParameter::getEGMIDRequest().url(),
              lobby + "enumconfiguredcontentegms?configuredContentId=9%26admin%3D1");
    // These marks stay as they are, just as in JavaScript's encodeURIComponent.
    EXPECT_EQ(MobileParameter::encodeQueryValue("-_.!~*'()"), "-_.!~*'()");
}

TEST_F(MobileParameterTest, LoginRequestIsSecretAndLogsWithoutItsQuery) {
    const auto login = MobileParameter::getLoginRequest("anna", "hunter2");
    EXPECT_TRUE(login.isSecret());
    // The query carries the password, so the logged address stops before the question mark.
    EXPECT_EQ(login.addressForLog(), lobby + "login");
    const auto credit = MobileParameter::getCreditRequest("sid");
    EXPECT_FALSE(credit.isSecret());
    EXPECT_EQ(credit.addressForLog(), credit.url());
}

TEST_F(MobileParameterTest, RotatesDialogsOfTheLandscapeGamesOnly) {
    struct Case {
        const char* game;
        int rotation;
    };
    // Names outside the landscape group, including the placeholders "null" and "UNDEFIND", give 0.
    for (const auto& c : std::vector<Case>{{"null", 0},
                                           {"Quintel", 0},
                                           {"AVO27", 0},
                                           {"Velkara", 0},
                                           {"Lorimont", 0},
                                           {"UNDEFIND", 0},
                                           {"Pyrelle", 90},
                                           {"Cindral", 90},
                                           {"Vorrick", 90},
                                           {"Halvane", 90}}) {
        MobileParameter::GAME_CLASS_Name = c.game;
        EXPECT_EQ(MobileParameter::getRotationFactor(), c.rotation) << c.game;
    }
}

TEST_F(MobileParameterTest, GetParamsGivesSeparateObjectsWithTheChoiceOfThatMoment) {
    auto first = MobileParameter::getParams();
    MobileParameter::CONTENT_ID = "29";
    auto second = MobileParameter::getParams();
    EXPECT_NE(first, second);
    // The first object was taken before CONTENT_ID changed and must not follow it.
    EXPECT_EQ(first->get("MenuContentId"), "-1");
    EXPECT_EQ(second->get("MenuContentId"), "29");
    EXPECT_EQ(first->get("LogConfFile"), MobileParameter::BASE_CONTENT_PATH() + "/Init/logging.xml");
    EXPECT_EQ(first->get("BaseContentPath"), MobileParameter::BASE_CONTENT_PATH() + "/");
    EXPECT_EQ(first->get("CryptoKeySize"), "128");
    EXPECT_EQ(first->get("dataServer"), MobileParameter::SERVER_IP());
    // An absent key reads as nullopt, not as an empty string.
    EXPECT_EQ(first->get("AsyncBetInterval"), std::nullopt);
    // Counts every entry, so adding or removing a parameter means changing this number.
    EXPECT_EQ(first->values().size(), 22u);
}
