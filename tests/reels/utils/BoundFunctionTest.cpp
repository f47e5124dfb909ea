/*
 * Checks two ways to fix arguments ahead of a call. BoundFunction mixes fixed values with markers
 * that are filled from each later call, while BoundCallback fixes the whole list for a call
 * without arguments. A Recorder keeps each list it receives, and the entries are compared as
 * pointers, so equal means the same object and not the same number.
 */
#include "reels/utils/BoundFunction.h"

#include <gtest/gtest.h>

#include "reels/utils/BoundCallback.h"
#include "reels/utils/MultiFunction.h"
#include "reels/utils/PlaceHolders.h"

namespace utils {
namespace {

using platform::Number;
using platform::ObjectPtr;

ObjectPtr number(double value) {
    return std::make_shared<Number>(value);
}

struct Recorder {
    std::vector<Arguments> calls;
    ArgumentsFunction function() {
        // The lambda holds the Recorder's address, so the Recorder must outlive the functions
        // bound to it and must not be moved.
        return [this](const Arguments& args) { calls.push_back(args); };
    }
};

TEST(BoundFunctionTest, FillsMarkedPositionsFromEachCall) {
    Recorder f;
    const ObjectPtr seven = number(7);
    // A marker's number picks the incoming argument and its place in the list picks the outgoing
    // position. Called with (a, b) this gives (b, seven, a); called with c alone, _1 finds no
    // argument and becomes null.
    const Callable<const Arguments&> bound =
        BoundFunction::bind(f.function(), {PlaceHolders::_1, seven, PlaceHolders::_0});
    const ObjectPtr a = number(1);
    const ObjectPtr b = number(2);
    const ObjectPtr c = number(3);

    bound(Arguments{a, b});
    bound(Arguments{c});

    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0], (Arguments{b, seven, a}));
    EXPECT_EQ(f.calls[1], (Arguments{nullptr, seven, c}));
}

TEST(BoundFunctionTest, AMarkerUsedTwiceFillsBothPositionsAndExtraArgumentsAreDropped) {
    Recorder f;
    const ObjectPtr fixed = number(5);
    // The call passes three arguments, so _4 yields null. The second and third are dropped because
    // no marker names them.
    const Callable<const Arguments&> bound =
        BoundFunction::bind(f.function(), {PlaceHolders::_0, fixed, PlaceHolders::_0, PlaceHolders::_4});
    const ObjectPtr event = number(9);
    bound(Arguments{event, number(1), number(2)});
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0], (Arguments{event, fixed, event, nullptr}));
}

TEST(BoundFunctionTest, MarkersAreTheFiveDistinctListEntries) {
    const std::array<ObjectPtr, 5> expected = {PlaceHolders::_0, PlaceHolders::_1, PlaceHolders::_2,
                                               PlaceHolders::_3, PlaceHolders::_4};
    EXPECT_EQ(PlaceHolders::list, expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (std::size_t j = i + 1; j < expected.size(); ++j) {
            EXPECT_NE(expected[i], expected[j]);
        }
    }
}

TEST(BoundCallbackTest, CallsWithTheBoundListOrNone) {
    Recorder f;
    const ObjectPtr x = number(4);
    BoundCallback::bind(f.function(), {x})();
    BoundCallback::bind(f.function())();
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0], (Arguments{x}));
    EXPECT_TRUE(f.calls[1].empty());
}

TEST(BoundCallbackTest, EveryBindIsADistinctCallable) {
    Recorder f;
    MultiFunction<> command;
    const Callable<> first = BoundCallback::bind(f.function());
    const Callable<> second = BoundCallback::bind(f.function());
    command.add(first);
    command.add(second);
    // Removal takes out all equal entries, so the length would fall to 0 here if the two bindings
    // compared equal.
    command.remove(first);
    EXPECT_EQ(command.length(), 1u);
    command.remove(second);
    EXPECT_EQ(command.length(), 0u);
}

} // namespace
} // namespace utils
