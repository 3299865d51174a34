#include "startup/GlobalApplication.h"

#include "app/Files.h"
#include "app/ZelkTranslatorManage.h"

#include <QKeyEvent>

#include <atomic>

namespace {

std::atomic<bool> debugMode = false;

/// False for a key that is not one of the debug keys.
bool changeLanguageBy(const QKeyEvent& press) {
    ZelkTranslatorManage* languages = ZelkTranslatorManage::instance();
    if (press.key() == Qt::Key_F9)
        languages->previousLanguage();
    else if (press.key() == Qt::Key_F10)
        languages->nextLanguage();
    else if (press.key() == Qt::Key_1 && press.modifiers().testFlag(Qt::ControlModifier))
        languages->loadLanguage("en");
    else
        return false;
    return true;
}

} // namespace

GlobalApplication::GlobalApplication(int& argc, char** argv) : QApplication(argc, argv) {
    debugMode = dirExists(applicationDirPath() + "/debug/");
    // With the main window in the tray, closing any dialog would end the program and a running separation.
    setQuitOnLastWindowClosed(false);
}

bool GlobalApplication::isDebugMode() {
    return debugMode;
}

bool GlobalApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isDebugMode() && changeLanguageBy(*static_cast<QKeyEvent*>(event)))
        return true;
    return QApplication::notify(receiver, event);
}
