/*
 * Pins how an ordered list of callables behaves, above all when it is changed from inside its own
 * apply(). Additions and a clear take effect in the running pass until something is removed; from
 * then on the pass goes on over the entries it had, and later changes show in the next pass.
 * Entries are told apart by identity, so removal finds a callable by a copy of it and not by equal
 * code.
 */
#include "reels/utils/MultiFunction.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace utils {
namespace {

using Trace = std::vector<std::string>;

// The name is copied but the trace is held by reference, so the trace must outlive the callable.
Callable<> recorder(Trace& trace, std::string name) {
    return Callable<>([&trace, name] { trace.push_back(name); });
}

TEST(MultiFunctionTest, AppliesInOrderWithTheGivenArguments) {
    MultiFunction<int, const std::string&> signal;
    Trace trace;
    signal.add([&trace](int n, const std::string& s) { trace.push_back("a" + std::to_string(n) + s); });
    signal.add([&trace](int n, const std::string& s) { trace.push_back("b" + std::to_string(n) + s); });
    signal.apply(3, "x");
    EXPECT_EQ(trace, (Trace{"a3x", "b3x"}));
}

TEST(MultiFunctionTest, NoneIsIgnoredAndRemoveTakesEveryEqualEntry) {
    MultiFunction<> command;
    Trace trace;
    command.add(nullptr);
    EXPECT_EQ(command.length(), 0u);

    const Callable<> f = recorder(trace, "f");
    const Callable<> g = recorder(trace, "g");
    command.add(f);
    command.add(g);
    command.add(f);
    EXPECT_EQ(command.length(), 3u);
    command.remove(nullptr);
    EXPECT_EQ(command.length(), 3u);
    // f was added twice and both entries go, which takes the length from 3 to 1.
    command.remove(f);
    EXPECT_EQ(command.length(), 1u);
    command.apply();
    EXPECT_EQ(trace, (Trace{"g"}));
}

TEST(MultiFunctionTest, SeparatelyMadeCallablesAreDistinctEvenFromTheSameCode) {
    MultiFunction<> command;
    int calls = 0;
    auto body = [&calls] { ++calls; };
    // Each construction from the same lambda makes a new identity. Copies of one Callable stay
    // equal, which is why adding and removing through the same variable works.
    const Callable<> first(body);
    const Callable<> second(body);
    command.add(first);
    command.add(second);
    command.remove(first);
    command.apply();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(command.length(), 1u);
}

TEST(MultiFunctionTest, FunctionRemovedDuringThePassStillRunsInIt) {
    MultiFunction<> command;
    Trace trace;
    const Callable<> g = recorder(trace, "g");
    const Callable<> h = recorder(trace, "h");
    command.add([&] {
        trace.push_back("f");
        // Runs while g is still ahead in the pass. g is called once more in this pass and is
        // missing from the next one.
        command.remove(g);
    });
    command.add(g);
    command.add(h);

    command.apply();
    EXPECT_EQ(trace, (Trace{"f", "g", "h"}));
    trace.clear();
    command.apply();
    EXPECT_EQ(trace, (Trace{"f", "h"}));
}

TEST(MultiFunctionTest, FunctionAddedDuringThePassRunsInItUnlessSomethingWasRemovedBefore) {
    MultiFunction<> command;
    Trace trace;
    const Callable<> g = recorder(trace, "g");
    bool added = false;
    command.add([&] {
        trace.push_back("f");
        if (!added) {
            added = true;
            command.add(g);
        }
    });
    command.apply();
    EXPECT_EQ(trace, (Trace{"f", "g"}));

    // A guard that removes itself and then starts new work on the same command, as a cancelled
    // job's completion does: the new work waits for the next pass.
    MultiFunction<> cancel;
    trace.clear();
    // Declared first and filled afterwards, because the lambda needs the variable's name to remove
    // itself.
    Callable<> guard;
    guard = Callable<>([&] {
        trace.push_back("guard");
        // The removal has to come before the addition. In the other order the new job would join
        // the list that the pass is still running over and would start at once.
        cancel.remove(guard);
        cancel.add(recorder(trace, "next job"));
    });
    cancel.add(guard);
    cancel.apply();
    EXPECT_EQ(trace, (Trace{"guard"}));
    cancel.apply();
    EXPECT_EQ(trace, (Trace{"guard", "next job"}));
    guard = nullptr;
}

TEST(MultiFunctionTest, ClearDuringThePassEndsItUnlessSomethingWasRemovedBefore) {
    Trace trace;
    {
        MultiFunction<> command;
        command.add([&] {
            trace.push_back("f");
            command.clear();
        });
        command.add(recorder(trace, "g"));
        command.apply();
        EXPECT_EQ(trace, (Trace{"f"}));
        EXPECT_EQ(command.length(), 0u);
    }
    trace.clear();
    {
        MultiFunction<> command;
        const Callable<> unrelated = recorder(trace, "unrelated");
        command.add([&] {
            trace.push_back("f");
            // The callable was never added, yet asking for its removal is enough to detach the
            // pass from the list. The clear that follows empties the command, but g still runs.
            command.remove(unrelated);
            command.clear();
        });
        command.add(recorder(trace, "g"));
        command.apply();
        EXPECT_EQ(trace, (Trace{"f", "g"}));
        EXPECT_EQ(command.length(), 0u);
    }
}

TEST(MultiFunctionTest, AFunctionMayDestroyTheCommandDuringThePass) {
    auto command = std::make_unique<MultiFunction<>>();
    Trace trace;
    command->add([&] {
        trace.push_back("f");
        // Destroys the command while its apply() is still on the stack. g runs all the same, so
        // the pass has to keep the entries alive by itself and must not rely on the destroyed
        // object.
        command.reset();
    });
    command->add(recorder(trace, "g"));
    command->apply();
    EXPECT_EQ(trace, (Trace{"f", "g"}));
}

} // namespace
} // namespace utils
