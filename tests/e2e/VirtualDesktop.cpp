#include "e2e/VirtualDesktop.h"

#include <stdexcept>

namespace test {

// The server picks its own display, so that tests can run side by side.
VirtualDesktop::VirtualDesktop() : m_server("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-noreset"}) {
    const QByteArray display = m_server.nextLine();
    if (display.isEmpty())
        throw std::runtime_error("Xvfb did not start");
    qputenv("DISPLAY", ':' + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_FONT_DPI", "96"); // Makes a pixel of Qt's one of the screen's.
    // The program draws no OpenGL. Left to itself, Qt sets up GLX on every window, and Mesa's software driver leaks a
    // little on that way, which the leak checker of the sanitized builds reports as the program's.
    qputenv("QT_XCB_GL_INTEGRATION", "none");

    m_windowManager.emplace("openbox", QStringList{"--sm-disable", "--startup", "echo ready"});
    if (!m_windowManager->printsLine("ready"))
        throw std::runtime_error("openbox did not start");
}

} // namespace test
