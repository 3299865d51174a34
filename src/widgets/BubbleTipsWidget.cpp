#include "widgets/BubbleTipsWidget.h"

#include "app/TintPixmap.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kBodyInset = 10; ///< Leaves room for the arrow on every side.
constexpr int kArrowHalfBase = 4;
constexpr QSize kCloseButtonSize(16, 16);

} // namespace

BubbleTipsWidget::BubbleTipsWidget(bool withOkButton, QWidget* parent, bool vertical)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      m_layout(new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this)),
      m_label(new QLabel(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setTipMargins(8, 4, 8);
    m_layout->setContentsMargins(kBodyInset, kBodyInset, kBodyInset, kBodyInset);
    m_layout->setSpacing(vertical ? 0 : 6);
    m_layout->addWidget(m_label);
    if (withOkButton)
        m_okButton = addButton(&BubbleTipsWidget::sOkClick);
}

BubbleTipsWidget::BubbleTipsWidget(QWidget* parent, bool closable) : BubbleTipsWidget(false, parent, false) {
    if (!closable)
        return;
    m_closeButton = addButton(&BubbleTipsWidget::sTipResult);
    m_closeButton->setFixedSize(kCloseButtonSize);
    m_closeButton->setIcon(tintPixmap(QIcon(":/image/dialog/close.png").pixmap(kCloseButtonSize), QColor("#9C9C9C")));
    setTipMargins(8, 4, 8);
}

QPushButton* BubbleTipsWidget::addButton(void (BubbleTipsWidget::*signal)()) {
    auto* button = new QPushButton(this);
    button->setCursor(Qt::PointingHandCursor);
    m_layout->addWidget(button, 0, Qt::AlignCenter);
    connect(button, &QPushButton::clicked, this, &QWidget::hide);
    connect(button, &QPushButton::clicked, this, signal);
    return button;
}

void BubbleTipsWidget::setTargetWidget(QWidget* target) {
    m_target = target;
    target->installEventFilter(this);
}

void BubbleTipsWidget::setBackgroundColor(int r, int g, int b, int a) {
    m_fill = QColor(r, g, b, a);
    update();
}

void BubbleTipsWidget::setArrow(int direction, double position) {
    m_arrowSide = direction;
    m_arrowPosition = position;
}

BubbleTipsWidget* BubbleTipsWidget::setRadius(int radius) {
    m_radius = radius;
    return this;
}

void BubbleTipsWidget::setText(const QString& text, const QColor& color, bool wordWrap) {
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(text);
    m_label->setWordWrap(wordWrap);
    m_label->setStyleSheet(QString("color: %1;").arg(color.name()));
}

void BubbleTipsWidget::setRichText(const QString& html, const QString& styleSheet) {
    m_label->setTextFormat(Qt::RichText);
    m_label->setText(html);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(styleSheet);
}

void BubbleTipsWidget::setTextFont(const QFont& font) {
    m_label->setFont(font);
}

void BubbleTipsWidget::setTextAlignment(Qt::Alignment alignment) {
    m_label->setAlignment(alignment);
}

void BubbleTipsWidget::setTextWidth(int width) {
    m_label->setFixedWidth(width);
    m_label->setWordWrap(true);
}

void BubbleTipsWidget::setTipMargins(int horizontal, int vertical, int right) {
    setContentsMargins(horizontal, vertical, m_closeButton ? 4 : right, vertical);
}

void BubbleTipsWidget::setOkButton(const QString& text, const QString& styleSheet, const QSize& size) {
    if (!m_okButton)
        return;
    m_okButton->setText(text);
    m_okButton->setStyleSheet(styleSheet);
    m_okButton->setFixedSize(size);
}

void BubbleTipsWidget::showAtTarget() {
    if (!m_target)
        return;
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    move(cornerBeside(QRect(m_target->mapToGlobal({}), m_target->size())));
    show();
}

bool BubbleTipsWidget::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (!m_closeButton && event->type() == QEvent::Enter)
        showAtTarget();
    else if (!m_closeButton && event->type() == QEvent::Leave)
        hide();
    return false;
}

void BubbleTipsWidget::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
    if (QEvent leave(QEvent::Leave); m_target)
        QCoreApplication::sendEvent(m_target, &leave);
}

void BubbleTipsWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    painter.drawRoundedRect(rect().adjusted(kBodyInset, kBodyInset, -kBodyInset, -kBodyInset), m_radius, m_radius);
    painter.drawPolygon(arrowOutline());
}

QPoint BubbleTipsWidget::cornerBeside(const QRect& target) const {
    const int middleX = target.x() + target.width() / 2;
    const int x = static_cast<int>(middleX - width() * m_arrowPosition);
    const int y = target.y() + target.height() / 2 - height() / 2;
    switch (m_arrowSide) {
    case ArrowLeft:
        return {target.x() + target.width(), y};
    case ArrowTop:
        return {x, target.y() + target.height()};
    case ArrowRight:
        return {target.x() - width(), y};
    default:
        return {x, target.y() - height()};
    }
}

QPolygonF BubbleTipsWidget::arrowOutline() const {
    const auto triangle = [](QPointF base, QPointF halfBase, QPointF toTip) {
        return QPolygonF({base - halfBase, base + toTip, base + halfBase});
    };
    const double x = width() * m_arrowPosition;
    const double y = height() * m_arrowPosition;
    switch (m_arrowSide) {
    case ArrowLeft:
        return triangle(QPointF(kBodyInset, y), {0, kArrowHalfBase}, {-4, 0});
    case ArrowTop:
        return triangle(QPointF(x, kBodyInset), {kArrowHalfBase, 0}, {0, -4});
    case ArrowRight:
        return triangle(QPointF(width() - kBodyInset, y), {0, kArrowHalfBase}, {6, 0});
    case ArrowBottom:
        return triangle(QPointF(x, height() - kBodyInset), {kArrowHalfBase, 0}, {0, 6});
    default:
        return {};
    }
}
