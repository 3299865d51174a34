/*
 * Keeps one row for each pair of song and mode, sorted by order value, and stores the task's state
 * in item data roles from which the other methods read it back. m_titleItems maps a TaskKey to the
 * row's title item, whose row() stays right as rows are inserted and removed. A new row goes
 * through insertItem, storeStatus and fillRow in that order, and later updates find it through
 * findRow. Height follows the visible rows and the parent's room, while column widths and the
 * rounded mask follow the viewport.
 */
#include "mainwindow/MusicTableWidget.h"

#include "mainwindow/TableDelegates.h"
#include "tasks/ModelType.h"
#include "tasks/ModelTypeInfo.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLayout>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <numeric>

using namespace SONARO_SPACE;

namespace {

constexpr int kHeaderHeight = 45;
constexpr int kRowHeight = 72;
constexpr std::array kColumnRatios{412, 206, 309, 108, 105};
constexpr int kRatioSum = std::accumulate(kColumnRatios.begin(), kColumnRatios.end(), 0);
constexpr int kTextAlignment = Qt::AlignLeft | Qt::AlignVCenter;

struct ModeName {
    int modelType;
    const char* text;
};

// The context has to be this class's name, because modelTypeName translates the text with the
// class's own tr().
constexpr std::array kModeNames{
    ModeName{ModelType::RuvidRemover, QT_TRANSLATE_NOOP("MusicTableWidget", "Ruvid Remover")},
    ModeName{ModelType::StemSplitter, QT_TRANSLATE_NOOP("MusicTableWidget", "Stem Splitter")},
    ModeName{ModelType::DrumRemover, QT_TRANSLATE_NOOP("MusicTableWidget", "Drum Remover")},
    ModeName{ModelType::BassRemover, QT_TRANSLATE_NOOP("MusicTableWidget", "Bass Remover")},
    ModeName{ModelType::PianoRemover, QT_TRANSLATE_NOOP("MusicTableWidget", "Piano Remover")},
    ModeName{ModelType::GuitarRemover, QT_TRANSLATE_NOOP("MusicTableWidget", "Guitar Remover")},
    ModeName{ModelType::LeadBackSplitter, QT_TRANSLATE_NOOP("MusicTableWidget", "Lead/Back Ruvid Splitter")},
    ModeName{ModelType::NoiseRemover, QT_TRANSLATE_NOOP("MusicTableWidget", "Noise Remover")},
    ModeName{ModelType::EchoReverbRemover, QT_TRANSLATE_NOOP("MusicTableWidget", "Echo & Reverb Remover")},
};

QString itemTitle(const AudioDealInfo& info) {
    const QString fileName = QFileInfo(info.file_path).fileName().trimmed();
    return fileName.isEmpty() ? info.title : fileName;
}

/// 0 when it is not known.
int heightWithin(const QWidget* parent) {
    if (!parent)
        return 0;
    const QMargins margins = parent->layout() ? parent->layout()->contentsMargins() : QMargins();
    return parent->contentsRect().marginsRemoved(margins).height();
}

} // namespace

MusicTableWidget::MusicTableWidget(QWidget* parent) : QTableWidget(0, TaskColumnCount, parent) {
    setUpView();
    retranslateTable();
    // The view does not own its delegates, so the table is made their parent.
    for (const int column : {TitleColumn, DurationColumn, ModelColumn})
        setItemDelegateForColumn(column, new TableTextDelegate(kTextAlignment, this));
    setItemDelegateForColumn(StatusColumn, new TableIconDelegate(this));
    setItemDelegateForColumn(ActionColumn, new TableActionDelegate(this));
    initConnections();
}

QString MusicTableWidget::modelTypeName(int modelType) {
    // Matches one whole value, so an unknown mode or a combination of modes gives an empty name.
    const auto* name = std::ranges::find(kModeNames, modelType, &ModeName::modelType);
    return name == kModeNames.end() ? QString() : tr(name->text);
}

bool MusicTableWidget::addOrShowItem(const AudioDealInfo* info, int modelType, bool bshowTry) {
    if (!info || modelType == 0)
        return false;
    if (const int row = findRow(info->id, modelType); row >= 0) {
        // A search may have hidden the row.
        showRow(row);
        refreshItems(info, modelType);
        return false;
    }
    const int row = insertItem(orderValueForType(*info, modelType), {info->id, modelType});
    // Only the starting state: fillRow turns it into done when the output files exist, so it has
    // to come after.
    storeStatus(row, bshowTry ? TaskFailed : TaskProcessing);
    fillRow(row, *info);
    adjustTableHeight();
    return true;
}

