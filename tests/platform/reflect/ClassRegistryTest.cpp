/*
 * Checks that a registry creates objects from case-sensitive class names and answers null for a
 * name it doesn't know.
 */
#include "platform/reflect/ClassRegistry.h"
#include "platform/Object.h"

#include <gtest/gtest.h>

using namespace platform::reflect;

namespace {
class First : public platform::Object {};
class Second : public platform::Object {};
} // namespace

TEST(ClassRegistryTest, CreatesRegisteredClassesByExactName) {
    ClassRegistry<platform::Object> registry;
    registry.add<First>("pkg.First");
    registry.add<Second>("pkg.Second");
    EXPECT_TRUE(registry.has("pkg.First"));
    EXPECT_FALSE(registry.has("pkg.first"));
    EXPECT_NE(std::dynamic_pointer_cast<Second>(registry.create("pkg.Second")), nullptr);
    EXPECT_EQ(registry.create("pkg.Missing"), nullptr);

    // Adding a known name again replaces its factory: the name now yields a Second, and names()
    // still lists it just once.
    registry.add("pkg.First", [] { return std::make_shared<Second>(); });
    EXPECT_NE(std::dynamic_pointer_cast<Second>(registry.create("pkg.First")), nullptr);
    EXPECT_EQ(registry.names(), (std::vector<std::string>{"pkg.First", "pkg.Second"}));
}
