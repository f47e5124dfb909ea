#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace localization::testing {

// A content location of its own for one test, removed with it. Its path ends in "/", so that
// the services join it to their relative paths as they join the real base.
class ContentFolder {
public:
    explicit ContentFolder(const std::string& name)
        : _root(std::filesystem::temp_directory_path() /
                ("velbrook-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))) {
        std::filesystem::create_directories(_root);
    }
    ~ContentFolder() { std::filesystem::remove_all(_root); }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    std::string base() const { return _root.string() + "/"; }

    void write(const std::string& relativePath, const std::string& content) const {
        const auto path = _root / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    void remove(const std::string& relativePath) const { std::filesystem::remove(_root / relativePath); }

private:
    static int& counter() {
        static int next = 0;
        return next;
    }

    std::filesystem::path _root;
};

} // namespace localization::testing
