#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

class QAbstractItemView;

/// Draws a remembered account with a delete icon at its right end.
class LoginItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit LoginItemDelegate(QAbstractItemView* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void deleteItem(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QAbstractItemView* m_list;
    QIcon m_icon{":/image/dialog/close_higher_proportion.png"};
};
