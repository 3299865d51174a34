/*
 * Builds a frameless translucent window around a card with a drop shadow, and looks after its
 * dragging, centring, activation and the mask over the main window. The constructor links the mask
 * signal to the main window, if there is one by then. A subclass chooses the rest through the
 * protected methods; those that centre wait for a zero timer, because the layout is not settled
 * while a constructor still runs.
 */
#include "widgets/ugBaseDialog.h"

#include "widgets/MainWindowInstance.h"
#include "widgets/WindowDragger.h"
#include "widgets/WindowPlacement.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMainWindow>
#include <QTimer>

namespace {

constexpr int kShadowMargin = 20;

} // namespace

ugBaseDialog::ugBaseDialog(QWidget* parent) : QDialog(parent), m_dragger(new WindowDragger(this)) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (mainWindowInstance) {
        // The slot is looked up by name at run time, so renaming it would break this without a
        // compile error.
        connect(this, &ugBaseDialog::sShowMainMask, mainWindowInstance, [](bool show) {
            QMetaObject::invokeMethod(mainWindowInstance, "onIsShowMainMask", Q_ARG(bool, show));
        });
    }
}

ugBaseDialog::~ugBaseDialog() {
    // The signal still arrives, as connections last until the QObject part is destroyed.
    if (m_dimsMainWindow)
        emit sShowMainMask(false);
}

void ugBaseDialog::setShadow(QWidget* target, double opacity) {
    // A window cannot paint outside itself, so the shadow needs room within it. The default
    // opacity of 0.2 gives an alpha of 51.
    setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(kShadowMargin);
    shadow->setColor(QColor(0, 0, 0, static_cast<int>(opacity * 255)));
    shadow->setOffset(0, 4);
    target->setGraphicsEffect(shadow);
}

void ugBaseDialog::moveToCenter(bool onScreen) {
    centerOverWidget(onScreen ? nullptr : parentWidget(), this);
}

void ugBaseDialog::setCanMove(bool canMove) {
    m_dragger->setCanMove(canMove);
}

void ugBaseDialog::setNoUseMaskLayer(bool noUse) {
    m_bNoUseMaskLayer = noUse;
    emit myNoUseMaskLayerChanged();
}

void ugBaseDialog::dimMainWindow() {
    m_dimsMainWindow = true;
    emit sShowMainMask(true);
}

void ugBaseDialog::presentAsCard(QWidget* card) {
    setShadow(card);
    QTimer::singleShot(0, this, [this] {
        // The size must be final first, since centring reads it. With `this` as its context, the
        // timer is dropped if the dialog dies earlier.
        adjustSize();
        moveToCenter();
    });
}

void ugBaseDialog::centerWhenLaidOut() {
    QTimer::singleShot(0, this, [this] { moveToCenter(); });
}

void ugBaseDialog::floatAboveAll() {
    // Changing the flags hides a window that is already visible, so this belongs before the dialog
    // is shown.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
}

// At a fractional scale, repainting only a part of a translucent window leaves a transparent seam along that part.
bool ugBaseDialog::event(QEvent* event) {
    // The two ratios differ when the integer one has lost a fraction, such as 1 for 1.5.
    if (event->type() == QEvent::UpdateRequest && devicePixelRatioF() != devicePixelRatio())
        update();
    return QDialog::event(event);
}

// No window manager hands the keyboard to a window that bypasses it, or back afterwards.
void ugBaseDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (bypassesWindowManager())
        QTimer::singleShot(0, this, &QWidget::activateWindow);
}

void ugBaseDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (bypassesWindowManager() && parentWidget() && parentWidget()->isVisible())
        parentWidget()->activateWindow();
}

bool ugBaseDialog::bypassesWindowManager() const {
    return windowFlags().testFlag(Qt::BypassWindowManagerHint);
}
