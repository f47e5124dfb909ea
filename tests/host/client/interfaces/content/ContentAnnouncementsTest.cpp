/*
 * Feeds announcement events to ContentAnnouncements and checks where they end up: on the
 * announcement bar, in a popup, or in the log as a warning. The bar is a recording double set
 * through AnnouncementGui, while popups and the report of completion go through hooks that write
 * into the fixture. The last test is separate and checks the log lines of the configuration
 * record.
 */
#include "host/client/interfaces/content/ContentAnnouncements.h"

#include "foundation/client/LogCapture.h"
#include "session/client/interfaces/general/event/AnnouncementEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using client::interfaces::content::ContentAnnouncements;
using client::interfaces::general::model::AnnouncementModel;

namespace {

// Setting and removing share one list, so a test can check their order as well as their number.
class RecordingBar : public client::interfaces::content::IAnnouncements {
public:
    void
    configure(const std::string&,
              const std::shared_ptr<client::interfaces::content::AnnouncementConfigurationModel>&) override {}
    void setAnnouncement(const std::string& text) override { calls.push_back("set " + text); }
    void removeCurrentAnnouncement() override { calls.push_back("remove"); }
    void stopContent() override {}
    void enable() override {}
    void disable() override {}
    std::vector<std::string> calls;
};

std::shared_ptr<client::interfaces::general::event::AnnouncementEvent>
announcement(const std::string& type, int id, const std::string& style = "INFO") {
    auto model = std::make_shared<AnnouncementModel>();
    model->Type = type;
    model->Id = id;
    model->Style = style;
    model->Text = "<b>Table closes</b>";
    return std::make_shared<client::interfaces::general::event::AnnouncementEvent>(model);
}

class ContentAnnouncementsTest : public ::testing::Test {
protected:
    ContentAnnouncements::Hooks hooks() {
        ContentAnnouncements::Hooks made;
        // Read again at each call, so a test can change visibleLevel between two announcements.
        made.lastMessageLevel = [this] { return visibleLevel; };
        made.showPopup = [this](const AnnouncementModel& model, int type, int level) {
            shown.push_back({model.Text, type, level});
            // The id is the count of popups shown so far: the first gets 1, the second 2. The
            // enlarge test relies on these numbers.
            return static_cast<int>(shown.size());
        };
        made.enlargePopup = [this](int id) { enlarged.push_back(id); };
        made.reportDone = [this](const platform::events::EventPtr&) { ++done; };
        return made;
    }
    struct Shown {
        std::string text;
        int type;
        int level;
        bool operator==(const Shown&) const = default;
    };
    // With -1 no message is up, and popups of level 3 and 4 both get through.
    int visibleLevel = -1;
    int done = 0;
    std::vector<int> enlarged;
    std::vector<Shown> shown;
    // Declared last, so the members its hooks write to are constructed before it and destroyed
    // after it.
    ContentAnnouncements announcements{hooks()};
};

TEST_F(ContentAnnouncementsTest, WithoutABarGeneralAndCancelOnlyWarnAndAreReportedDone) {
    client::testing::LogCapture log("net.lumora.online.client.content.Content");
    announcements.handleAnnouncementEvent(announcement("GENERAL", 7));
    announcements.handleAnnouncementEvent(announcement("CANCEL", 7));
    announcements.handleAnnouncementEvent(announcement("SCROLL", 7));
    // GENERAL and CANCEL each log the missing bar once, and SCROLL logs its own warning. All three
    // are still reported done, which makes 3.
    EXPECT_EQ(log.count("WARNING Announcements component not loaded or set (null)!"), 2u);
    EXPECT_EQ(log.count("WARNING Invalid announcement type : SCROLL, ignorring!"), 1u);
    EXPECT_FALSE(announcements.AnnouncementData);
    EXPECT_EQ(done, 3);
}

TEST_F(ContentAnnouncementsTest, CancelRemovesTheRunningAnnouncementEachTime) {
    auto bar = std::make_shared<RecordingBar>();
    announcements.AnnouncementGui = bar;
    // Announcement 7 is set and then cancelled twice, and both cancels reach the bar, so its id
    // still counts after the first removal. The cancels for 8 and -1 do not match it and leave no
    // call, which gives three calls for five events.
    for (const auto& [type, id] : std::vector<std::pair<std::string, int>>{
             {"GENERAL", 7}, {"CANCEL", 7}, {"CANCEL", 7}, {"CANCEL", 8}, {"CANCEL", -1}}) {
        announcements.handleAnnouncementEvent(announcement(type, id));
    }
    EXPECT_EQ(bar->calls, (std::vector<std::string>{"set <b>Table closes</b>", "remove", "remove"}));
}

TEST_F(ContentAnnouncementsTest, OnlyAnEnlargedPopUpHasItsShownMessageEnlarged) {
    AnnouncementModel model;
    model.Type = "POP_UP";
    model.Style = "INFO";
    model.Text = "Table closes";
    announcements.handlePopUpAnnouncement(model);
    EXPECT_TRUE(enlarged.empty());
    announcements.handlePopUpAnnouncement(model, true);
    // The popup shown without enlarging took id 1, so the enlarged one is 2.
    EXPECT_EQ(enlarged, std::vector<int>{2});
    // Level 7 is above the level 3 of an INFO popup, so the next one is not shown and has no id to
    // enlarge.
    visibleLevel = 7;
    announcements.handlePopUpAnnouncement(model, true);
    EXPECT_EQ(enlarged, std::vector<int>{2}) << "a dropped pop-up has nothing to enlarge";
}

TEST_F(ContentAnnouncementsTest, PopUpsShowAtTheirLevelUnlessAHigherMessageIsUp) {
    struct Case {
        std::string style;
        int visible;
        bool shownPopup;
        int type;
        int level;
    };
    // A popup gives way only to a higher message: INFO has level 3 and shows over a visible 3 but
    // not over a 5. A style that is not known, such as OTHER, is treated like ERROR, with type 3
    // and level 4. The zeros of the dropped case are not compared.
    const std::vector<Case> cases = {{"INFO", -1, true, 4, 3},
                                     {"INFO", 3, true, 4, 3},
                                     {"INFO", 5, false, 0, 0},
                                     {"ERROR", 4, true, 3, 4},
                                     {"OTHER", -1, true, 3, 4}};
    for (const auto& c : cases) {
        // Emptied for each case, so that shown[0] below belongs to the current one.
        shown.clear();
        visibleLevel = c.visible;
        announcements.handleAnnouncementEvent(announcement("POP_UP", 1, c.style));
        ASSERT_EQ(shown.size(), c.shownPopup ? 1u : 0u) << c.style << " " << c.visible;
        if (c.shownPopup) {
            EXPECT_EQ(shown[0], (Shown{"<b>Table closes</b>", c.type, c.level})) << c.style;
        }
    }
}

TEST(AnnouncementConfigurationModelTest, TheRecordLogsItsMakingAndEachReadUnderItsPackage) {
    // The capture has to exist before the model, whose constructor already logs a line.
    client::testing::LogCapture log("net.lumora.online.client.interfaces.announcements");
    client::interfaces::content::AnnouncementConfigurationModel model(10, 20, 300);
    // Each getter writes a log line, so the order and number of these reads decide the list
    // expected below.
    EXPECT_EQ(model.getX(), 10);
    EXPECT_EQ(model.getY(), 20);
    EXPECT_EQ(model.getWidth(), 300);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"FINE initiating announcementConfigurationModel x: 10 y: 20",
                                        "FINE  returning x for initial position",
                                        "FINE  returning y for initial position",
                                        "FINE  returning width for announcement bar"}));
}

} // namespace
