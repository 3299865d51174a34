#pragma once

#include <QStyledItemDelegate>

class QPainterPath;

namespace SONARO_SPACE {

constexpr int kTableCornerRadius = 14;

QPainterPath bottomRoundedPath(const QRect& rect, bool roundLeft, bool roundRight, qreal radius);

/// -1 when there is none.
int rowUnderCursor(const QAbstractItemView& view);

/// Paints a cell's background and looks after its pointer shape and tool tip. Its parent is the table.
class BaseTableDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    virtual void paintContent(QPainter& painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const = 0;

    // Points and cells are in the viewport's coordinates.
    virtual bool isClickable(QPoint point, const QRect& cell, const QModelIndex& index) const = 0;
    /// Empty for none.
    virtual QString toolTip(QPoint point, const QRect& cell, const QModelIndex& index) const;

    static bool isRowDone(const QModelIndex& index);

private:
    void paintBackground(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

} // namespace SONARO_SPACE
