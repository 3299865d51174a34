#pragma once

#include <QGraphicsEffect>

/// Draws a blurred, tinted and slightly larger silhouette of the widget under it. Lengths are in pixels.
class CustomShadowEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    using QGraphicsEffect::QGraphicsEffect;

    double distance() const { return m_distance; }
    void setDistance(double distance);

    double blurRadius() const { return m_blurRadius; }
    void setBlurRadius(double radius);

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QImage shadowOf(const QPixmap& source) const;

    double m_distance = 4;
    double m_blurRadius = 10;
    QColor m_color{0, 0, 0, 80};
};

/// Gives the widget a light grey shadow.
void applyCustomShadow(QWidget* widget);
