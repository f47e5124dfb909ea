#pragma once

#include "platform/display/ClipLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace common::view::testing {

enum class Kind { Holder, Clip, Text };

// A named child that the code reaches, by its path of names below a class of the art.
struct Expected {
    std::string path;
    Kind kind;
    // The frames the code shows or plays, at least.
    int frames = 1;
};

// The child at the path of names joined by "."; none where a name is missing.
inline platform::display::DisplayObjectPtr find(platform::display::DisplayObjectPtr from,
                                                const std::string& path) {
    std::istringstream names(path);
    std::string name;
    while (from && std::getline(names, name, '.')) {
        const auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(from);
        from = container ? container->getChildByName(name) : nullptr;
    }
    return from;
}

// Every expected child is there, of its kind, clips with their frames.
inline void expectChildren(const platform::display::DisplayObjectPtr& root,
                           const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.path);
        const auto child = find(root, e.path);
        ASSERT_NE(child, nullptr) << "missing";
        switch (e.kind) {
        case Kind::Holder:
            EXPECT_NE(std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child), nullptr);
            break;
        case Kind::Clip: {
            const auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(child);
            ASSERT_NE(clip, nullptr) << "not a clip";
            EXPECT_GE(clip->totalFrames(), e.frames);
            break;
        }
        case Kind::Text:
            EXPECT_NE(std::dynamic_pointer_cast<platform::display::TextField>(child), nullptr);
            break;
        }
    }
}

// A test of one clip library, loaded from its folder before each test.
class ArtLibraryTest : public ::testing::Test {
protected:
    explicit ArtLibraryTest(std::string folder) : _folder(std::move(folder)) {}

    void SetUp() override {
        std::string error;
        library = platform::display::ClipLibrary::load(_folder, error);
        ASSERT_NE(library, nullptr) << error;
    }
    std::shared_ptr<platform::display::MovieClip> clip(const std::string& className) const {
        return std::dynamic_pointer_cast<platform::display::MovieClip>(library->create(className));
    }

    std::shared_ptr<platform::display::ClipLibrary> library;

private:
    std::string _folder;
};

} // namespace common::view::testing