void MusicTableWidget::refreshItems(const AudioDealInfo* info, int modelType) {
    if (!info)
        return;
    // 0 becomes a mask with every bit set; modes for which the song has no row are passed over.
    for (const int mode : modelTypesInMask(modelType == 0 ? ~0 : modelType)) {
        if (const int row = findRow(info->id, mode); row >= 0)
            fillRow(row, *info);
    }
}

void MusicTableWidget::setItemStatus(int id, int modelType, QueueTaskStatus status) {
    if (const int row = findRow(id, modelType); row >= 0)
        storeStatus(row, status);
    else
        qDebug() << __LINE__ << "updateItem: id not found =" << id;
}

void MusicTableWidget::setItemProgress(int id, int modelType, int progress) {
    if (const int row = findRow(id, modelType); row >= 0)
        storeStatus(row, TaskProcessing, std::clamp(progress, 0, 100));
}

void MusicTableWidget::removeItem(int row) {
    // The item is null for a row of -1, so nothing is emitted for a task that has gone.
    if (const QTableWidgetItem* title = item(row, TitleColumn))
        emit sDeleteMenuRequested(taskAt(row).audioId, taskAt(row).modelType, title->isSelected());
}

void MusicTableWidget::dropItem(TaskKey task) {
    const int row = rowOf(task);
    if (row < 0)
        return;
    // Erased first, since removeRow deletes the item the map points to.
    m_titleItems.erase(task);
    removeRow(row);
    adjustTableHeight();
}

void MusicTableWidget::clearItems() {
    m_titleItems.clear();
    setRowCount(0);
    adjustTableHeight();
}

int MusicTableWidget::filterItems(const QString& keyword) {
    const QString wanted = keyword.trimmed().toLower();
    // An empty keyword is contained in every title, so it shows all rows again.
    for (int row = 0; row < rowCount(); ++row)
        setRowHidden(row, !item(row, TitleColumn)->text().toLower().contains(wanted));
    adjustTableHeight();
    return rowCount() - verticalHeader()->hiddenSectionCount();
}

int MusicTableWidget::findRow(int id, int modelType) const {
    const auto found = m_titleItems.find({id, modelType});
    return found == m_titleItems.end() ? -1 : found->second->row();
}

int MusicTableWidget::findRowById(int id) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (taskAt(row).audioId == id)
            return row;
    }
    return -1;
}

int MusicTableWidget::itemModelType(int row) const {
    return cellData(row, ModelColumn, kModelTypeRole).toInt();
}

bool MusicTableWidget::isItemDone(int row) const {
    return statusAt(row) == TaskDone;
}

bool MusicTableWidget::allRowsHidden() const {
    return rowCount() > 0 && verticalHeader()->hiddenSectionCount() == rowCount();
}

void MusicTableWidget::refreshLayout() {
    adjustTableHeight();
    updateGeometry();
    viewport()->update();
}

void MusicTableWidget::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    updateColumnWidths();
    applyRoundedMask();
}

void MusicTableWidget::showEvent(QShowEvent* event) {
    // The parent's room may have changed while the table was hidden.
    adjustTableHeight();
    QTableWidget::showEvent(event);
}

void MusicTableWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTable();
    QTableWidget::changeEvent(event);
}

