/*
 * Moves the process into a new folder through its environment variables and working folder, and
 * undoes this at the end. PrivateHome changes variables through set(), which records the old value
 * first; the destructor replays those records. The environment belongs to the whole process, so
 * homes that overlap must end in the reverse order of their making.
 */
#include "support/PrivateHome.h"

#include "support/Files.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace fs = std::filesystem;

namespace test {
namespace {

constexpr std::array kFolders{
    std::pair{"HOME", "home"},
    std::pair{"XDG_DATA_HOME", "home/.local/share"},
    std::pair{"XDG_CONFIG_HOME", "home/.config"},
    std::pair{"XDG_CACHE_HOME", "home/.cache"},
    std::pair{"XDG_STATE_HOME", "home/.local/state"},
    std::pair{"XDG_RUNTIME_DIR", "run"},
    std::pair{"TMPDIR", "tmp"},
};

constexpr std::array kCleared{"LOCALAPPDATA",
                              "SONARO_AVAILABLE_RAM_MB",
                              "SONARO_GRAPHICS_ADAPTERS",
                              "DISPLAY",
                              "WAYLAND_DISPLAY",
                              "http_proxy",
                              "https_proxy",
                              "all_proxy",
                              "no_proxy"};

void SetVariable(const char* variable, const std::optional<std::string>& value) {
    if (value)
        setenv(variable, value->c_str(), 1);
    else
        unsetenv(variable);
}

} // namespace

PrivateHome::PrivateHome() : root_(NewFolder("sonaro-test")), previous_folder_(fs::current_path()) {
    for (const auto& [variable, folder] : kFolders) {
        fs::create_directories(root_ / folder);
        // Reaches the last folder of the path alone: home/.local/share becomes 0700, while
        // home/.local keeps the mode it was created with.
        fs::permissions(root_ / folder, fs::perms::owner_all);
        set(variable, (root_ / folder).string());
    }
    for (const char* variable : kCleared)
        set(variable, std::nullopt);
    // No socket is made at this path, so a connection to the bus or sound server fails instead of
    // reaching the user's.
    const std::string nowhere = (root_ / "nowhere").string();
    set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere);
    set("PULSE_SERVER", "unix:" + nowhere);
    set("ALSA_CONFIG_PATH", "/dev/null");
    set("SONARO_DEPLOYMENT", (root_ / "deployment.json").string());
    set("LC_ALL", "C.UTF-8");
    fs::current_path(root_ / "home");
}

PrivateHome::~PrivateHome() {
    std::error_code ignored;
    fs::current_path(previous_folder_, ignored);
    // Backwards, so that a variable set twice gets its first value back: A, then B, then C records
    // A and B, and the undoing sets B, then A.
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it)
        SetVariable(it->first, it->second);
    fs::remove_all(root_, ignored);
}

void PrivateHome::set(const char* variable, const std::optional<std::string>& value) {
    const char* previous = std::getenv(variable);
    // Copied before the change, which may invalidate the pointer from getenv. An unset variable is
    // kept apart from an empty one.
    previous_.emplace_back(variable, previous ? std::optional<std::string>(previous) : std::nullopt);
    SetVariable(variable, value);
}

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name))
        previous_ = previous;
    setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    SetVariable(name_, previous_);
}

} // namespace test
