#pragma once

#include <filesystem>
#include <string_view>

namespace test {

/// Makes the misbehaving worker program stand in the folder under the given name, and returns the folder. The
/// behaviours are listed in FakeWorkerMain.cpp; a further call changes what the next process does.
std::filesystem::path InstallFakeWorker(const std::filesystem::path& folder, std::string_view behaviour,
                                        std::string_view name = "quarnel");

/// Whether a child of this process still runs or is a zombie.
bool HasChildProcess();

} // namespace test
