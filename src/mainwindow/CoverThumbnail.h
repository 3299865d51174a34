#pragma once

#include <QPixmap>

constexpr int kThumbnailSide = 28;

/// The picture as a small rounded square, cached. An empty path gives the default picture, an unreadable one a
/// transparent square.
QPixmap coverThumbnail(const QString& path, qreal devicePixelRatio);
