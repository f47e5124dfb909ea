/*
 * Checks how MachinePick chooses a free machine from the server's list, using fixed random draws
 * in place of chance. pickWith() installs a DrawSequence as the current random source, calls
 * pick() and removes the source again on return. machines() gives the machine at index i the id
 * 1000 + i, so an expected id shows at once which index was taken.
 */
#include "shell/mobile/view/MachinePick.h"

#include "foundation/logging/LoggingSupport.h"
#include "platform/random/CurrentRandom.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace mobile::view {

namespace {

// Hands out the given draws in turn, then the last one for ever.
class DrawSequence : public platform::random::RandomSource {
public:
    explicit DrawSequence(std::vector<double> draws) : _draws(std::move(draws)) {}
    double uniform() override {
        const double draw = _draws[std::min(_next, _draws.size() - 1)];
        ++_next;
        return draw;
    }

private:
    std::vector<double> _draws;
    std::size_t _next = 0;
};

nlohmann::json machines(int n, const std::function<bool(int)>& isFree) {
    auto list = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        list.push_back({{"Id", 1000 + i}, {"Locked", !isFree(i)}});
    }
    return list;
}

std::optional<std::string> pickWith(const nlohmann::json& list, std::vector<double> draws,
                                    logging::Logger& log = *logging::Logger::getLogger("test.MachinePick")) {
    DrawSequence sequence(std::move(draws));
    // Declared after the sequence and so destroyed before it: the installed source never refers to
    // a sequence that is gone.
    platform::random::CurrentRandom installed(sequence);
    return MachinePick::pick(list, log);
}

} // namespace

// The start is floor(40 + draw * (n - 70)), and nothing before it is examined in that pass. With
// 35 machines a draw of 0.7 gives 40 - 24.5 = 15.5, so index 15; with 10 machines 0.9 gives -14,
// which is raised to 0. For n = 100, 0.9 starts at 67 and misses machine 50, and the second draw,
// 0.0, starts at 40 and finds it. The cases without a result also show that pick() gives up after
// a limited number of draws.
TEST(MachinePickTest, TheStartIndexIsDrawnPastTheFirst40AndTheListExaminedOnwards) {
    struct Case {
        const char* name;
        int n;
        std::function<bool(int)> isFree;
        std::vector<double> draws;
        std::optional<std::string> machine;
    };
    const auto all = [](int) { return true; };
    const std::vector<Case> cases = {
        {"70 machines start at 40 whatever the draw", 70, all, {0.999}, "1040"},
        {"100 machines: floor(40 + 0.5 * 30)", 100, all, {0.5}, "1055"},
        {"only the first 40 free", 100, [](int i) { return i < 40; }, {0.0}, std::nullopt},
        {"only machine 95 free", 100, [](int i) { return i == 95; }, {0.999}, "1095"},
        {"only machine 50 free, drawn past it, then before it",
         100,
         [](int i) { return i == 50; },
         {0.9, 0.0},
         "1050"},
        {"35 machines, drawn start 35 or more", 35, all, {0.0}, std::nullopt},
        {"35 machines, drawn start 15", 35, all, {0.7}, "1015"},
        {"a short list never reads below index 0", 10, all, {0.9}, "1000"},
        {"an empty list", 0, all, {0.5}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pickWith(machines(c.n, c.isFree), c.draws), c.machine) << c.name;
    }
}

TEST(MachinePickTest, RepliesThatAreNoListOrNameNoFreeMachineGiveNone) {
    for (const char* reply :
         {"null", "{}", R"([{"Locked":false}])", R"([{"Id":3,"Locked":true}])", "\"x\""}) {
        // The high draw matters for such short lists: for one machine 0.99 gives a negative start,
        // raised to 0, so the entry is really examined. A draw of 0.0 would start at 40, past the
        // end.
        EXPECT_EQ(pickWith(nlohmann::json::parse(reply), {0.99}), std::nullopt) << reply;
    }
}

// The game server takes the machine id as a number: a text it would misread, or a number that
// names no machine, is never taken, and the pick goes on to the next free machine.
TEST(MachinePickTest, OnlyAMachineWhoseIdIsAWholeNumberIsTaken) {
    // Entries without a Locked key count as free here, so the id alone decides. Text is accepted
    // if it consists of digits only.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"([{"Id":12}])", "12"},
        {R"([{"Id":"12"}])", "12"},
        {R"([{"Id":"7abc"},{"Id":"8"}])", "8"},
        {R"([{"Id":"egm-7"}])", std::nullopt},
        {R"([{"Id":" 7"}])", std::nullopt},
        {R"([{"Id":""}])", std::nullopt},
        {R"([{"Id":-1}])", std::nullopt},
        {R"([{"Id":7.5}])", std::nullopt},
        {R"([{"Id":1e300}])", std::nullopt},
        {R"([{"Id":18446744073709551615}])", std::nullopt},
        {R"([{"Id":true}])", std::nullopt},
    };
    for (const auto& [reply, machine] : cases) {
        EXPECT_EQ(pickWith(nlohmann::json::parse(reply), {0.99}), machine) << reply;
    }
}

TEST(MachinePickTest, AnUnreadableIdIsReportedOnceHoweverOftenTheListIsExamined) {
    auto list = machines(100, [](int i) { return i == 50 || i == 60; });
    // Machine 60 is free but has an unusable id. The first two passes run into it and the third
    // stops at 50 before reaching it, so two meetings must give one warning.
    list[60]["Id"] = "60x";
    auto warnings = std::make_shared<logging::testing::RecordingPublisher>();
    const auto log = logging::Logger::getLogger("test.MachinePick");
    log->addPublisher(warnings);
    // Drawn at 55 and 56, both past machine 50, then at 40.
    EXPECT_EQ(pickWith(list, {0.5, 0.54, 0.0}, *log), "1050");
    // Loggers are looked up by name and shared, so a publisher left behind would go on receiving
    // lines from later tests.
    log->removePublisher(warnings);
    EXPECT_EQ(
        warnings->received(),
        (std::vector<std::string>{"Machine id is no whole number from 0 to 9007199254740991: \"60x\""}));
}

} // namespace mobile::view
