#include "mainwindow/TableDelegates.h"

#include "app/Theme.h"
#include "app/TintPixmap.h"
#include "mainwindow/CoverThumbnail.h"
#include "mainwindow/TaskCells.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace SONARO_SPACE {
namespace {

constexpr auto kRetryIcon = ":/image/model/retry.png";
constexpr auto kDoneIcon = ":/image/model/downloadFinish.png";
constexpr QColor kDetailColor{0xFF, 0xFF, 0xFF, 0xB2};
constexpr QColor kStatusColor{0xE6, 0xD7, 0xFF};
constexpr int kSpokeDegrees = 30;

int statusOr(const QModelIndex& index, int fallback) {
    const QVariant status = index.data(kStatusRole);
    return status.isValid() ? status.toInt() : fallback;
}

QString progressText(const QModelIndex& index) {
    return QString::number(std::clamp(index.data(kProgressRole).toInt(), 0, 100));
}

bool isHovered(const QStyleOptionViewItem& option) {
    return option.state.testFlag(QStyle::State_MouseOver);
}

bool drawsStatus(const QAbstractItemView& view, const QObject* delegate, int status) {
    const QAbstractItemModel* model = view.model();
    for (int column = 0; model && column < model->columnCount(); ++column) {
        const QModelIndex top = model->index(0, column);
        if (view.itemDelegate(top) == delegate && !model->match(top, kStatusRole, status, 1, Qt::MatchExactly).empty())
            return true;
    }
    return false;
}

/// Repaints the delegate's view 20 times a second while one of its cells has the busy status. Otherwise only the
/// highlight of the row under the pointer can change unannounced.
QTimer* startAnimationTimer(QObject* delegate, int busyStatus) {
    auto* timer = new QTimer(delegate);
    if (auto* view = qobject_cast<QAbstractItemView*>(delegate->parent())) {
        QObject::connect(timer, &QTimer::timeout, view, [=, litRow = -1]() mutable {
            const int row = rowUnderCursor(*view);
            if (std::exchange(litRow, row) != row || (view->isVisible() && drawsStatus(*view, delegate, busyStatus)))
                view->viewport()->update();
        });
    }
    timer->start(50);
    return timer;
}

void drawCentredText(QPainter& painter, const QRect& area, const QString& text, int pixelSize = 12,
                     const QColor& color = kStatusColor, int weight = QFont::DemiBold) {
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(area, Qt::AlignCenter, text);
}

void drawSpinner(QPainter& painter, QPoint centre, int degrees) {
    constexpr int kSpokes = 360 / kSpokeDegrees;
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    for (int spoke = 1; spoke <= kSpokes; ++spoke) {
        painter.setPen(QPen(QColor(0x8B, 0x5C, 0xFF, 255 * spoke / kSpokes), 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(0, -5, 0, -10);
        painter.rotate(kSpokeDegrees);
    }
    painter.restore();
}

void drawUploadButton(QPainter& painter, QPoint centre, bool hovered) {
    const QRect button(centre - QPoint(36, 12), QSize(72, 24));
    QLinearGradient fill(button.topLeft(), button.topRight());
    fill.setColorAt(0, hovered ? 0xBF2A84 : 0xEF34A5);
    fill.setColorAt(1, hovered ? 0x3B28CC : 0x4A32FF);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(button, 12, 12);
    drawCentredText(painter, button, QObject::tr("Upload"), 12, Qt::white, QFont::Medium);
}

} // namespace

HoverIcon::HoverIcon(const QString& path, int side, const QColor& tint) : m_icon(path), m_side(side) {
    if (tint.isValid())
        m_icon = tintPixmap(m_icon.pixmap(side), tint);
}

void HoverIcon::paint(QPainter& painter, QPoint centre, bool lit) const {
    const QRect area(centre - QPoint(m_side / 2, m_side / 2), QSize(m_side, m_side));
    m_icon.paint(&painter, area, Qt::AlignCenter, lit ? QIcon::Normal : QIcon::Disabled);
}

TableTextDelegate::TableTextDelegate(int alignment, QObject* parent)
    : BaseTableDelegate(parent), m_alignment(alignment) {}

void TableTextDelegate::paintContent(QPainter& painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const QRect& cell = option.rect;
    const QString text = index.data().toString();
    if (index.column() != TitleColumn) {
        painter.setPen(kDetailColor);
        painter.drawText(cell.adjusted(m_alignment & Qt::AlignLeft ? 18 : 0, 0, 0, 0), m_alignment, text);
        return;
    }
    const QPixmap cover = coverThumbnail(index.data(kCoverPathRole).toString(), painter.device()->devicePixelRatioF());
    painter.drawPixmap(cell.left() + 24, cell.center().y() - kThumbnailSide / 2, cover);
    const QRect area = cell.adjusted(kThumbnailSide + 36, 0, -12, 0);
    painter.setPen(Qt::white);
    painter.drawText(area, m_alignment | Qt::TextSingleLine,
                     option.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
}

bool TableTextDelegate::isClickable(QPoint /*point*/, const QRect& /*cell*/, const QModelIndex& index) const {
    return isRowDone(index);
}

TableIconDelegate::TableIconDelegate(QObject* parent)
    : BaseTableDelegate(parent), m_retryIcon(kRetryIcon, 16, accentColor()), m_doneIcon(kDoneIcon, 16) {
    startAnimationTimer(this, TaskProcessing);
}

void TableIconDelegate::paintContent(QPainter& painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const int status = statusOr(index, TaskFailed);
    if (status == TaskProcessing)
        drawCentredText(painter, option.rect, progressText(index) + '%');
    else if (status == TaskQueued)
        drawCentredText(painter, option.rect, QObject::tr("Queued..."));
    else if (status == TaskFailed)
        m_retryIcon.paint(painter, option.rect.center(), isHovered(option));
    else if (status == TaskDone)
        m_doneIcon.paint(painter, option.rect.center(), true);
}

bool TableIconDelegate::isClickable(QPoint /*point*/, const QRect& /*cell*/, const QModelIndex& index) const {
    const int status = statusOr(index, TaskFailed);
    return status == TaskFailed || status == TaskDone;
}

QString TableIconDelegate::toolTip(QPoint /*point*/, const QRect& /*cell*/, const QModelIndex& index) const {
    const QStringList byStatus{QObject::tr("Processing"), {}, QObject::tr("Failed. Retry>"), QObject::tr("Done")};
    return byStatus.value(statusOr(index, TaskFailed));
}

TableActionDelegate::TableActionDelegate(QObject* parent)
    : BaseTableDelegate(parent), m_moreIcon(":/image/model/more.png", 20, accentColor()) {}

QRect TableActionDelegate::buttonArea(const QRect& cell) {
    return {cell.center() + QPoint(4, -12), QSize(24, 24)};
}

void TableActionDelegate::paintContent(QPainter& painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& /*index*/) const {
    if (!isHovered(option) && !option.state.testFlag(QStyle::State_Selected))
        return;
    const auto* view = qobject_cast<QAbstractItemView*>(parent());
    const bool lit = view && buttonArea(option.rect).contains(view->viewport()->mapFromGlobal(QCursor::pos()));
    m_moreIcon.paint(painter, option.rect.center() + QPoint(14, 0), lit);
}

bool TableActionDelegate::isClickable(QPoint point, const QRect& cell, const QModelIndex& /*index*/) const {
    return buttonArea(cell).contains(point);
}

QString TableActionDelegate::toolTip(QPoint point, const QRect& cell, const QModelIndex& /*index*/) const {
    return buttonArea(cell).contains(point) ? QObject::tr("More") : QString();
}

TableUploadDelegate::TableUploadDelegate(QObject* parent)
    : BaseTableDelegate(parent), m_retryIcon(kRetryIcon, 16), m_doneIcon(kDoneIcon, 16) {
    connect(startAnimationTimer(this, Uploading), &QTimer::timeout, this,
            [this] { m_spinnerDegrees = (m_spinnerDegrees + kSpokeDegrees) % 360; });
}

void TableUploadDelegate::paintContent(QPainter& painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    const QPoint centre = option.rect.center();
    const int status = statusOr(index, Failed);
    if (status == Uploading) {
        drawSpinner(painter, centre, m_spinnerDegrees);
        drawCentredText(painter, {centre - QPoint(10, 8), QSize(20, 16)}, progressText(index), 8);
    } else if (status == Failed) {
        m_retryIcon.paint(painter, centre, isHovered(option));
    } else if (status == Uploaded) {
        m_doneIcon.paint(painter, centre, true);
    } else if (status == Offered) {
        drawUploadButton(painter, centre, isHovered(option));
    }
}

bool TableUploadDelegate::isClickable(QPoint /*point*/, const QRect& /*cell*/, const QModelIndex& index) const {
    const int status = statusOr(index, Failed);
    return status == Failed || status == Offered;
}

QString TableUploadDelegate::toolTip(QPoint /*point*/, const QRect& /*cell*/, const QModelIndex& index) const {
    return QStringList{QObject::tr("Processing"), QObject::tr("Failed. Retry>")}.value(statusOr(index, Failed));
}

TableDeleteDelegate::TableDeleteDelegate(QObject* parent)
    : BaseTableDelegate(parent), m_deleteIcon(":/image/model/delete_row.png", 20) {}

void TableDeleteDelegate::paintContent(QPainter& painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& /*index*/) const {
    m_deleteIcon.paint(painter, option.rect.center(), isHovered(option));
}

bool TableDeleteDelegate::isClickable(QPoint /*point*/, const QRect& /*cell*/, const QModelIndex& /*index*/) const {
    return true;
}

QString TableDeleteDelegate::toolTip(QPoint /*point*/, const QRect& /*cell*/, const QModelIndex& /*index*/) const {
    return QObject::tr("Delete");
}

} // namespace SONARO_SPACE
