/*
 * Builds spin functions from nested parameter objects and checks which phases come out, in which
 * order and with which values. A single function takes its delay, launch, move and swing from the
 * parts present, each phase starting where the one before it ended. A set first finds the holding
 * speed of its reference reel and writes it into the other reels' parameters, so the tests inspect
 * both the functions and the caller's objects afterwards. Parameters that cannot be used give an
 * empty result and one logged warning.
 */
#include "reels/slot/spin/SpinFunctionFactory.h"

#include <gtest/gtest.h>

#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggingSupport.h"
#include "reels/slot/spin/SpinJoints.h"
#include "reels/slot/spin/SpinPhaseDescription.h"

namespace slot::spin {
namespace {

using P = SpinParameters;

// The launch leaves out its release and frequency so that the defaults apply. Without a holding
// duration the move cannot be built alone; it then needs a holding velocity, which a set supplies
// from its reference reel.
P::Ptr reel(double distance, bool withHoldingDuration) {
    P::Ptr move = P::make({{"distance", distance}, {"acceleratingDuration", 0.3}});
    if (withHoldingDuration) {
        move->set("holdingDuration", 0.8);
    }
    return P::make({{"launch", P::make({{"duration", 0.1}, {"height", 0.015}})},
                    {"move", move},
                    {"swing", P::make({{"duration", 0.3}, {"frequency", 2.0}})}});
}

// The three-reel set of a game view: only the last reel carries the holding duration.
P::Ptr threeReelSet() {
    // No reference reel is named, so the last one serves as the reference.
    return P::make({{"reels", P::List{reel(-8, false), reel(-12, false), reel(-16, true)}}});
}

std::vector<std::string_view> descriptions(const ISpinFunction& function) {
    std::vector<std::string_view> names;
    for (const SpinPhasePtr& phase : function.phases()) {
        names.push_back(phase->description());
    }
    return names;
}

TEST(SpinFunctionFactoryTest, ThreeReelSetHoldsAtTheReferenceSpeed) {
    const P::Ptr set = threeReelSet();
    const std::vector<SpinFunctionPtr> functions = SpinFunctionFactory::createSet(*set);
    ASSERT_EQ(functions.size(), 3u);

    // The last reel solves -0.0884 + v · (0.3 / 2 + 0.8) = -16, where -0.0884 is the share of the
    // launch's end velocity, and gets v = -16.749. The first then holds for (8 - 2.6007) / 16.749
    // = 0.3224 s.
    const double expectedHoldDurations[] = {0.3223623, 0.5611812, 0.8};
    const int distances[] = {-8, -12, -16};
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const ISpinFunction& f = *functions[i];
        EXPECT_EQ(descriptions(f), (std::vector<std::string_view>{"STRETCHING_SPRING", "RELEASING_SPRING",
                                                                  "ACCELERATING", "HOLDING", "STOPPING"}));
        // Two launch phases and the accelerating phase come first, so holding has index 3.
        EXPECT_EQ(f.holdingPhase(), 3);
        EXPECT_EQ(f.defaultDistance(), distances[i]);
        EXPECT_NEAR(f.holdingVelocity(), -16.7490976, 5e-8) << i;
        EXPECT_NEAR(f.holdingStartDistance(), -2.6007219, 5e-8) << i;
        EXPECT_NEAR(f.phases()[3]->duration(), expectedHoldDurations[i], 5e-8) << i;
        expectContinuous(f);
    }

