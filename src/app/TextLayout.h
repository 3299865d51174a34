#pragma once

#include <QString>

class QFont;

// Widths are in pixels.
QString elideMiddle(const QString& text, const QFont& font, int width);
int textWidth(const QString& text, const QFont& font);
QString wrapTextToWidth(const QString& text, const QFont& font, int width);

// Both take plain text and escape it.
QString smallGrayRichText(const QString& text);
QString themeColoredSpan(const QString& text);
