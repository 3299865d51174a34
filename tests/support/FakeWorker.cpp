#include "support/FakeWorker.h"

#include "platform/Folders.h"
#include "support/Files.h"

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace test {

fs::path InstallFakeWorker(const fs::path& folder, std::string_view behaviour, std::string_view name) {
    const fs::path program = folder / name;
    WriteFile(program.string() + ".behaviour", behaviour);
    if (!fs::exists(program))
        fs::create_symlink(platform::ExecutableFolder() / "fake_worker", program);
    return folder;
}

bool HasChildProcess() {
    siginfo_t child{};
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
}

} // namespace test
