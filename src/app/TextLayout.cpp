/*
 * Measures, shortens and wraps plain text for a given font, and wraps it in small pieces of rich
 * text. Each function works from its arguments alone, apart from the span, which takes its colour
 * from the loaded theme.
 */
#include "app/TextLayout.h"

#include "app/Theme.h"

#include <QFontMetrics>
#include <QTextLayout>

QString elideMiddle(const QString& text, const QFont& font, int width) {
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

int textWidth(const QString& text, const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(text);
}

QString wrapTextToWidth(const QString& text, const QFont& font, int width) {
    QString wrapped;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line has no final length until its width is set, so this must come before
        // textStart() and textLength() are used.
        line.setLineWidth(width);
        wrapped += text.midRef(line.textStart(), line.textLength());
        // The space at which a line breaks still belongs to that line.
        if (wrapped.endsWith(' '))
            wrapped.chop(1);
        wrapped += '\n';
    }
    layout.endLayout();
    // Drops the newline after the last line, and also any blank space around the whole text.
    return wrapped.trimmed();
}

QString smallGrayRichText(const QString& text) {
    return R"(<html><head/><body><p><span style="  font-size:8pt; font-weight:460;color:#333333;">)" +
           text.toHtmlEscaped() + "</span></p></body></html>";
}

QString themeColoredSpan(const QString& text) {
    return QString("<span style='color: %1;'>%2</span>").arg(accentColor(), text.toHtmlEscaped());
}
