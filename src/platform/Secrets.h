#pragma once

#include <string>
#include <string_view>

/// Secrets at rest: AES-256-GCM under a random key of the user's, which lies in the desktop keyring or, where there is
/// none, in a file that only the user can read. Any thread.
namespace platform {

/// Printable text to store in place of the secret. Empty for an empty secret, and when no key can be kept.
std::string SealSecret(std::string_view secret);

/// The secret; empty when it cannot be unsealed. Text that was never sealed is returned as it is.
std::string UnsealSecret(std::string_view stored);

} // namespace platform
