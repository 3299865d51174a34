/*
 * Hands folders and addresses to the desktop as URLs; a relative folder path is made absolute
 * first.
 */
#include "app/Desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void showInExplorer(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void openUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}
