#pragma once

#include <QImage>
#include <QMetaType>
#include <QString>

/// What the import has learnt about a file.
struct AudioInfo {
    QString filePath;
    QString title;
    QString duration;  ///< Clock text; empty when the file states none.
    QImage coverImage; ///< Stays null: the picture is read from `coverPath` when its row is painted.
    QString coverPath;
};

Q_DECLARE_METATYPE(AudioInfo)
