/*
 * Checks the XML that the live table messages produce when they are built from a model or an id,
 * without a service or a transport. Each message is turned into text, stripped of its changing
 * CommandId and compared with what is expected.
 */
#include "session/client/general/msg/ActiveHandMsg.h"
#include "session/client/general/msg/CancelAnnouncementMsg.h"
#include "session/client/general/msg/SetAnnouncementMsg.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using client::general::msg::ActiveHandMsg;
using client::general::msg::CancelAnnouncementMsg;
using client::general::msg::SetAnnouncementMsg;
using client::interfaces::general::model::ActiveHandModel;
using client::interfaces::general::model::AnnouncementModel;

namespace {

// The written command with its CommandId left out, which counts up across the process.
std::string written(const client::protocol::msg::Message& message) {
    // The pattern includes the space before the attribute, so the rest of the element stays evenly
    // spaced.
    return std::regex_replace(message.getMessage().toXmlString(), std::regex(R"( CommandId="\d+")"), "");
}

TEST(LiveTableMsgTest, WritesThePushesAsRequests) {
    ActiveHandModel hand;
    hand.GameId = "G";
    hand.Hand = "7";
    EXPECT_EQ(
        written(ActiveHandMsg(hand)),
        "<Message>\n  <GeneralServices>\n    <ActiveHand GameId=\"G\" Hand=\"7\" CommandType=\"Request\" "
        "CommandRetry=\"0\"/>\n  </GeneralServices>\n</Message>");

    // Id is left unset here, and the command is then written without that attribute.
    AnnouncementModel announcement;
    announcement.ConfiguredContentId = "9";
    announcement.Type = AnnouncementModel::ANNOUNCEMENT_TYPE_GENERAL;
    announcement.Style = AnnouncementModel::ANNOUNCEMENT_STYLE_INFO;
    // Writing passes the text through as it is: neither the %20 nor the trailing space is changed.
    announcement.Text = "a%20b ";
    EXPECT_EQ(
        written(SetAnnouncementMsg(announcement)),
        "<Message>\n  <GeneralServices>\n    <SetAnnouncement ConfiguredContentId=\"9\" Type=\"GENERAL\" "
        "Style=\"INFO\" Text=\"a%20b \" CommandType=\"Request\" CommandRetry=\"0\"/>\n"
        "  </GeneralServices>\n</Message>");
    // Once set, the Id is written, and it comes before ConfiguredContentId.
    announcement.Id = 12;
    EXPECT_NE(
        written(SetAnnouncementMsg(announcement)).find("<SetAnnouncement Id=\"12\" ConfiguredContentId"),
        std::string::npos);

    EXPECT_EQ(written(CancelAnnouncementMsg(5)),
              "<Message>\n  <GeneralServices>\n    <CancelAnnouncement Id=\"5\" CommandType=\"Request\" "
              "CommandRetry=\"0\"/>\n  </GeneralServices>\n</Message>");
}

// An id must be positive to name an announcement. For 0 and -1 the envelope is still built, but
// its GeneralServices element stays empty.
TEST(LiveTableMsgTest, ACancelOfNoAnnouncementHoldsNoCommand) {
    for (const int id : {0, -1}) {
        EXPECT_EQ(written(CancelAnnouncementMsg(id)), "<Message>\n  <GeneralServices/>\n</Message>") << id;
    }
}

} // namespace
