#include "e2e/DesktopTest.h"

#include "app/Config.h"
#include "app/Files.h"
#include "startup/SingleInstanceGuard.h"
#include "support/Qt.h"

#include <QCoreApplication>
#include <QDir>

namespace test {

void DesktopTest::SetUp() {
    // The server picks its own display, so that tests can run side by side, and prints it once it is ready.
    m_server.emplace("Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1600x1000x24", "-noreset"});
    ASSERT_TRUE(waitUntil([&] { return m_server->canReadLine(); })) << "Xvfb did not start";
    qputenv("DISPLAY", ':' + m_server->readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");

    const QString readyFile = QDir::temp().filePath("window-manager" + qEnvironmentVariable("DISPLAY"));
    QFile::remove(readyFile);
    m_windowManager.emplace("openbox", QStringList{"--sm-disable", "--startup", "touch " + readyFile});
    ASSERT_TRUE(waitUntil([&] { return fileExists(readyFile); })) << "openbox did not start";
}

void DesktopTest::TearDown() {
    m_started.clear();
    SingleInstanceGuard("Sonaro").claim(); // Frees the shared memory of an instance that was killed.
}

Program& DesktopTest::startSonaro(const QStringList& arguments, const QString& path) {
    return *m_started.emplace_back(std::make_unique<Program>(path, arguments));
}

QString DesktopTest::sonaroPath() {
    return QCoreApplication::applicationDirPath() + "/Sonaro";
}

QString DesktopTest::findWindow(const QString& title) {
    return Program::output("xdotool", {"search", "--onlyvisible", "--limit", "1", "--name", '^' + title + '$'});
}

bool DesktopTest::windowAppears(const QString& title) {
    return waitUntil([&] { return !findWindow(title).isEmpty(); });
}

void DesktopTest::closeWindow(const QString& title) {
    Program::output("wmctrl", {"-i", "-c", findWindow(title)});
}

void DesktopTest::quitSonaro() {
    Config::instance()->setSettingUseSystemTrayWhenClose(false);
    Config::instance()->setSettingHideCloseTipDialog(true);
    closeWindow("Sonaro");
}

} // namespace test
