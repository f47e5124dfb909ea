// A wager answer through Dispatcher::DispatchMessage to its typed record, at the log levels the
// app ships with, beside a bare pugixml parse of the same text. Goal: at most three times the
// parse, and flat in the number of bets the answer carries. The heap allocations of one dispatch
// are reported beside it, so that a change to the dispatch shows what it adds.

#include "AllocationCounter.h"
#include "RatioReport.h"

#include "comm/client/interfaces/models/ProtocolRecords.h"
#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "comm/client/transport/dispatcher/Dispatcher.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/PropertyHandler.h"
#include "foundation/logging/TraceOutput.h"
#include "platform/xml/XmlParser.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using client::interfaces::transport::msg::MessageHandlerInfo;
using client::interfaces::transport::msg::MessageHandlerInfoPtr;
using client::serialization::xmlserialization::XMLSerializationController;

std::string fileText(const char* path) {
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

class DiscardingPublisher : public logging::TraceOutput {
public:
    void publish(const logging::LogRecord& record) override { benchmark::DoNotOptimize(&record); }
};

// The levels of the shipped logging file, with its one output replaced by one that writes nothing.
void releaseLogLevels() {
    logging::PropertyHandler handler;
    for (const auto& element : platform::xml::XmlParser::parse(fileText(VELBROOK_LOGGING_FILE)).elements()) {
        handler.handleLoggerProperties(element.attribute("name"), element.attribute("level"), std::nullopt);
    }
    logging::Logger::getLogger("global")->addPublisher(std::make_shared<DiscardingPublisher>());
}

class NoMessage : public client::interfaces::util::protocol::IMessage {
public:
    platform::xml::Node getMessage() const override { return platform::xml::Node::createElement("Message"); }
    double getCommandId() const override { return 0; }
    std::optional<std::string> getCommandType() const override { return std::nullopt; }
    void setCommandRetry(int) override {}
    void setUserGuid(const std::string&) override {}
    bool isRestore() const override { return false; }
};

// Takes the record and answers "handled", as a service that accepts the answer does.
class RecordSink : public client::interfaces::transport::msg::IMessageHandler {
public:
    RecordSink() {
        _info->message(std::make_shared<NoMessage>());
        _info->handled(true);
    }
    MessageHandlerInfoPtr handleMessage(const platform::xml::Node&, const platform::ObjectPtr& record,
                                        const platform::ObjectPtr&) override {
        benchmark::DoNotOptimize(record.get());
        return _info;
    }

private:
    MessageHandlerInfoPtr _info = std::make_shared<MessageHandlerInfo>();
};

// A wager answer as the game server sends it, about 1.6 KB with one bet: the round's totals and
// state, one verdict and one result per bet, and the slot outcome as escaped XML in a parameter.
std::string wagerAnswer(int bets) {
    std::string outcome = "&lt;SlotGameOutcome Reels=&quot;3|7|12|4|9&quot; Win=&quot;40&quot;&gt;";
    for (int line = 0; line < 10; ++line) {
        outcome += "&lt;LineWin Line=&quot;" + std::to_string(line) +
                   "&quot; Symbols=&quot;1|1|1&quot; Win=&quot;4&quot;/&gt;";
    }
    outcome += "&lt;/SlotGameOutcome&gt;";
    std::string text =
        R"(<Message Guid="5f0c2a9e-8d1b-4c77-a0e2-3b9d6f1e7a42"><GameServices>)"
        R"(<PrimaryWagerResponse GameId="G-20240501-000123" CreditsAfterBet="99.5" FinalCredits="139.5" )"
        R"(Currency="EUR" TotalStake="0.5" TotalWin="40" SecondaryGame="true" Finished="false" )"
        R"(GameState="GameCycleStates.SecondaryGameChoice" CommandId="41" CommandType="Response">)";
    for (int bet = 0; bet < bets; ++bet) {
        text += R"(<BetInfo BetId="B)" + std::to_string(bet) + R"(" Position="ALL" Status="OK"/>)";
    }
    for (int bet = 0; bet < bets; ++bet) {
        text += R"(<BetResult Position="ALL" BetId="B)" + std::to_string(bet) +
                R"(" Stake="0.5" BetResult="WON" BetType="BET_PER_GAME" Win="40"/>)";
    }
    text += R"(<Parameter Type="String" Value=")" + outcome +
            R"(" Name="SlotGameOutcome"/>)"
            R"(<Parameter Type="Decimal" Value="0" Name="Freebet"/>)"
            R"(<Parameter Type="Int" Value="12" Name="BonusPercent"/>)"
            R"(<Parameter Type="Int" Value="10" Name="Lines"/>)"
            R"(<Parameter Type="String" Value="NORMAL" Name="SpinMode"/>)"
            R"(</PrimaryWagerResponse></GameServices></Message>)";
    return text;
}

void useProtocolSchema() {
    static const bool ready = [] {
        releaseLogLevels();
        auto controller = std::make_shared<XMLSerializationController>();
        auto& settings = client::settings::VariableHolder::getInstance();
        settings.CommunicationShema(
            controller->parseShema(platform::xml::XmlParser::parse(fileText(VELBROOK_SCHEMA_FILE)),
                                   "dorazoduvere.xsd", client::interfaces::models::ProtocolRecords::PACKAGE));
        settings.SerializationController(controller);
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

void BM_DispatchBesidePugixml(benchmark::State& state) {
    useProtocolSchema();
    const std::string text = wagerAnswer(static_cast<int>(state.range(0)));
    client::transport::dispatcher::Dispatcher dispatcher;
    dispatcher.registerService("GameServices", std::make_shared<RecordSink>(), false);
    // The first dispatch also matches the schema to the record reader once; a later one is counted.
    dispatcher.DispatchMessage(text);
    const std::size_t before = bench::allocationCount();
    dispatcher.DispatchMessage(text);
    state.counters["allocations"] = static_cast<double>(bench::allocationCount() - before);
    bench::sideBySide(
        state, [&] { dispatcher.DispatchMessage(text); },
        [&] {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
        });
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DispatchBesidePugixml)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(argc, argv, {{"BM_DispatchBesidePugixml", 3.0}});
}
