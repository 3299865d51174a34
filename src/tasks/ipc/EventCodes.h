#pragma once

namespace zqm::ipc {

// The "code" member of a worker's event. 0 for every type but "error".

inline constexpr int kFailedCode = -1;

/// An "error" whose cause is the model file: it is missing, empty, cannot be read or decrypted, or is no model that
/// the runtime can parse. Its package has to be installed again, whatever the message says.
inline constexpr int kModelUnusableCode = -2;

} // namespace zqm::ipc
