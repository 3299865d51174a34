#include "app/AnimatedShadowController.h"

#include "app/Theme.h"
#include "app/WidgetProperties.h"

#include <QCursor>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cmath>

/// A state's defaults. The ratios are of the widget's size.
struct AnimatedShadowController::Look {
    const char* propertyPrefix;
    double blurRatio;
    double offsetYRatio;
    int alpha;
};

AnimatedShadowController* AnimatedShadowController::install(QWidget* widget) {
    return widget ? new AnimatedShadowController(widget) : nullptr;
}

AnimatedShadowController* AnimatedShadowController::installWithColor(QWidget* widget, const QColor& color) {
    AnimatedShadowController* controller = install(widget);
    if (controller)
        controller->setShadowColor(color);
    return controller;
}

AnimatedShadowController::AnimatedShadowController(QWidget* widget)
    : QObject(widget),
      m_widget(widget),
      m_effect(new QGraphicsDropShadowEffect(widget)),
      m_animation(new QVariantAnimation(this)),
      m_baseColor(accentColor()) {
    show({.blur = 4});
    widget->setGraphicsEffect(m_effect);
    widget->setAttribute(Qt::WA_Hover);
    widget->installEventFilter(this);

    m_animation->setDuration(180);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, &AnimatedShadowController::updateShadow);
}

void AnimatedShadowController::setShadowColor(const QColor& color) {
    if (!color.isValid())
        return;
    m_baseColor = color;
    show(shownShadow());
}

QColor AnimatedShadowController::shadowColor() const {
    const QColor own = m_widget ? m_widget->property("shadowColor").value<QColor>() : QColor();
    return own.isValid() ? own : m_baseColor;
}

bool AnimatedShadowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget || !m_effect)
        return false;
    if (m_widget->isEnabled()) {
        follow(*event);
    } else {
        m_animation->stop();
        show({.blur = 1});
    }
    return false;
}

void AnimatedShadowController::follow(const QEvent& event) {
    static constexpr Look kHover{"shadowHover", 0.58, 0.1, 92};
    static constexpr Look kPressed{"shadowPressed", 0.42, 0.06, 112};
    static constexpr Look kLeave{"shadowLeave", 0.1, 0, 0};

    switch (event.type()) {
    case QEvent::MouseButtonPress:
        return animateTo(kPressed);
    case QEvent::MouseButtonRelease:
        return animateTo(isUnderCursor() ? kHover : kLeave);
    case QEvent::Enter:
    case QEvent::HoverEnter:
        return animateTo(kHover);
    case QEvent::Leave:
    case QEvent::HoverLeave:
        return animateTo(kLeave);
    case QEvent::Resize:
        if (shownShadow().alpha > 0 && isUnderCursor())
            animateTo(kHover);
        return;
    case QEvent::DynamicPropertyChange:
        return show(shownShadow());
    default:
        return;
    }
}

void AnimatedShadowController::animateTo(const Look& look) {
    const QByteArray prefix = look.propertyPrefix;
    const double size = std::min<double>(m_widget->height(), 0.35 * m_widget->width() + 0.65 * m_widget->height());
    const auto pixels = [&](const char* measure, double defaultRatio, double least, double most) {
        return std::clamp(size * realPropertyOr(m_widget, prefix + measure, defaultRatio), least, most);
    };

    m_animation->stop();
    m_start = shownShadow();
    m_target = {pixels("BlurRatio", look.blurRatio, 6, 34),
                {pixels("OffsetXRatio", 0, -4, 4), pixels("OffsetYRatio", look.offsetYRatio, 0, 8)},
                intPropertyOr(m_widget, prefix + "Alpha", look.alpha)};
    m_animation->start();
}

void AnimatedShadowController::updateShadow(const QVariant& progress) {
    const double t = progress.toDouble();
    show({std::lerp(m_start.blur, m_target.blur, t), m_start.offset + (m_target.offset - m_start.offset) * t,
          static_cast<int>(m_start.alpha + (m_target.alpha - m_start.alpha) * t)});
}

void AnimatedShadowController::show(const Shadow& shadow) {
    if (!m_effect)
        return;
    QColor color = shadowColor();
    color.setAlpha(shadow.alpha);
    m_effect->setBlurRadius(shadow.blur);
    m_effect->setOffset(shadow.offset);
    m_effect->setColor(color);
}

AnimatedShadowController::Shadow AnimatedShadowController::shownShadow() const {
    return m_effect ? Shadow{m_effect->blurRadius(), m_effect->offset(), m_effect->color().alpha()} : Shadow{};
}

bool AnimatedShadowController::isUnderCursor() const {
    return m_widget->rect().contains(m_widget->mapFromGlobal(QCursor::pos()));
}
