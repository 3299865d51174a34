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
                              "all_proxy"};

} // namespace

PrivateHome::PrivateHome() : root_(NewFolder("sonaro-test")) {
    for (const auto& [variable, folder] : kFolders) {
        fs::create_directories(root_ / folder);
        fs::permissions(root_ / folder, fs::perms::owner_all);
        setenv(variable, (root_ / folder).c_str(), 1);
    }
    for (const char* variable : kCleared)
        unsetenv(variable);
    const std::string nowhere = (root_ / "nowhere").string();
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + nowhere).c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + nowhere).c_str(), 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    setenv("SONARO_DEPLOYMENT", (root_ / "deployment.json").c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    fs::current_path(root_ / "home");
}

PrivateHome::~PrivateHome() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name))
        previous_ = previous;
    setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (previous_)
        setenv(name_, previous_->c_str(), 1);
    else
        unsetenv(name_);
}

} // namespace test
