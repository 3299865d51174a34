/*
 * Starts programs for a test and finds and closes their windows by exact title, through xdotool
 * and wmctrl.
 */
#include "e2e/DesktopTest.h"

#include "app/Config.h"
#include "support/Qt.h"

#include <QCoreApplication>

namespace test {

void DesktopTest::TearDown() {
    m_started.clear();
}

Program& DesktopTest::startSonaro(const QStringList& arguments, const QString& path) {
    // Each Program sits behind a pointer, so the returned reference stays valid when the vector
    // grows.
    return *m_started.emplace_back(std::make_unique<Program>(path, arguments));
}

QString DesktopTest::sonaroPath() {
    return QCoreApplication::applicationDirPath() + "/Sonaro";
}

QString DesktopTest::findWindow(const QString& title) {
    // The anchors keep "Sonaro" from matching a longer title; the title itself is read as a
    // regular expression.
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
