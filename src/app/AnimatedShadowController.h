#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>

class QGraphicsDropShadowEffect;
class QVariantAnimation;
class QWidget;

/// A coloured shadow that grows under the pointer, tightens on a press and fades when the pointer leaves.
///
/// The widget tunes it with the dynamic properties "shadowColor" and "shadow<State><Measure>", where the state is
/// Hover, Pressed or Leave and the measure is BlurRatio, OffsetXRatio, OffsetYRatio or Alpha.
class AnimatedShadowController : public QObject {
    Q_OBJECT

public:
    /// The controller is the widget's child. Null for a null widget.
    static AnimatedShadowController* install(QWidget* widget);
    static AnimatedShadowController* installWithColor(QWidget* widget, const QColor& color);

    void setShadowColor(const QColor& color);
    QColor shadowColor() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void updateShadow(const QVariant& progress);

private:
    struct Look;
    struct Shadow {
        double blur = 0;
        QPointF offset;
        int alpha = 0;
    };

    explicit AnimatedShadowController(QWidget* widget);

    void follow(const QEvent& event);
    void animateTo(const Look& look);
    void show(const Shadow& shadow);
    Shadow shownShadow() const;
    bool isUnderCursor() const;

    QPointer<QWidget> m_widget;
    QPointer<QGraphicsDropShadowEffect> m_effect; ///< The widget deletes it when it is given another.
    QVariantAnimation* m_animation;
    QColor m_baseColor;
    Shadow m_start;
    Shadow m_target;
};
