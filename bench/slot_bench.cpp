// Speed of reading slot documents: a typical round's outcome and a two-variation configuration
// read into records, side by side with pugixml's bare parse of the same text. Goal: reading into
// records costs at most three bare parses.

#include "RatioReport.h"

#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TraceOutput.h"
#include "slotcommon/games/slot/common/protocol/SlotProtocol.h"

#include <pugixml.hpp>

#include <string>

namespace {

using games::slot::common::protocol::SlotProtocol;

// Swallows whatever still gets past the level, so that the cost of output does not enter the
// comparison with pugixml.
class DiscardingPublisher : public logging::TraceOutput {
public:
    void publish(const logging::LogRecord& record) override { benchmark::DoNotOptimize(&record); }
};

// A running game logs the mapper and the slot layer at WARNING and above.
void quietLogging() {
    // Runs once however often the benchmarks are entered; repeating it would add a further
    // publisher to both loggers each time.
    static const bool done = [] {
        for (const char* name : {"client", "net"}) {
            auto logger = logging::Logger::getLogger(name);
            logger->setLevel(&logging::Level::WARNING);
            logger->addPublisher(std::make_shared<DiscardingPublisher>());
        }
        return true;
    }();
    benchmark::DoNotOptimize(done);
}

// Five reels, three payline wins, a scatter win and the round's custom parameters.
std::string outcome() {
    // The amounts agree: 2 + 1.5 + 1 on the paylines and 3 from the scatter make the TotalWin of
    // 7.5. The NumOf attributes state the number of entries that follow and have to change with
    // them. The third payline win leaves out isFromLeft, so the reader also meets a missing
    // attribute.
    return R"(<Slot><SlotGameOutcome SlotGameId="base" ReelStopPositions="3|17|12|4|29" TotalWin="7.5">)"
           R"(<PaylineWonComboList NumOfPaylineWonCombos="3">)"
           R"(<PaylineWonCombo WonComboId="p7" WonAmount="2" PaylineId="0" isFromLeft="true"/>)"
           R"(<PaylineWonCombo WonComboId="p3" WonAmount="1.5" PaylineId="4" isFromLeft="true"/>)"
           R"(<PaylineWonCombo WonComboId="p9" WonAmount="1" PaylineId="12"/>)"
           R"(</PaylineWonComboList>)"
           R"(<BasicScatterWonComboList NumOfBasicScatterWonCombos="1">)"
           R"(<BasicScatterWonCombo WonComboId="s1" WonAmount="3" NumOfSymbols="3">)"
           R"(<Symbol SymbolId="10" ReelId="0" ReelFloor="1"/><Symbol SymbolId="10" ReelId="2" ReelFloor="0"/>)"
           R"(<Symbol SymbolId="10" ReelId="4" ReelFloor="2"/>)"
           R"(</BasicScatterWonCombo></BasicScatterWonComboList>)"
           R"(<CustomParameterList NumOfParameters="2">)"
           R"(<CustomParameters Name="freeSpins" Value="0|0"/><CustomParameters Name="BagPrizes" Value="1|2|5"/>)"
           R"(</CustomParameterList></SlotGameOutcome></Slot>)";
}

std::string strip(int length, int offset) {
    std::string text;
    for (int position = 0; position < length; ++position) {
        // Because 7 and 11 share no factor, the strip passes through all symbols 0 to 10 before it
        // repeats: offset 0 gives 0|7|3|10|6 and so on. The offset gives each reel a different
        // start.
        text += (position ? "|" : "") + std::to_string((position * 7 + offset) % 11);
    }
    return text;
}

// Writes one complete game configuration. The id and kind go into the attributes unescaped, so
// they must not contain quotes or other XML special characters.
std::string variation(const std::string& id, const std::string& kind) {
    std::string text = R"(<SlotGameConfiguration SlotGameId=")" + id + R"(" SlotGameVariation=")" + kind +
                       R"(" NumberOfReels="5" ReelWindowsHeight="3" SameAsBaseGame="false">)";
    text += R"(<SymbolList NumOfSymbols="11">)";
    for (int symbol = 0; symbol < 11; ++symbol) {
        // Symbols 0 to 8 are plain, 9 is the wild and 10 the scatter. The win combinations below
        // are built for the plain ones only.
        text += R"(<Symbol SymbolId=")" + std::to_string(symbol) + R"(" SymbolName="S)" +
                std::to_string(symbol) + R"(" IsWild=")" + (symbol == 9 ? "true" : "false") +
                R"(" IsScatter=")" + (symbol == 10 ? "true" : "false") + R"("/>)";
    }
    text +=
        R"(</SymbolList><PaylineList NumberOfPaylines="20" MinNumberOfPaylines="1" MaxNumberOfPaylines="20">)";
    for (int line = 0; line < 20; ++line) {
        text += R"(<Payline PaylineId=")" + std::to_string(line) + R"(" ReelFloorList=")" +
                std::to_string(line % 3) + "|1|" + std::to_string((line + 1) % 3) + "|1|" +
                std::to_string(line % 3) + R"("/>)";
    }
    text += R"(</PaylineList><ReelSetList NumberOfReels="5">)";
    for (int reel = 0; reel < 5; ++reel) {
        // ReelSize has to equal the length passed to strip().
        text += R"(<ReelSetConfiguration ReelId=")" + std::to_string(reel) +
                R"(" ReelSize="32" ReelConfiguration=")" + strip(32, reel) +
                R"(" TypeOfSpinAnimation="BLURRED"/>)";
    }
    text += R"(</ReelSetList><WinComboList NumOfWinCombos="27">)";
    // Nine symbols with runs of 3, 4 and 5 give the 27 combinations announced in NumOfWinCombos.
    for (int symbol = 0; symbol < 9; ++symbol) {
        for (int count = 3; count <= 5; ++count) {
            std::string trigger;
            for (int reel = 0; reel < 5; ++reel) {
                // The symbol fills the first count reels and 65535 the remaining ones: symbol 4
                // with count 3 gives 4|4|4|65535|65535, under the id w43 and with the multiplier 3
                // * 5 = 15.
                trigger += (reel ? "|" : "") + (reel < count ? std::to_string(symbol) : std::string("65535"));
            }
            text += R"(<WinCombo WinComboId="w)" + std::to_string(symbol * 10 + count) +
                    R"(" WinComboType="Payline" WinComboTrigger=")" + trigger + R"(" Multiplier=")" +
                    std::to_string(count * (symbol + 1)) + R"("/>)";
        }
    }
    text += R"(</WinComboList><CustomParameterList NumOfParameters="1">)"
            R"(<CustomParameters Name="freeSpins_0" Value="0|0"/></CustomParameterList>)";
    return text + "</SlotGameConfiguration>";
}

