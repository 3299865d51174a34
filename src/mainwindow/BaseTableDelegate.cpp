/*
 * Draws the common part of the table's cells and leaves their content to subclasses. paint() lays
 * down the background and then calls paintContent(), while mouse moves and help events ask the
 * subclass whether a point is clickable and which tip belongs to it. The hover colour depends on
 * the pointer's position at paint time, so mouse moves request a repaint.
 */
#include "mainwindow/BaseTableDelegate.h"

#include "mainwindow/TaskCells.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QToolTip>

namespace SONARO_SPACE {
namespace {

constexpr QColor kBaseColor{0x25, 0x25, 0x2A};
constexpr QColor kHoverColor{0x31, 0x31, 0x38};
// Half transparent, at alpha 0x80. It also colours the line between rows.
constexpr QColor kSelectedColor{0x3A, 0x3A, 0x3C, 0x80};

/// The table is no higher than its rows, so the last one in view is the one that reaches the bottom.
bool isLastVisibleRow(const QTableView& view, const QRect& cell) {
    // Both bottoms are the last pixel inside: a cell at 260 that is 40 high ends at 299, as does a
    // viewport 300 high. A row cut off by the lower edge counts too.
    return cell.bottom() >= view.viewport()->rect().bottom();
}

} // namespace

QPainterPath bottomRoundedPath(const QRect& rect, bool roundLeft, bool roundRight, qreal radius) {
    // In QRectF, bottom() and right() are the true edges; in QRect they lie one pixel further in.
    const QRectF area(rect);
    const qreal left = roundLeft ? radius : 0;
    const qreal right = roundRight ? radius : 0;
    QPainterPath path(area.topLeft());
    path.lineTo(area.topRight());
    path.lineTo(area.right(), area.bottom() - right);
    // The corner is the control point of the curve. With a radius of 0 the curve shrinks to that
    // point and the corner stays square.
    path.quadTo(area.bottomRight(), {area.right() - right, area.bottom()});
    path.lineTo(area.left() + left, area.bottom());
    path.quadTo(area.bottomLeft(), {area.left(), area.bottom() - left});
    path.closeSubpath();
    return path;
}

// Over an empty part of the viewport indexAt() gives an invalid index, whose row is -1 as well.
int rowUnderCursor(const QAbstractItemView& view) {
    const QWidget* viewport = view.viewport();
    return viewport->underMouse() ? view.indexAt(viewport->mapFromGlobal(QCursor::pos())).row() : -1;
}

void BaseTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The painter is shared with the other cells, so the hints and the font set here must not leak
    // out.
    painter->save();
    paintBackground(*painter, option, index);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter->setFont(option.font);
    paintContent(*painter, option, index);
    painter->restore();
}

bool BaseTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    // Null when the parent is not a QTableView; the pointer shape is then left alone.
    auto* view = qobject_cast<QTableView*>(parent());
    if (view && event->type() == QEvent::MouseMove) {
        if (isClickable(static_cast<QMouseEvent*>(event)->pos(), option.rect, index))
            view->setCursor(Qt::PointingHandCursor);
        else
            view->unsetCursor();
        // Repaints the cell under the pointer, as its look may depend on where the pointer is.
        view->update(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool BaseTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    if (!event || !view)
        return false;
    const QString text = toolTip(event->pos(), option.rect, index);
    // Without a text of its own the cell falls back on the standard tip, taken from the model.
    if (text.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Given the cell's rectangle, Qt hides the tip once the pointer leaves it.
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
}

QString BaseTableDelegate::toolTip(QPoint /*point*/, const QRect& /*cell*/, const QModelIndex& /*index*/) const {
    return {};
}

// Looks up the status column of the same row, so an index from any column gives the same answer.
bool BaseTableDelegate::isRowDone(const QModelIndex& index) {
    return index.siblingAtColumn(StatusColumn).data(kStatusRole).toInt() == TaskDone;
}

void BaseTableDelegate::paintBackground(QPainter& painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const auto* view = qobject_cast<QTableView*>(parent());
    QColor color = kBaseColor;
    // Selection outranks hovering, and only rows that are done light up under the pointer.
    if (option.state.testFlag(QStyle::State_Selected))
        color = kSelectedColor;
    else if (view && isRowDone(index) && rowUnderCursor(*view) == index.row())
        color = kHoverColor;

    const QRect& cell = option.rect;
    if (view && isLastVisibleRow(*view, cell)) {
        const bool isLastColumn = index.column() == index.model()->columnCount() - 1;
        painter.setRenderHint(QPainter::Antialiasing);
        // Only the outer corners are rounded: the first column gets the left one, the last column
        // the right one, and a sole column both.
        painter.fillPath(bottomRoundedPath(cell, index.column() == 0, isLastColumn, kTableCornerRadius), color);
    } else {
        painter.fillRect(cell, color);
        // QRect's bottom() is inside the cell, so this one-pixel line stays within it. The row at
        // the lower edge gets none.
        painter.fillRect(cell.left(), cell.bottom(), cell.width(), 1, kSelectedColor);
    }
}

} // namespace SONARO_SPACE
