#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// Points HOME, the XDG folders, the temporary folder and the working folder at a new folder, and hides the user's
/// keyring, sound server and deployment file. At its end it puts them back as they were and removes the folder.
/// Make and end it while no thread of the test runs.
class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    void set(const char* variable, const std::optional<std::string>& value);

    std::filesystem::path root_;
    std::filesystem::path previous_folder_;
    std::vector<std::pair<const char*, std::optional<std::string>>> previous_;
};

/// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

} // namespace test