// The two variations differ only in id and kind, so the reader does the same amount of work for
// each. BaseGameId names the first one.
std::string configuration() {
    return R"(<Slot><PaytableConfiguration BaseGameId="base">)" + variation("base", "Base") +
           variation("free", "Free_Spin") + "</PaytableConfiguration></Slot>";
}

// A document read into records beside the bare parse of its text.
void readBesidePugixml(benchmark::State& state, const std::string& text) {
    quietLogging();
    const auto& serializer = SlotProtocol::xmlSerializationUtil();
    // A trial read before any timing: a document that is rejected could return early and make the
    // ratio look better than it is, so the benchmark ends with an error instead.
    if (!serializer->readSlot(text)) {
        state.SkipWithError("the document does not read");
        return;
    }
    // Both callables start from the same text and drop their result. The pugixml document lives
    // inside its callable, so building and freeing it is part of every bare parse.
    bench::sideBySide(
        state, [&] { benchmark::DoNotOptimize(serializer->readSlot(text)); },
        [&] {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
        });
    // A plain counter with the document's size, not a rate.
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_OutcomeBesidePugixml(benchmark::State& state) {
    // The temporary text lives until the call returns, which covers the callables that hold it by
    // reference.
    readBesidePugixml(state, outcome());
}
BENCHMARK(BM_OutcomeBesidePugixml)->Unit(benchmark::kMicrosecond);

void BM_ConfigurationBesidePugixml(benchmark::State& state) {
    readBesidePugixml(state, configuration());
}
BENCHMARK(BM_ConfigurationBesidePugixml)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Each goal is the highest allowed ratio to the bare parse. The names repeat those of the
    // registered functions, so a renamed benchmark has to be renamed here too.
    return bench::runWithGoals(argc, argv,
                               {{"BM_OutcomeBesidePugixml", 3.0}, {"BM_ConfigurationBesidePugixml", 3.0}});
}
