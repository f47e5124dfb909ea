// The shipped logging configuration against the loggers the slot game layer really logs through
// while it plays, and the publisher class the configuration names.

#include "foundation/logging/Level.h"
#include "foundation/logging/LogManager.h"
#include "foundation/logging/LogRecord.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TraceOutput.h"
#include "platform/xml/XmlParser.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonGameStateLogic.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ShippedFile {
    std::vector<std::string> loggers;
    std::vector<std::string> publishers;
};

ShippedFile shippedFile() {
    std::ifstream in(std::string(VELBROOK_ASSETS) + "/Init/logging.xml", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ShippedFile file;
    for (const auto& logger : platform::xml::XmlParser::parse(text.str()).elements("logger")) {
        file.loggers.push_back(logger.attribute("name").value_or(""));
        for (const auto& publisher : logger.elements("publisher")) {
            file.publishers.push_back(publisher.attribute("name").value_or(""));
        }
    }
    return file;
}

// While it lives, the first publisher of "global" at level ALL, so that every logger without a
// publisher chain of its own hands it each record it writes: notes the logger of each record.
class LoggerNames {
public:
    LoggerNames() : _global(logging::Logger::getLogger("global")), _level(_global->getLevel()) {
        _global->getPublishers().insert(_global->getPublishers().begin(), _recorder);
        _global->setLevel(&logging::Level::ALL);
    }
    ~LoggerNames() {
        _global->removePublisher(_recorder);
        _global->setLevel(_level);
    }
    LoggerNames(const LoggerNames&) = delete;
    LoggerNames& operator=(const LoggerNames&) = delete;

    const std::set<std::string>& names() const { return _recorder->names; }

private:
    struct Recorder : logging::TraceOutput {
        void publish(const logging::LogRecord& record) override {
            // The record's logger field is " Content: <content> ## <logger name>".
            const std::string& field = record.getLoggerName();
            const auto at = field.rfind(" ## ");
            names.insert(at == std::string::npos ? field : field.substr(at + 4));
        }
        std::set<std::string> names;
    };

    std::shared_ptr<logging::Logger> _global;
    const logging::Level* _level;
    std::shared_ptr<Recorder> _recorder = std::make_shared<Recorder>();
};

// A logger takes its level from the nearest configured logger whose name is a dotted prefix of
// its own; "global" reaches every logger and so tells nothing about a spelling.
bool reached(const std::string& name, const std::vector<std::string>& configured) {
    return std::any_of(configured.begin(), configured.end(), [&name](const std::string& entry) {
        return name == entry || (entry != "global" && name.rfind(entry + ".", 0) == 0);
    });
}

TEST(ShippedLoggingTest, AnEntryOfTheFileReachesEveryLoggerARoundWritesTo) {
    const ShippedFile file = shippedFile();
    ASSERT_FALSE(file.loggers.empty());
    const LoggerNames written;
    {
        common::testing::BrivaneRound game;
        game.ready();
        game.spin();
        game.answerWager(common::testing::outcome("1", "2|3|4"), 99.5);
        game.answerGameEnd("Finished=\"true\" GameState=\"GameCycleStates.GameIdleActive\" "
                           "FinalCredits=\"99.5\"");
    }

    // The package root is spelt both ways.
    for (const std::string& spelling :
         {std::string(games::slot::common::logic::imp::SlotCommonGameStateLogic::LOGGER_NAME),
          std::string("net.lumora.online.client.actions.ActionsFactory")}) {
        EXPECT_EQ(written.names().count(spelling), 1u) << spelling << " wrote nothing";
    }
    for (const auto& name : written.names()) {
        EXPECT_TRUE(reached(name, file.loggers)) << name;
    }
}

TEST(ShippedLoggingTest, EveryPublisherTheFileNamesIsARegisteredClass) {
    const ShippedFile file = shippedFile();
    ASSERT_FALSE(file.publishers.empty());
    for (const auto& name : file.publishers) {
        EXPECT_NO_THROW(EXPECT_NE(logging::LogManager::createPublisherByName(name), nullptr)) << name;
    }
}

} // namespace
