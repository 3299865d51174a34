/*
 * Sends widgets synthetic mouse events and, while an object lives, takes over the main window
 * pointer or the desktop's URL handlers. The destructors clear these instead of restoring what was
 * there before, so two objects of one class must not overlap.
 */
#include "support/Widgets.h"

#include "widgets/MainWindowInstance.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QTest>

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr const char* kSchemes[] = {"http", "https", "file"};

} // namespace

void click(const QObject& parent, const QString& name) {
    QWidget& widget = child(parent, name);
    EXPECT_TRUE(widget.isVisible()) << name;
    const bool onlyItsStartIsLive = qobject_cast<QCheckBox*>(&widget);
    // The centre of a check box that is wider than its text would miss the part that reacts.
    const QPoint point = onlyItsStartIsLive ? QPoint(8, widget.height() / 2) : widget.rect().center();
    QTest::mouseClick(&widget, Qt::LeftButton, {}, point);
}

void sendMouse(QWidget& widget, QEvent::Type type, QPoint global, Qt::MouseButton button) {
    // The held buttons are those after the event: a release holds none, while a move holds the
    // button without being caused by it.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, widget.mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, {});
    QApplication::sendEvent(&widget, &event);
}

MaskedWindow::MaskedWindow() {
    mainWindowInstance = this;
    setGeometry(100, 100, 1000, 700);
    show();
}

MaskedWindow::~MaskedWindow() {
    mainWindowInstance = nullptr;
}

OpenedUrls::OpenedUrls() {
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

OpenedUrls::~OpenedUrls() {
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace test
