/*
 * Checks that game class values create the right roots, whose class name can differ from the
 * value: AVO27 gives Astrevo.
 */
#include "host/content/init/GameRootClasses.h"

#include <gtest/gtest.h>

namespace content::init {
namespace {

TEST(GameRootClassesTest, TheGameClassValuesCreateTheirGamesRoots) {
    const std::pair<const char*, const char*> cases[] = {
        {"AVO27", "Astrevo"}, {"Vorrick", "Vorrick"}, {"Quintel", "Quintel"}};
    for (const auto& [value, root] : cases) {
        const auto created = GameRootClasses::create(value);
        // ASSERT ends the test here, before a null root is dereferenced.
        ASSERT_NE(created, nullptr) << value;
        EXPECT_EQ(created->className(), root) << value;
    }
    EXPECT_EQ(GameRootClasses::create("vorrick"), nullptr) << "names are exact";
}

} // namespace
} // namespace content::init
