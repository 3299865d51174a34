/*
 * Truncates the file and writes the process id; the result tells whether it opened.
 */
#include "tasks/MarkerFile.h"

#include <QCoreApplication>
#include <QFile>

bool writeMarkerFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QByteArray::number(QCoreApplication::applicationPid()));
    return true;
}