    // Written back into the caller's objects: the first two reels now carry the reference speed.
    const P::List& reels = *set->list("reels");
    EXPECT_NEAR(*reels[0]->part("move")->number("holdingVelocity"), -16.7490976, 5e-8);
    EXPECT_NEAR(*reels[1]->part("move")->number("holdingVelocity"), -16.7490976, 5e-8);
    // The reference reel keeps its holding duration as the only source of its speed; nothing is
    // written into it.
    EXPECT_FALSE(reels[2]->part("move")->has("holdingVelocity"));
}

TEST(SpinFunctionFactoryTest, ReferenceSpeedKeepsEachReelsDirection) {
    const P::Ptr set = P::make(
        {{"reels", P::List{reel(0, false), reel(12, false), reel(-16, true)}}, {"referenceReel", 2.0}});
    const std::vector<SpinFunctionPtr> functions = SpinFunctionFactory::createSet(*set);
    ASSERT_EQ(functions.size(), 3u);
    const P::List& reels = *set->list("reels");
    // Only the size of the reference speed is shared. The reference runs at -16.749, while reels
    // with distance 0 or 12 receive +16.749.
    EXPECT_NEAR(*reels[0]->part("move")->number("holdingVelocity"), 16.7490976, 5e-8)
        << "the sign of 0 is +1";
    EXPECT_NEAR(*reels[1]->part("move")->number("holdingVelocity"), 16.7490976, 5e-8);
    EXPECT_NEAR(functions[1]->holdingVelocity(), 16.7490976, 5e-8);
}

TEST(SpinFunctionFactoryTest, BuildingAgainOverwritesTheWrittenSpeed) {
    const P::Ptr set = threeReelSet();
    SpinFunctionFactory::createSet(*set);
    (*set->list("reels"))[2]->part("move")->set("holdingDuration", 1.8);
    // The first build left -16.749 in the other reels. That leftover must not count as the
    // caller's own wish, or they would run at a different speed from the reference reel.
    const std::vector<SpinFunctionPtr> functions = SpinFunctionFactory::createSet(*set);
    EXPECT_NEAR(*(*set->list("reels"))[0]->part("move")->number("holdingVelocity"),
                functions[2]->holdingVelocity(), 1e-12);
    // Holding for 1.8 s instead of 0.8 s spreads the same 16 floors over more time, so the speed
    // drops to about -8.16, which is the greater number.
    EXPECT_GT(functions[2]->holdingVelocity(), -16.7490976);
}

TEST(SpinFunctionFactoryTest, NegativeReferenceBuildsEveryReelOnItsOwn) {
    P::Ptr first = reel(-8, false);
    first->part("move")->set("holdingVelocity", -5.0);
    // With a negative reference no speed is shared: the first reel uses the -5 set on it, the
    // second derives its own from its duration, and neither object is written to.
    const P::Ptr set = P::make({{"reels", P::List{first, reel(-16, true)}}, {"referenceReel", -1.0}});
    const std::vector<SpinFunctionPtr> functions = SpinFunctionFactory::createSet(*set);
    ASSERT_EQ(functions.size(), 2u);
    EXPECT_EQ(*first->part("move")->number("holdingVelocity"), -5.0);
    EXPECT_EQ(functions[0]->holdingVelocity(), -5.0);
    EXPECT_NEAR(functions[1]->holdingVelocity(), -16.7490976, 5e-8);
    EXPECT_FALSE((*set->list("reels"))[1]->part("move")->has("holdingVelocity"));
}

TEST(SpinFunctionFactoryTest, PartsAreOptional) {
    struct Case {
        const char* name;
        P::Ptr parameters;
        std::vector<std::string_view> phases;
        int holdingPhase;
        int defaultDistance;
    };
    // The distance -8.7 must come out as -8, cut towards zero rather than rounded to -9.
    const P::Ptr delayed = reel(-8.7, true);
    delayed->set("delay", P::make({{"duration", 0.25}}));
    for (const Case& c : {
             Case{"only a swing",
                  P::make({{"swing", P::make({{"duration", 0.3}, {"frequency", 2.0}})}}),
                  {"STOPPING"},
                  -1,
                  0},
             Case{"null parts are absent",
                  P::make({{"delay", P::Null{}},
                           {"launch", P::Null{}},
                           {"move", P::make({{"distance", -8.0},
                                             {"acceleratingDuration", 0.3},
                                             {"holdingDuration", 1.0}})}}),
                  {"ACCELERATING", "HOLDING"},
                  1,
                  -8},
             Case{
                 "a delay first, distance cut to -8",
                 delayed,
                 {"DELAYING", "STRETCHING_SPRING", "RELEASING_SPRING", "ACCELERATING", "HOLDING", "STOPPING"},
                 4,
                 -8},
             Case{"nothing", P::make(), {}, -1, 0},
         }) {
        const SpinFunctionPtr function = SpinFunctionFactory::createSingle(*c.parameters);
        // An empty parameter object is valid and gives a function without phases, not a null
        // pointer; null is kept for parameters that cannot be used.
        ASSERT_TRUE(function) << c.name;
        EXPECT_EQ(descriptions(*function), c.phases) << c.name;
        // The index counts the phases actually built: 1 for a move alone, 4 after a delay and a
        // launch, and -1 when there is no holding phase.
        EXPECT_EQ(function->holdingPhase(), c.holdingPhase) << c.name;
        EXPECT_EQ(function->defaultDistance(), c.defaultDistance) << c.name;
        expectContinuous(*function);
    }
}

TEST(SpinFunctionFactoryTest, ASwingWithoutAMoveDoesNotMoveTheReel) {
    const SpinFunctionPtr function = SpinFunctionFactory::createSingle(
        *P::make({{"swing", P::make({{"duration", 0.3}, {"frequency", 2.0}})}}));
    EXPECT_EQ(function->holdingVelocity(), 0);
    EXPECT_EQ(function->holdingStartDistance(), 0);
    // The swing takes its size from the velocity at which the reel enters it. Without a move that
    // velocity is 0, so every sample stays exactly 0.
    for (const double t : {0.0, 0.1, 0.3}) {
        const PhaseSample s = sampleAt(*function->phases()[0], t);
        EXPECT_EQ(s.position, 0);
        EXPECT_EQ(s.velocity, 0);
    }
}

TEST(SpinFunctionFactoryTest, KeysWithDefaultsAreUsedWheneverTheyExist) {
    // Release 0.5 given explicitly is used, not replaced by the default 0.25.
    const SpinFunctionPtr explicitRelease = SpinFunctionFactory::createSingle(
        *P::make({{"launch", P::make({{"duration", 0.1}, {"height", 0.015}, {"release", 0.5}})}}));
    // A release of 0.5 gives a wind-up of 0.1 · 1 / 1.5 = 0.0667 s; the default 0.25 would give
    // 0.04 s.
    EXPECT_NEAR(explicitRelease->phases()[0]->duration(), 0.1 * 2 * 0.5 / 1.5, 1e-12);

    const SpinFunctionPtr cutOff = SpinFunctionFactory::createSingle(*P::make(
        {{"move", P::make({{"distance", -10.0}, {"acceleratingDuration", 0.3}, {"holdingDuration", 0.5}})},
         {"swing", P::make({{"duration", 0.4}, {"frequency", 0.0}, {"cutOffDistance", 0.01}})}}));
    // With frequency 0 the swing ends at the cut-off distance instead of crossing the floor. The
    // sign follows the reel's direction, which is negative here.
    EXPECT_NEAR(sampleAt(*cutOff->phases()[2], 0.4).position, -0.01, 1e-12);
}

// Catches the factory's warnings while it lives.
struct FactoryWarnings {
    // The logger is looked up by name, so this must be the very name the factory logs under; with
    // another one no warning would arrive and the counts below would fail.
    std::shared_ptr<logging::Logger> logger = logging::Logger::getLogger("slot.spin.SpinFunctionFactory");
    std::shared_ptr<logging::testing::RecordingPublisher> publisher =
        std::make_shared<logging::testing::RecordingPublisher>();
    FactoryWarnings() { logger->addPublisher(publisher); }
    // The logger can outlive the test, so the publisher is taken off again and later tests do not
    // write into it.
    ~FactoryWarnings() { logger->removePublisher(publisher); }
};

TEST(SpinFunctionFactoryTest, UnusableParametersGiveNothingAndAWarning) {
    struct Case {
        const char* name;
        P::Ptr parameters;
    };
    const FactoryWarnings warnings;
    for (const Case& c : {
             Case{"move without distance",
                  P::make({{"move", P::make({{"acceleratingDuration", 0.3}, {"holdingDuration", 1.0}})}})},
             Case{"move without a holding value",
                  P::make({{"move", P::make({{"distance", -8.0}, {"acceleratingDuration", 0.3}})}})},
             Case{"launch without height", P::make({{"launch", P::make({{"duration", 0.1}})}})},
             Case{"null release",
                  P::make(
                      {{"launch", P::make({{"duration", 0.1}, {"height", 0.01}, {"release", P::Null{}}})}})},
             Case{"swing without frequency", P::make({{"swing", P::make({{"duration", 0.3}})}})},
             Case{"delay without duration", P::make({{"delay", P::make()}})},
         }) {
        EXPECT_FALSE(SpinFunctionFactory::createSingle(*c.parameters)) << c.name;
    }
    const std::vector<std::string>& received = warnings.publisher->received();
    // One warning for each case, in the order of the table, so index 0 belongs to the move without
    // distance and index 3 to the null release.
    ASSERT_EQ(received.size(), 6u);
    EXPECT_EQ(received[0], "Cannot build the spin functions: the \"move\" part has no number \"distance\"");
    // A null part counts as absent, but a null value under a key with a default does not bring the
    // default back: the key exists, so a number is required.
    EXPECT_EQ(received[3], "Cannot build the spin functions: the \"launch\" part has no number \"release\"");
}

TEST(SpinFunctionFactoryTest, UnusableSetsGiveNoFunctionsAndAWarning) {
    struct Case {
        const char* name;
        P::Ptr parameters;
    };
    const FactoryWarnings warnings;
    for (const Case& c : {
             Case{"no reels", P::make()},
             Case{"empty reels", P::make({{"reels", P::List{}}})},
             Case{"reference past the last reel",
                  P::make({{"reels", P::List{reel(-8, true)}}, {"referenceReel", 1.0}})},
             Case{"a reel without parameters", P::make({{"reels", P::List{nullptr, reel(-8, true)}}})},
             Case{"a reel that cannot be built",
                  P::make({{"reels", P::List{P::make({{"delay", P::make()}}), reel(-8, true)}}})},
         }) {
        // One unusable reel empties the whole set, even when the other could be built, so a caller
        // never gets fewer functions than reels.
        EXPECT_TRUE(SpinFunctionFactory::createSet(*c.parameters).empty()) << c.name;
    }
    const std::vector<std::string>& received = warnings.publisher->received();
    ASSERT_EQ(received.size(), 5u);
    // Reels count from 0, so reference 1 already lies past the end of a set of one.
    EXPECT_EQ(received[2], "Cannot build the spin functions: reference reel 1 of 1 reels");
}

} // namespace
} // namespace slot::spin
