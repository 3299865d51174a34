#pragma once

#include "e2e/Program.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace test {

/// Gives the test an X server on a free display, with a window manager; every Program started meanwhile shows there.
/// The test shares its HOME with those programs, so Config and Database reach their settings.
class DesktopTest : public testing::Test {
protected:
    void SetUp() override;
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
    std::optional<Program> m_server;
    std::optional<Program> m_windowManager;
    std::vector<std::unique_ptr<Program>> m_started;
};

} // namespace test
