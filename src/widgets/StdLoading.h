#pragma once

#include <QTimer>
#include <QWidget>

/// A spinner: a ring of dots, or fading spokes. Each repaint is one step, so it costs nothing while it is hidden.
class StdLoading : public QWidget {
    Q_OBJECT

public:
    explicit StdLoading(QWidget* parent = nullptr);

    void start();
    void stop();

    void setColor(const QColor& color) { m_color = color; }
    void setSpokeStyle(bool spokes) { m_spokeStyle = spokes; }

    /// The diameters take effect at the next resize.
    void setMaxDotDiameter(float pixels) { m_largestDiameter = pixels; }
    void setMinDotDiameter(float pixels) { m_smallestDiameter = pixels; }

public slots:
    void refresh() { repaint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Dot {
        QPointF center;
        float radius = 0;
    };

    void paintDots(QPainter& painter) const;
    void paintSpokes(QPainter& painter) const;

    QColor m_color;
    float m_smallestDiameter = 3;
    float m_largestDiameter = 8;
    bool m_spokeStyle = false;
    bool m_started = false;
    int m_step = 0;
    QVector<Dot> m_ring; ///< Clockwise from three o'clock, the largest first.
    QTimer m_timer;
};
