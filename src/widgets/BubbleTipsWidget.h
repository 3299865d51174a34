#pragma once

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;

/// A tip in a rounded bubble whose arrow points at the widget that it explains. One that is not closable follows the
/// pointer onto and off its target. Closing deletes the bubble; hiding does not.
class BubbleTipsWidget : public QWidget {
    Q_OBJECT

public:
    /// The side of the bubble that carries the arrow.
    enum ArrowDirection { ArrowLeft = 1, ArrowTop, ArrowRight, ArrowBottom };

    BubbleTipsWidget(QWidget* parent, bool closable);
    BubbleTipsWidget(bool withOkButton, QWidget* parent, bool vertical);

    void setTargetWidget(QWidget* target);
    void setBackgroundColor(int r, int g, int b, int a);

    /// `position` is the arrow's place along its side, from 0 to 1.
    void setArrow(int direction, double position);
    BubbleTipsWidget* setRadius(int radius);

    void setText(const QString& text, const QColor& color, bool wordWrap);
    void setRichText(const QString& html, const QString& styleSheet);
    void setTextFont(const QFont& font);
    void setTextAlignment(Qt::Alignment alignment);
    void setTextWidth(int width);
    void setTipMargins(int horizontal, int vertical, int right);
    void setOkButton(const QString& text, const QString& styleSheet, const QSize& size);

    /// Does nothing without a target.
    void showAtTarget();

signals:
    void sTipResult();
    void sOkClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* addButton(void (BubbleTipsWidget::*signal)());
    QPoint cornerBeside(const QRect& target) const;
    QPolygonF arrowOutline() const;

    QColor m_fill{92, 92, 92};
    int m_arrowSide = ArrowBottom;
    double m_arrowPosition = 0.75;
    int m_radius = 4;
    QBoxLayout* m_layout;
    QLabel* m_label;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPointer<QWidget> m_target;
};
