#pragma once

#include "e2e/VirtualDesktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

/// Gives the test a VirtualDesktop of its own.
/// The test shares its HOME with those programs, so Config and Database reach their settings.
class DesktopTest : public testing::Test {
protected:
    void TearDown() override;

    /// The built program, unless the path of a copy is given.
    Program& startSonaro(const QStringList& arguments = {}, const QString& path = sonaroPath());
    static QString sonaroPath();

    /// The id of the visible window with that title; empty when there is none.
    static QString findWindow(const QString& title);
    [[nodiscard]] static bool windowAppears(const QString& title);

    /// As the user does through the window manager.
    static void closeWindow(const QString& title);

    /// Closes the main window so that the program ends without a question.
    static void quitSonaro();

private:
    VirtualDesktop m_desktop;
    std::vector<std::unique_ptr<Program>> m_started;
};

} // namespace test
