#include "account/LoginItemDelegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace {

constexpr int kIconSize = 12;
constexpr int kIconInset = 30;
constexpr int kPressAreaCentredHeight = 9;

/// A square of the icon's size whose top is that of something `centredHeight` high in the middle of the row.
QRect squareIn(const QRect& row, int centredHeight) {
    return {row.left() + row.width() - kIconInset, row.top() + (row.height() - centredHeight) / 2, kIconSize,
            kIconSize};
}

} // namespace

LoginItemDelegate::LoginItemDelegate(QAbstractItemView* list) : QStyledItemDelegate(list), m_list(list) {}

void LoginItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem unfocused = option;
    unfocused.state.setFlag(QStyle::State_HasFocus, false);
    QStyledItemDelegate::paint(painter, unfocused, index);
    m_icon.paint(painter, squareIn(option.rect, kIconSize));
}

bool LoginItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    const bool onIcon = mouse && squareIn(option.rect, kPressAreaCentredHeight).contains(mouse->pos());
    m_list->viewport()->setCursor(onIcon && event->type() == QEvent::MouseMove ? Qt::PointingHandCursor
                                                                               : Qt::ArrowCursor);
    if (onIcon && event->type() == QEvent::MouseButtonPress) {
        emit deleteItem(index);
        return true; // The row is gone.
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
