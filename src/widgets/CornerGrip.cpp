#include "widgets/CornerGrip.h"

#include <QMouseEvent>
#include <QPainter>

CornerGrip::CornerGrip(QWidget* parent, QWidget* target) : QWidget(parent), m_target(target ? target : parent) {
    setFixedSize(20, 20);
    setCursor(Qt::SizeFDiagCursor);
}

void CornerGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressing = true;
    m_pressPoint = event->globalPos();
    m_startSize = m_target->size();
    emit resizeStarted();
}

void CornerGrip::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressing)
        return;
    const QPoint moved = event->globalPos() - m_pressPoint;
    const QSize wanted = m_startSize + QSize(moved.x(), moved.y());
    m_target->resize(wanted.boundedTo(m_target->maximumSize()).expandedTo(m_target->minimumSize()));
}

void CornerGrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressing = false;
}

void CornerGrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    m_picture.paint(&painter, rect());
}
