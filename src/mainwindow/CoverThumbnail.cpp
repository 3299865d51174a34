/*
 * Decodes a picture from disk, draws it into a small square with round corners and keeps the
 * result in Qt's application-wide pixmap cache. A failed read travels on as a null image and
 * becomes a transparent square, which is cached like any other, so a broken file is not decoded
 * again while its entry lasts.
 */
#include "mainwindow/CoverThumbnail.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

namespace {

constexpr int kCornerRadius = 6;

QImage readCover(const QString& path) {
    QImageReader reader(path.isEmpty() ? ":/image/model/default_thumbnails@2x.png" : path);
    reader.setDecideFormatFromContent(true); // Every cover is named ".jpg", whatever it holds.
    return reader.read();
}

QPixmap roundedSquare(const QImage& picture, qreal devicePixelRatio) {
    // Everything up to the last step counts in device pixels: a ratio of 1.5 gives a side of 42.
    // The pixmap gets its ratio only after painting, since the painter would otherwise scale its
    // coordinates a second time.
    const int side = qRound(kThumbnailSide * devicePixelRatio);
    QPixmap square(side, side);
    square.fill(Qt::transparent);
    if (!picture.isNull()) {
        QImage scaled = picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(1);
        QPainter painter(&square);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // With the picture as brush, the antialiased outline itself cuts the corners.
        painter.setBrush(scaled);
        painter.drawRoundedRect(square.rect(), kCornerRadius * devicePixelRatio, kCornerRadius * devicePixelRatio);
    }
    square.setDevicePixelRatio(devicePixelRatio);
    return square;
}

} // namespace

QPixmap coverThumbnail(const QString& path, qreal devicePixelRatio) {
    // The ratio belongs to the key because screens of different scaling need different pixel
    // sizes. The path is appended after arg(), so a percent sign in it is left alone.
    const QString key = QString("cover@%1:").arg(devicePixelRatio) + path;
    QPixmap thumbnail;
    if (!QPixmapCache::find(key, &thumbnail)) {
        thumbnail = roundedSquare(readCover(path), devicePixelRatio);
        QPixmapCache::insert(key, thumbnail);
    }
    return thumbnail;
}
