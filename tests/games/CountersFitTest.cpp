// Every counter, plate and meter of the games, filled with the longest text it is given, shows
// all of it: right-aligned text wider than its box loses its first characters ("15/15" read
// "L5/15" on Velkara's plate).

#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/number/NumberText.h"
#include "reels/ui/AutoSizeTextFieldController.h"
#include "slotgame/common/view/ArtChildrenSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The local server plays at most 100 free games in a series.
const std::string LONGEST_SERIES = "100/100";
// A meter's amount below ten million, in the panel's grouped form.
const std::string WIDEST_METER = "9,999,999.99";

// How the game writes the field: plainly, through the auto-size controller its mediator keeps,
// which shrinks the text to the box, or not at all: a number clip shows the caption of the
// frame its mediator goes to.
enum class Writer { Plain, MeterRight, CentredOnly, FrameCaption };

struct Field {
    std::string library;
    std::string className;
    std::string path;
    std::string longest;
    Writer writer;
    // The frame a number clip stands at; 0 for a field that is written.
    int frame = 0;
};

void write(const std::shared_ptr<platform::display::TextField>& field, const Field& row) {
    switch (row.writer) {
    case Writer::Plain:
        field->setText(row.longest);
        break;
    case Writer::MeterRight:
        ui::AutoSizeTextFieldController(field, "right", "center", 10).setText(row.longest);
        break;
    case Writer::CentredOnly:
        ui::AutoSizeTextFieldController(field, "center", "none").setText(row.longest);
        break;
    case Writer::FrameCaption:
        break;
    }
}

TEST(CountersFitTest, EveryCounterPlateAndMeterShowsItsLongestTextWhole) {
    // The summary writes its amounts unformatted.
    const std::string widestSummaryWin = platform::number::toString(9999999.99);
    const std::vector<Field> fields = {
        {"velkara", "FreeGame", "value", LONGEST_SERIES, Writer::Plain},
        {"astrevo", "Freespin", "value", LONGEST_SERIES, Writer::Plain},
        {"quintel", "FreeSpin", "textNumber", LONGEST_SERIES, Writer::Plain},
        // Lorimont's plate shows each count as the frame of that number plus one.
        {"lorimont", "CounterDigits", "n100", "100", Writer::FrameCaption, 101},
        // Cindral's counter in its longest language.
        {"cindral", "Game", "freeGamesText", "FREISPIEL 100 VON 100", Writer::Plain},
        // The count of bonus lines, at most every one of the 27.
        {"pyrelle", "Game", "bonusText", "27x", Writer::Plain},
        {"gamebase", "YouWonDialog", "totalWin", widestSummaryWin, Writer::Plain},
        {"gamebase", "ValueInfo", "value", widestSummaryWin, Writer::Plain},
        {"panel", "Panel", "creditValue", WIDEST_METER, Writer::MeterRight},
        {"panel", "Panel", "betValue", WIDEST_METER, Writer::MeterRight},
        {"panel", "Panel", "winValue", WIDEST_METER, Writer::MeterRight},
        {"panel", "PanelVertical", "creditValue", WIDEST_METER, Writer::MeterRight},
        {"panel", "PanelVertical", "betValue", WIDEST_METER, Writer::MeterRight},
        {"panel", "PanelVertical", "winValue", WIDEST_METER, Writer::MeterRight},
        {"gamble", "Gamble", "gambleWin", WIDEST_METER, Writer::CentredOnly},
        {"gamble", "Gamble", "gambleLoose", WIDEST_METER, Writer::CentredOnly},
    };
    for (const Field& row : fields) {
        SCOPED_TRACE(row.library + " " + row.className + "." + row.path + " \"" + row.longest + "\"");
        std::string error;
        const auto library =
            platform::display::ClipLibrary::load(std::string(VELBROOK_ASSETS) + "/art/" + row.library, error);
        ASSERT_NE(library, nullptr) << error;
        const auto made = library->create(row.className);
        if (row.frame > 0) {
            const auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(made);
            ASSERT_NE(clip, nullptr);
            clip->gotoAndStop(row.frame);
            ASSERT_EQ(clip->currentFrame(), row.frame) << "no frame for the number";
        }
        const auto field = std::dynamic_pointer_cast<platform::display::TextField>(
            common::view::testing::find(made, row.path));
        ASSERT_NE(field, nullptr) << "no such text field";
        // The box as laid out, before any scaling of the clip it stands in.
        const double boxWidth = field->contentBounds().width;

        write(field, row);

        EXPECT_EQ(field->text(), row.longest);
        EXPECT_LE(field->textWidth() + 2 * platform::display::TextField::GUTTER, boxWidth)
            << "the box is " << boxWidth << " wide";
    }
}

} // namespace
