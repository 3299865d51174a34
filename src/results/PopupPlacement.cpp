/*
 * Gives widgets the flags of a popup and places them next to an anchor, with all positions in
 * global coordinates. showPopupBelow gives the popup an event filter that acts for the anchor,
 * then moves it and shows it.
 */
#include "results/PopupPlacement.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kGap = 8;

QRect globalRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

/// Does for the anchor what Qt does only for a combo box's own list: the press that closes the popup is not handed on
/// to it, and it learns that the pointer has left it meanwhile.
class AnchorFilter : public QObject {
public:
    AnchorFilter(QWidget* popup, QWidget* anchor) : QObject(popup), m_popup(popup), m_anchor(anchor) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (!m_anchor)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint position = static_cast<QMouseEvent*>(event)->globalPos();
            // An open popup receives the presses outside it too. Over the anchor the attribute
            // stops Qt from replaying the press to it; any other press clears the attribute again.
            m_popup->setAttribute(Qt::WA_NoMouseReplay, globalRect(*m_anchor).contains(position));
        } else if (event->type() == QEvent::Hide && !globalRect(*m_anchor).contains(QCursor::pos())) {
            QCoreApplication::postEvent(m_anchor, new QEvent(QEvent::Leave));
        }
        return false;
    }

private:
    // The filter is the popup's child, so only the anchor can vanish first.
    QWidget* m_popup;
    QPointer<QWidget> m_anchor;
};

} // namespace

QPoint popupCorner(const QSize& popup, const QRect& anchor, const QRect& screen) {
    const int x = std::min(anchor.right(), screen.right()) - popup.width();
    const int below = anchor.bottom() + kGap;
    // With a screen bottom of 1079, an anchor from 1000 to 1029 and a popup 200 high, below is
    // 1037; 1237 is too far, so y becomes 1000 - 200 - 8 = 792.
    const int y = below + popup.height() > screen.bottom() ? anchor.top() - popup.height() - kGap : below;
    // The left and top limits are applied last, so a popup that is too large still shows its
    // top-left corner.
    return {std::max(x, screen.left()), std::max(y, screen.top())};
}

void placePopupBelow(QWidget* popup, const QWidget* anchor) {
    if (!anchor)
        return;
    const QRect area = globalRect(*anchor);
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    popup->move(popupCorner(popup->size(), area, (screen ? screen : anchor->screen())->availableGeometry()));
}

void makePopup(QWidget* widget) {
    widget->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    widget->setAttribute(Qt::WA_DeleteOnClose);
    widget->setAttribute(Qt::WA_TranslucentBackground);
}

void showPopupBelow(QWidget* popup, QWidget* anchor) {
    if (anchor)
        popup->installEventFilter(new AnchorFilter(popup, anchor));
    placePopupBelow(popup, anchor);
    popup->show();
}
