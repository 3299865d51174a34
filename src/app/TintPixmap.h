#pragma once

#include <QPixmap>

/// The source's shape in one colour.
QPixmap tintPixmap(const QPixmap& source, const QColor& color);
