/*
 * Draws a dashed, rounded frame, and passes on clicks on its button and files dropped on it as
 * signals. Hovering and dragging both go through one flag, which picks the colours at the next
 * repaint. The widget reads no files itself: whoever receives the drop takes the URLs from the
 * event.
 */
#include "mainwindow/GuidSonaroWd.h"

#include "ui_GuidSonaroWd.h"

#include "app/AnimatedShadowController.h"
#include "app/Theme.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

namespace {

/// Whatever is proposed: after a move, the program that the files came from may delete them.
void acceptAsCopy(QDropEvent& event) {
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

} // namespace

GuidSonaroWd::GuidSonaroWd(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::GuidSonaroWd>()) {
    ui->setupUi(this);
    AnimatedShadowController::install(ui->addFiles);
    connect(ui->addFiles, &QPushButton::clicked, this, &GuidSonaroWd::sAddFiles);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
GuidSonaroWd::~GuidSonaroWd() = default;

void GuidSonaroWd::enterEvent(QEvent* /*event*/) {
    setLit(true);
}

void GuidSonaroWd::leaveEvent(QEvent* /*event*/) {
    setLit(false);
}

void GuidSonaroWd::paintEvent(QPaintEvent* /*event*/) {
    QColor border(Qt::white);
    QColor fill(0x16121D);
    if (m_lit) {
        // Frame and fill share the accent colour, the fill at an alpha of 16 out of 255.
        fill = border = accentColor();
        fill.setAlpha(0x10);
    }
    QPen pen(border, 1, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    // Dash lengths count in pen widths, so at a width of 1 they are 8 pixels on and 8 off.
    pen.setDashPattern({8, 8});
    pen.setDashOffset(1);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(fill);
    // Half a pixel inwards puts the line's centre in the middle of the outermost pixels, so its
    // full width stays inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
}

void GuidSonaroWd::dragEnterEvent(QDragEnterEvent* event) {
    // A drag has to be accepted on entry, or Qt offers the widget no drop.
    dragMoveEvent(event);
}

void GuidSonaroWd::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasUrls())
        return;
    acceptAsCopy(*event);
    setLit(true);
}

void GuidSonaroWd::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
    setLit(false);
}

void GuidSonaroWd::dropEvent(QDropEvent* event) {
    // A drop is not followed by a leave event for the drag, so the light is put out here.
    setLit(false);
    acceptAsCopy(*event);
    emit sFileDropped(event);
}

void GuidSonaroWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void GuidSonaroWd::setLit(bool lit) {
    m_lit = lit;
    update();
}
