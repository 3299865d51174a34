#pragma once

#include "e2e/Program.h"

#include <optional>

namespace test {

/// An X server on a free display, with a window manager. Every Program started while it lives shows there.
class VirtualDesktop {
public:
    /// Throws when either does not start.
    VirtualDesktop();

private:
    Program m_server;
    std::optional<Program> m_windowManager;
};

} // namespace test
