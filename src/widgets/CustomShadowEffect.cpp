/*
 * Qt calls `draw`, which fetches the widget's picture padded to `boundingRectFor`, has `shadowOf`
 * make a shadow from it, and paints the picture over that shadow. `shadowOf` stretches the
 * outline, softens it with `blur` and colours it. Blur radius and distance together set the
 * padding, so a change of either has to announce new bounds.
 */
#include "widgets/CustomShadowEffect.h"

#include <QPainter>
#include <QWidget>

#include <vector>

namespace {

/// Replaces each of `count` values, `stride` apart, by the mean of those within `radius`; zero lies beyond the ends.
void blurLine(uchar* values, int count, int stride, int radius) {
    // Running sums are complete before the first write, so the result can replace its input. With
    // radius 1, the values 0 0 90 0 0 become 0 30 30 30 0.
    std::vector<int> sums(count + 1);
    for (int i = 0; i < count; ++i)
        sums[i + 1] = sums[i] + values[i * stride];
    for (int i = 0; i < count; ++i)
        values[i * stride] = (sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)]) / (2 * radius + 1);
}

/// Three box filters in a row come within a few percent of a Gaussian.
void blur(QImage& alpha, double radius) {
    constexpr int kPasses = 3;
    // A radius of 10 gives boxes of radius 3, which reach 9 pixels after three passes. Below 1.5
    // the boxes have radius 0 and change nothing.
    const int boxRadius = qRound(radius / kPasses);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int y = 0; y < alpha.height(); ++y)
            blurLine(alpha.scanLine(y), alpha.width(), 1, boxRadius);
        for (int x = 0; x < alpha.width(); ++x)
            blurLine(alpha.bits() + x, alpha.height(), alpha.bytesPerLine(), boxRadius);
    }
}

} // namespace

void CustomShadowEffect::setDistance(double distance) {
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(double radius) {
    m_blurRadius = radius;
    updateBoundingRect();
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF& rect) const {
    const double reach = m_blurRadius + m_distance;
    // The union keeps the widget's own area when a negative reach would shrink it.
    return rect.united(rect.adjusted(-reach, -reach, reach, reach));
}

void CustomShadowEffect::draw(QPainter* painter) {
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    painter->drawImage(offset, shadowOf(source));
    painter->drawPixmap(offset, source);
}

QImage CustomShadowEffect::shadowOf(const QPixmap& source) const {
    QImage silhouette(source.size() / source.devicePixelRatio(), QImage::Format_Alpha8);
    silhouette.fill(0);
    const QRectF stretched = QRectF(silhouette.rect()).adjusted(-m_distance, -m_distance, m_distance, m_distance);
    // The painter is a temporary, so painting has ended before `blur` writes to the pixels.
    QPainter(&silhouette).drawPixmap(stretched, source, source.rect());
    blur(silhouette, std::max(0.0, m_blurRadius));

    QImage shadow = silhouette.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&shadow);
    // `SourceIn` scales the colour by the silhouette's alpha: 80 stays 80 where that is opaque and
    // drops to about 40 at half cover.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(shadow.rect(), m_color);
    tint.end();
    return shadow;
}

void applyCustomShadow(QWidget* widget) {
    auto* effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    widget->setGraphicsEffect(effect);
}
