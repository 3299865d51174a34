/*
 * Words and shows the messages for a start that cannot go on, from an errno and the path it
 * concerns. The song-list text falls back on the lock text, which singles out a full disk and
 * otherwise quotes the C library's reason.
 */
#include "startup/StartError.h"

#include "app/ZelkTranslatorManage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>

#include <cerrno>
#include <cstring>

void useSystemLanguage() {
    const QString name = QLocale::system().name().toLower().replace('_', '-');
    // "de_DE" becomes "de-de" and loads "de"; Chinese keeps its region, so "zh_CN" loads "zh-cn".
    ZelkTranslatorManage::instance()->loadLanguage(name.left(name.startsWith("zh") ? 5 : 2));
}

void showStartError(const QString& text) {
    QMessageBox::critical(nullptr, "Error", text, QMessageBox::Ok, QMessageBox::Ok);
}

QString lockFailureText(const QString& folder, int error) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (error == ENOSPC)
        return QCoreApplication::translate("QObject", "The disk that holds %1 is full.").arg(shown);
    // The C library gives the reason in the language of the system, where it has that translation.
    return QCoreApplication::translate("QObject", "%1 cannot be written: %2")
        .arg(shown, QString::fromLocal8Bit(std::strerror(error)));
}

QString songListFailureText(const SonaroDatabase::Start& start) {
    // A full disk is reported as such even when setting the damaged list aside is what failed.
    if (start.outcome == SonaroDatabase::Start::Outcome::NotSetAside && start.error != ENOSPC) {
        return QCoreApplication::translate("QObject", "The song list %1 is damaged, and it cannot be set aside: %2")
            .arg(start.path, QString::fromLocal8Bit(std::strerror(start.error)));
    }
    return lockFailureText(start.path, start.error);
}
