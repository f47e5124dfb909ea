// Speed of the protocol schema and the record mapper. The schema is compiled at every game
// start (target: under 20 ms). Mapping a typical incoming command to its record and back should
// cost no more than about three bare parses of the same text by pugixml.

#include "comm/client/interfaces/models/ProtocolRecords.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TraceOutput.h"
#include "platform/xml/XmlParser.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using client::serialization::xmlserialization::XMLSerializationController;

// Takes the records that pass the logger's level and drops them, so that no output is timed.
// Handing the record's address to DoNotOptimize keeps the compiler from treating the argument as
// unused.
class DiscardingPublisher : public logging::TraceOutput {
public:
    void publish(const logging::LogRecord& record) override { benchmark::DoNotOptimize(&record); }
};

// The mapper logs every element at INFO; a running game configures it quieter than that.
void quietLogging() {
    // The initializer of a static runs once. The benchmark library calls a benchmark function
    // several times while it settles the iteration count, and without this guard each call would
    // add another publisher to the same logger.
    static const bool done = [] {
        auto logger = logging::Logger::getLogger("net.Lumora.online.client.serialization.XMLSerialization");
        logger->setLevel(&logging::Level::WARNING);
        logger->addPublisher(std::make_shared<DiscardingPublisher>());
        return true;
    }();
    benchmark::DoNotOptimize(done);
}

const std::string& schemaText() {
    // The file is read on the first call only; later calls return the text from memory. A file
    // that does not open gives an empty text here.
    static const std::string text = [] {
        std::ifstream file(VELBROOK_SCHEMA_FILE);
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }();
    return text;
}

// A wager answer as the game server sends it: totals, credits and the slot outcome as an
// escaped XML text in a named parameter.
std::string wagerAnswer() {
    // The outcome is escaped because it travels inside an attribute value: the XML parser must
    // hand it over as one string, not as child elements. The ten line wins of 4 add up to the Win
    // of 40, which is also the TotalWin below, and 99.5 + 40 gives the FinalCredits of 139.5. Keep
    // these in step when changing the number of lines.
    std::string outcome = "&lt;SlotGameOutcome Reels=&quot;3|7|12|4|9&quot; Win=&quot;40&quot;&gt;";
    for (int line = 0; line < 10; ++line) {
        outcome += "&lt;LineWin Line=&quot;" + std::to_string(line) +
                   "&quot; Symbols=&quot;1|1|1&quot; "
                   "Win=&quot;4&quot;/&gt;";
    }
    outcome += "&lt;/SlotGameOutcome&gt;";
    return R"(<PrimaryWagerResponse GameId="G-20240501-000123" CreditsAfterBet="99.5" FinalCredits="139.5" )"
           R"(Currency="EUR" TotalStake="0.5" TotalWin="40" SecondaryGame="true" Finished="false" )"
           R"(GameState="GameCycleStates.SecondaryGameChoice" CommandId="41" CommandType="Response">)"
           R"(<Parameter Type="String" Value=")" +
           outcome +
           R"(" Name="SlotGameOutcome"/>)"
           R"(<Parameter Type="Decimal" Value="0" Name="Freebet"/>)"
           R"(<Parameter Type="Int" Value="12" Name="BonusPercent"/>)"
           R"(<Parameter Type="Int" Value="10" Name="Lines"/>)"
           R"(</PrimaryWagerResponse>)";
}

// One compiled schema shared by the mapping benchmarks, so that none of them times the
// compilation. They call quietLogging() first, since the first call here does the compiling and
// should already run at the quieter level.
std::shared_ptr<const client::interfaces::serialization::IXSDShema> compiledSchema() {
    static const auto shema = std::shared_ptr<const client::interfaces::serialization::IXSDShema>(
        XMLSerializationController().parseShema(platform::xml::XmlParser::parse(schemaText()),
                                                "dorazoduvere.xsd",
                                                client::interfaces::models::ProtocolRecords::PACKAGE));
    return shema;
}

void BM_ParseAndCompileSchema(benchmark::State& state) {
    quietLogging();
    for (auto _ : state) {
        // The XML parse of the schema and its compilation are both timed, as a game start needs
        // both. A new controller in each iteration keeps one compilation from leaving anything in
        // the controller for the next.
        auto shema = XMLSerializationController().parseShema(
            platform::xml::XmlParser::parse(schemaText()), "dorazoduvere.xsd",
            client::interfaces::models::ProtocolRecords::PACKAGE);
        benchmark::DoNotOptimize(shema);
    }
}
BENCHMARK(BM_ParseAndCompileSchema)->Unit(benchmark::kMillisecond);

// The yardstick for the mapping benchmarks. The document is created and destroyed inside the loop,
// so its memory handling counts too. load_buffer works on its own copy of the text, which
// therefore stays intact for the next iteration.
void BM_PugixmlParseOfTheCommand(benchmark::State& state) {
    const std::string text = wagerAnswer();
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
}
BENCHMARK(BM_PugixmlParseOfTheCommand)->Unit(benchmark::kMicrosecond);

void BM_MapCommandToRecord(benchmark::State& state) {
    quietLogging();
    auto shema = compiledSchema();
    // Parsed before the loop: the figure is the mapping from element to record, without reading
    // the text.
    auto element = platform::xml::XmlParser::parse(wagerAnswer());
    XMLSerializationController controller;
    for (auto _ : state) {
        benchmark::DoNotOptimize(controller.deserializeObject(shema, element));
    }
}
BENCHMARK(BM_MapCommandToRecord)->Unit(benchmark::kMicrosecond);

void BM_MapRecordToXml(benchmark::State& state) {
    quietLogging();
    auto shema = compiledSchema();
    XMLSerializationController controller;
    // The record comes from mapping the same command, so it is filled as a received one would be.
    // Only the way back to XML is timed.
    auto record = controller.deserializeObject(shema, platform::xml::XmlParser::parse(wagerAnswer()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(controller.serializeObject(shema, record));
    }
}
BENCHMARK(BM_MapRecordToXml)->Unit(benchmark::kMicrosecond);

// This is the figure to hold against three times BM_PugixmlParseOfTheCommand. The two run as
// separate benchmarks and the ratio is left to the reader of the results. The record is created
// and released in each iteration, so both count.
void BM_MapCommandToRecordAndBack(benchmark::State& state) {
    quietLogging();
    auto shema = compiledSchema();
    auto element = platform::xml::XmlParser::parse(wagerAnswer());
    XMLSerializationController controller;
    for (auto _ : state) {
        auto record = controller.deserializeObject(shema, element);
        benchmark::DoNotOptimize(controller.serializeObject(shema, record));
    }
}
BENCHMARK(BM_MapCommandToRecordAndBack)->Unit(benchmark::kMicrosecond);

} // namespace