void MusicTableWidget::setUpView() {
    // Lets mouseMoveEvent run while no button is held.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setVerticalScrollMode(ScrollPerPixel);
    // Hidden bars do not stop the wheel, so rows beyond the fixed height can still be reached.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);

    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->hide();
    horizontalHeader()->setFixedHeight(kHeaderHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
}

void MusicTableWidget::retranslateTable() {
    // The blank label still gives the last column a header item, which the loop below
    // dereferences.
    setHorizontalHeaderLabels({tr("Title"), tr("Duration"), tr("Model"), tr("Status"), {}});
    for (int column = 0; column < TaskColumnCount; ++column)
        horizontalHeaderItem(column)->setTextAlignment(column < StatusColumn ? kTextAlignment : int{Qt::AlignCenter});
    for (int row = 0; row < rowCount(); ++row)
        item(row, ModelColumn)->setText(modelTypeName(itemModelType(row)));
}

/// Below the rows of the same order value. Searches from the end, where each row of a restored list belongs.
int MusicTableWidget::insertItem(qint64 order, TaskKey task) {
    // With rows of order 10, 20, 20 and 30, a new 20 starts at 4, passes the 30 and stops at 3,
    // below its equals.
    int row = rowCount();
    while (row > 0 && cellData(row - 1, TitleColumn, kOrderRole).toLongLong() > order)
        --row;
    insertRow(row);
    for (int column = 0; column < TaskColumnCount; ++column)
        setItem(row, column, new QTableWidgetItem);
    // The audio id and mode roles hold the key that taskAt reads back. The order role is left to
    // fillRow, which has to run before the next insert compares rows.
    item(row, TitleColumn)->setData(kAudioIdRole, task.audioId);
    item(row, ModelColumn)->setData(kModelTypeRole, task.modelType);
    item(row, ModelColumn)->setText(modelTypeName(task.modelType));
    m_titleItems[task] = item(row, TitleColumn);
    return row;
}

void MusicTableWidget::fillRow(int row, const AudioDealInfo& info) {
    QTableWidgetItem* title = item(row, TitleColumn);
    title->setText(itemTitle(info));
    title->setData(kCoverPathRole, info.cover);
    title->setData(kOrderRole, orderValueForType(info, itemModelType(row)));
    item(row, DurationColumn)->setText(info.duration);
    updateItemStatus(row, info);
}

void MusicTableWidget::updateItemStatus(int row, const AudioDealInfo& info) {
    // Existing files raise a row to done, even a failed one; missing files leave its status as it
    // was.
    storeStatus(row, hasAllOutputFiles(info, itemModelType(row)) ? TaskDone : statusAt(row));
}

void MusicTableWidget::storeStatus(int row, QueueTaskStatus status, int progress) {
    QTableWidgetItem* cell = item(row, StatusColumn);
    cell->setData(kStatusRole, int{status});
    // Done is 100 whatever the caller passed; another status stored without a progress goes back
    // to 0.
    cell->setData(kProgressRole, status == TaskDone ? 100 : progress);
}

QVariant MusicTableWidget::cellData(int row, int column, int role) const {
    // A missing cell gives an invalid QVariant, which reads as 0. taskAt(-1) is then {0, 0}, a key
    // no row has, as addOrShowItem refuses mode 0.
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->data(role) : QVariant();
}

QueueTaskStatus MusicTableWidget::statusAt(int row) const {
    return static_cast<QueueTaskStatus>(cellData(row, StatusColumn, kStatusRole).toInt());
}

TaskKey MusicTableWidget::taskAt(int row) const {
    return {cellData(row, TitleColumn, kAudioIdRole).toInt(), itemModelType(row)};
}

void MusicTableWidget::adjustTableHeight() {
    // length() leaves out hidden rows, and an empty table keeps the height of one. Three visible
    // rows want 45 + 216 = 261 pixels plus the frame; with 200 in the parent the table gets 200
    // and scrolls.
    const int wanted = kHeaderHeight + std::max(verticalHeader()->length(), kRowHeight) + 2 * frameWidth();
    const int room = heightWithin(parentWidget());
    setFixedHeight(room > 0 ? std::min(wanted, room) : wanted);
}

void MusicTableWidget::updateColumnWidths() {
    const int width = viewport()->width();
    int rest = width;
    for (int column = 0; column < ActionColumn; ++column) {
        // Integer division rounds down, so the last column takes what is left. At 1000 pixels with
        // a sum of 1140 the first four get 361, 180, 271 and 94, which leaves 94 where its own
        // share would be 92.
        setColumnWidth(column, width * kColumnRatios.at(column) / kRatioSum);
        rest -= columnWidth(column);
    }
    setColumnWidth(ActionColumn, rest);
}

void MusicTableWidget::applyRoundedMask() {
    // The mask has a fixed shape in viewport coordinates, so it is built again on each resize.
    const QPainterPath outline = bottomRoundedPath(viewport()->rect(), true, true, kTableCornerRadius);
    viewport()->setMask(outline.toFillPolygon(QTransform()).toPolygon());
}
