#include "platform/Folders.h"

#include "platform/Environment.h"

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path HomeFolder() {
    if (const std::string home = EnvironmentValue("HOME"); !home.empty())
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

} // namespace

fs::path ExecutableFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path LocalDataFolder() {
    if (const std::string folder = EnvironmentValue("LOCALAPPDATA"); !folder.empty())
        return folder;
    const fs::path data_home = EnvironmentValue("XDG_DATA_HOME");
    return data_home.is_absolute() ? data_home : HomeFolder() / ".local/share";
}

fs::path ModelsFolder(std::string_view app_name) {
    return LocalDataFolder() / app_name / "Models";
}

fs::path TemporaryRoot(std::string_view app_name) {
    if (EnvironmentValue("LOCALAPPDATA").empty())
        return LocalDataFolder() / app_name / "Temp";
    return LocalDataFolder() / "Temp" / app_name;
}

} // namespace platform
