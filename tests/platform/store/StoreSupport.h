/*
 * Gives a test its own data folder: the constructor redirects the process-wide XDG_DATA_HOME, and
 * the destructor restores it and tries to delete the folder with its content. Create the object
 * before the tested code reads the variable.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::store::testsupport {

// Points XDG_DATA_HOME at a fresh temporary folder for the life of the object.
class TemporaryDataHome {
public:
    TemporaryDataHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velbrook-store-XXXXXX").string();
        _path = mkdtemp(pattern.data());
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied because setenv may invalidate getenv's pointer; nullopt marks a variable that was
        // unset, which the destructor unsets again instead of leaving it empty.
        _old = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_DATA_HOME", _path.c_str(), 1);
    }
    ~TemporaryDataHome() {
        if (_old) {
            setenv("XDG_DATA_HOME", _old->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryDataHome(const TemporaryDataHome&) = delete;
    TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path storeDirectory() const { return _path / "velbrook"; }

private:
    std::filesystem::path _path;
    std::optional<std::string> _old;
};

} // namespace platform::store::testsupport
