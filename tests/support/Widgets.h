#pragma once

#include "support/Qt.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QUrl>

#include <stdexcept>
#include <string>

namespace test {

/// Throws when there is none.
template <class Widget = QWidget> Widget& child(const QObject& parent, const QString& name) {
    if (auto* found = parent.findChild<Widget*>(name))
        return *found;
    throw std::runtime_error("no widget named " + name.toStdString());
}

/// A left click on the named child, which must be visible.
void click(const QObject& parent, const QString& name);

/// Sends a mouse event at a global position, as the window system would.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint global, Qt::MouseButton button = Qt::LeftButton);

/// Null when no window of that class is visible.
template <class Window> Window* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

/// Throws when no window of that class is visible.
template <class Window> Window& shown() {
    if (auto* window = shownWindow<Window>())
        return *window;
    throw std::runtime_error(std::string("no window of the class ") + Window::staticMetaObject.className() +
                             " is shown");
}

/// The name of the timers of whenShown, which end with their test.
inline constexpr char kWhenShownPoll[] = "whenShownPoll";

/// Runs the action once, as soon as a window of that class is visible during this test: the way to answer a dialog
/// inside its exec().
template <class Window, class Action> void whenShown(Action action) {
    auto* poll = new QTimer(qApp);
    poll->setObjectName(kWhenShownPoll);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action]() mutable {
        if (auto* window = shownWindow<Window>()) {
            poll->stop();
            action(*window);
        }
    });
    poll->start(1);
}

/// Is `mainWindowInstance` for as long as it lives.
class MaskedWindow : public QMainWindow {
    Q_OBJECT

public:
    MaskedWindow();
    ~MaskedWindow() override;

    bool masked = false;

public slots:
    void onIsShowMainMask(bool show) { masked = show; }
};

/// Catches the pages and folders that would open on the desktop.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    QStringList urls;

private slots:
    void open(const QUrl& url) { urls << url.toString(QUrl::FullyEncoded); }
};

} // namespace test
