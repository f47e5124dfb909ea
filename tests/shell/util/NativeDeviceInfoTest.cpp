/*
 * Checks how a build properties file is read into a fixed set of static device properties. Each
 * test writes a small file, parses it and compares the properties that have a value, or the text
 * put together from them. The properties are shared by all readers and keep their values between
 * parses, so the fixture clears them around each test, and tests that loop over cases clear them
 * again. Matching, event and debug output all take place within the parse call, so results can be
 * checked right after it.
 */
#include "shell/util/NativeDeviceInfo.h"

#include "foundation/events/NativeDeviceInfoEvent.h"
#include "shell/model/NativeDeviceProperties.h"
#include "shell/util/DebugOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

using model::NativeDeviceProperties;
using model::NativeDevicePropertiesData;
using util::NativeDeviceInfo;

namespace {

class NativeDeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override { NativeDeviceProperties::clear(); }
    void TearDown() override {
        NativeDeviceProperties::clear();
        // The debug test installs a sink that refers to a list local to its body, so the sink is
        // replaced here.
        util::DebugOutput::setSink({});
        std::filesystem::remove(path);
    }

    void parse(const std::string& content, bool debug = false) {
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before the parse opens the file. Binary mode keeps line ends exactly as given,
        // which the carriage return test needs.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        NativeDeviceInfo(path.string(), debug).parse();
    }

    // Every property that has a value, by label.
    static std::map<std::string, std::string> values() {
        std::map<std::string, std::string> found;
        // Properties without a value are left out, so an empty map means that nothing was set, and
        // a comparison also catches a property set by mistake.
        for (const auto* property : NativeDeviceProperties::DEVICE_PROPERTIES) {
            if (property->value()) {
                found[property->label()] = *property->value();
            }
        }
        return found;
    }

    // The process id in the name keeps test processes that run at the same time from writing to
    // one another's file.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("build-" + std::to_string(getpid()) + ".prop");
};

} // namespace

// A line is searched for each property's key in turn, and the first hit takes the line. In
// "ro.product.brand=net.bt.name" the key of OS_NAME is found in the value part, and since that
// property comes earlier, it gets the value and the brand stays unset.
TEST_F(NativeDeviceInfoTest, LinesSetTheFirstPropertyWhoseKeyTheyHold) {
    struct Case {
        const char* name;
        std::string file;
        std::map<std::string, std::string> expected;
    };
    const std::vector<Case> cases = {
        {"name and release",
         "net.bt.name=Android\nro.build.version.release=4.4.2\n",
         {{"OS_NAME", "Android"}, {"OS_VERSION", "4.4.2"}}},
        {"the value ends at the next equals sign", "net.bt.name=a=b\n", {{"OS_NAME", "a"}}},
        {"the value is kept untrimmed", "ro.product.model= Pixel 7 \n", {{"PRODUCT_MODEL", " Pixel 7 "}}},
        {"a comment anywhere skips the line",
         "ro.build.version.release=4.4.2\nro.build.version.release=5.0 # newer\n#net.bt.name=x\n",
         {{"OS_VERSION", "4.4.2"}}},
        {"a longer key holds the shorter one",
         "ro.product.cpu.abilist=arm64-v8a,armeabi\n",
         {{"PRODUCT_CPU", "arm64-v8a,armeabi"}}},
        {"a later line takes the property again",
         "ro.build.version.release=4.4.2\nro.build.version.release_or_codename=14\n",
         {{"OS_VERSION", "14"}}},
        {"a point of a key stands for any character", "roXproductYmodel=P7\n", {{"PRODUCT_MODEL", "P7"}}},
        {"a key in the value part counts, earlier properties first",
         "ro.product.brand=net.bt.name\n",
         {{"OS_NAME", "net.bt.name"}}},
        {"lines that hold no key are passed over", "\nro.secure=1\nplain text\n", {}},
    };
    for (const auto& c : cases) {
        // Without this, a value from the case before would remain: the last case expects an empty
        // map, which a leftover brand or name would spoil.
        NativeDeviceProperties::clear();
        parse(c.file);
        EXPECT_EQ(values(), c.expected) << c.name;
    }
}

