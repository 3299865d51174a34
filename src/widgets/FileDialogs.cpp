#include "widgets/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

namespace {

constexpr QSize kDialogSize(900, 560);
constexpr int kPlacesWidth = 180;

/// The folder itself, or the nearest one above it that still exists: the dialog would otherwise take a missing
/// folder's name for the name of a file.
QString nearestExistingFolder(const QString& folder) {
    if (folder.isEmpty())
        return QDir::homePath();
    QFileInfo place(folder);
    while (!place.isDir() && !place.isRoot())
        place.setFile(place.absolutePath());
    return place.absoluteFilePath();
}

/// Fits the detail columns to their texts and leaves the rest of the width to the names.
void fitColumns(QFileDialog& dialog) {
    const QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? kDialogSize.boundedTo(screen->availableSize()) : kDialogSize;
    dialog.resize(size);
    if (auto* splitter = dialog.findChild<QSplitter*>("splitter"))
        splitter->setSizes({kPlacesWidth, size.width() - kPlacesWidth});
    if (auto* files = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

/// The dialog's answer, or nothing when it was cancelled.
QStringList run(QFileDialog& dialog) {
    fitColumns(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

QStringList chooseFiles(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
    QFileDialog dialog(parent, caption, nearestExistingFolder(folder), filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return run(dialog);
}

QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) {
    QFileDialog dialog(parent, caption, nearestExistingFolder(folder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const QStringList chosen = run(dialog);
    return chosen.isEmpty() ? QString() : chosen.first();
}
