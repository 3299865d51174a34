#pragma once

#include "mainwindow/BaseTableDelegate.h"

#include <QIcon>

namespace SONARO_SPACE {

/// An icon that is grey until it is lit.
class HoverIcon {
public:
    /// Without a tint it keeps its own colours.
    HoverIcon(const QString& path, int side, const QColor& tint = {});

    void paint(QPainter& painter, QPoint centre, bool lit) const;

private:
    QIcon m_icon;
    int m_side;
};

/// Title, with the song's cover, Duration and Model.
class TableTextDelegate : public BaseTableDelegate {
public:
    TableTextDelegate(int alignment, QObject* parent);

protected:
    void paintContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool isClickable(QPoint point, const QRect& cell, const QModelIndex& index) const override;

private:
    int m_alignment;
};

/// Status: the percentage, "Queued...", or the icon of a failed or a finished task.
class TableIconDelegate : public BaseTableDelegate {
public:
    explicit TableIconDelegate(QObject* parent);

protected:
    void paintContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool isClickable(QPoint point, const QRect& cell, const QModelIndex& index) const override;
    QString toolTip(QPoint point, const QRect& cell, const QModelIndex& index) const override;

private:
    HoverIcon m_retryIcon;
    HoverIcon m_doneIcon;
};

/// The "More" button of a hovered or selected row.
class TableActionDelegate : public BaseTableDelegate {
public:
    explicit TableActionDelegate(QObject* parent);

    static QRect buttonArea(const QRect& cell);

protected:
    void paintContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool isClickable(QPoint point, const QRect& cell, const QModelIndex& index) const override;
    QString toolTip(QPoint point, const QRect& cell, const QModelIndex& index) const override;

private:
    HoverIcon m_moreIcon;
};

/// The state of an upload: a spinner, Retry, done or an "Upload" button. The task table has no such column.
class TableUploadDelegate : public BaseTableDelegate {
public:
    enum Status : quint8 { Uploading, Failed, Uploaded, Offered };

    explicit TableUploadDelegate(QObject* parent);

protected:
    void paintContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool isClickable(QPoint point, const QRect& cell, const QModelIndex& index) const override;
    QString toolTip(QPoint point, const QRect& cell, const QModelIndex& index) const override;

private:
    HoverIcon m_retryIcon;
    HoverIcon m_doneIcon;
    int m_spinnerDegrees = 0;
};

/// A delete button. The task table has no such column.
class TableDeleteDelegate : public BaseTableDelegate {
public:
    explicit TableDeleteDelegate(QObject* parent);

protected:
    void paintContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool isClickable(QPoint point, const QRect& cell, const QModelIndex& index) const override;
    QString toolTip(QPoint point, const QRect& cell, const QModelIndex& index) const override;

private:
    HoverIcon m_deleteIcon;
};

} // namespace SONARO_SPACE