// The second line holds the key but no value, and it still counts as a match: the P7 from the
// first line is replaced by nothing, not kept.
TEST_F(NativeDeviceInfoTest, AMatchedLineWithoutEqualsSignLeavesNoValue) {
    parse("ro.product.model=P7\nro.product.model\n");
    EXPECT_EQ(NativeDeviceProperties::PRODUCT_MODEL.value(), std::nullopt);
}

TEST_F(NativeDeviceInfoTest, CarriageReturnsBeforeLineFeedsChangeNothing) {
    const std::string lines = "net.bt.name=Android\nro.build.version.release=4.4.2\nro.product.model=P7=x\n"
                              "# comment\nro.sf.lcd_density=420\n";
    parse(lines);
    const auto withLineFeeds = values();
    std::string crlf;
    for (char c : lines) {
        // Each "\n" becomes "\r\n" and other characters are copied, so the two texts differ in
        // their line ends alone.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    NativeDeviceProperties::clear();
    parse(crlf);
    EXPECT_EQ(values(), withLineFeeds);
    // Two empty maps would be equal too. The count shows that name, release, model and density
    // were really read; the model is "P7", cut at its second equals sign.
    EXPECT_EQ(withLineFeeds.size(), 4u);
}

// A missing part appears as the word null, with the space kept, so an empty file gives "null null"
// and not an empty text.
TEST_F(NativeDeviceInfoTest, TheOsTextJoinsNameAndReleaseWithNullForAMissingPart) {
    struct Case {
        const char* file;
        const char* osText;
    };
    for (const auto& c :
         std::vector<Case>{{"net.bt.name=Android\nro.build.version.release=4.4.2\n", "Android 4.4.2"},
                           {"ro.build.version.release=4.4.2\n", "null 4.4.2"},
                           {"net.bt.name=Android\n", "Android null"},
                           {"", "null null"}}) {
        NativeDeviceProperties::clear();
        parse(c.file);
        EXPECT_EQ(NativeDeviceProperties::osText(), c.osText) << c.file;
    }
}

TEST_F(NativeDeviceInfoTest, AnAbsentFileIsNotSupportedAndAParseAnnouncesItsEndWithinTheCall) {
    NativeDeviceInfo absent((std::filesystem::temp_directory_path() / "no-such-build.prop").string());
    EXPECT_FALSE(absent.isSupported());
    // A directory exists but is no file to read, so mere existence is not enough to be supported.
    EXPECT_FALSE(NativeDeviceInfo(std::filesystem::temp_directory_path().string()).isSupported());

    std::ofstream(path) << "net.bt.name=Android\n";
    NativeDeviceInfo reader(path.string());
    EXPECT_TRUE(reader.isSupported());
    std::vector<std::optional<std::string>> seen;
    // The listener reads the property at the moment of the event, which shows that the values are
    // set before the end is announced.
    reader.addEventListener(events::NativeDeviceInfoEvent::PROPERTIES_PARSED,
                            [&](const auto&) { seen.push_back(NativeDeviceProperties::OS_NAME.value()); });
    reader.parse();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Android");

    // A file that vanished after the check is parsed as empty.
    std::filesystem::remove(path);
    reader.parse();
    // The event comes a second time although the file is gone, so a listener waiting for the end
    // is not left hanging.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(NativeDeviceInfoTest, WithDebugEachMatchTracesThePropertyAndTheBuild) {
    std::vector<std::string> lines;
    util::DebugOutput::setSink([&](const std::string& line) { lines.push_back(line); });
    parse("ro.build.display.id=TQ3A\nnet.bt.name=Android\n", true);
    // Each match writes two lines, the property just set and then the build. The first match is
    // the build itself, so its line appears twice; two matches make four lines.
    EXPECT_EQ(lines, (std::vector<std::string>{"OS_BUILD - TQ3A", "OS_BUILD - TQ3A", "OS_NAME - Android",
                                               "OS_BUILD - TQ3A"}));
    lines.clear();
    parse("net.bt.name=Android\n", false);
    EXPECT_TRUE(lines.empty());
}

TEST(NativeDeviceInfoEventTest, ACopyKeepsTypeBubblingAndCancelability) {
    // Both flags are true here, so a copy that dropped either of them to false would be noticed.
    const events::NativeDeviceInfoEvent event(events::NativeDeviceInfoEvent::PROPERTIES_PARSED, true, true);
    const auto copy = event.clone();
    EXPECT_EQ(copy->type(), "NativeDeviceInfoEvent.PROPERTIES_PARSED");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
}
