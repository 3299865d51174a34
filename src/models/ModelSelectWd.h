#pragma once

#include "models/DownloadPrompts.h"
#include "widgets/ugBaseDialog.h"

#include <memory>

class DownloadProgressDialog;
class ModelInstaller;
class ModelItemWd;
class QLabel;
struct ModelCatalogueEntry;
struct ModelCatalogueGroup;

namespace curl_downloader {
class IDownloadManager;
}

namespace Ui {
class ModelSelectWd;
}

/// The "Select Model" dialog. It accepts only a mode whose package is installed, and offers to download one that is
/// not. Its owner keeps it between uses, because a download goes on while it is closed.
class ModelSelectWd : public ugBaseDialog {
    Q_OBJECT

public:
    ModelSelectWd(curl_downloader::IDownloadManager* manager, QWidget* parent);
    ~ModelSelectWd() override;

    /// A package is being looked up, downloaded or installed.
    bool isBusy() const { return m_currentItem != nullptr; }
    /// Reads from the disk again what is installed. Call it before each exec().
    void refresh();
    int selectedModelType() const;

public slots:
    void onModelDownloadRequested(ModelItemWd* item);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createOverlay();
    void connectSignals();
    void buildModelCatalogue();
    ModelItemWd* createModelCard(const ModelCatalogueGroup& group, const ModelCatalogueEntry& entry);
    void retranslateGroupTitles();
    void equalizeCardHeights();
    /// Longer translations make the cards taller: the dialog grows to show them all, as far as the screen allows.
    void growToShow(int hiddenHeight);

    void selectModelItem(ModelItemWd* item);
    void refreshItemStates(const QString& slugJustInstalled = {});
    void updateCardsEnabled();
    void updateStartButton();
    bool canStartWithSelection(QString* reason = nullptr) const;
    void onStartClicked();

    void beginItemDownload(ModelItemWd* item);
    void onDownloadProgress(int percent);
    void onDownloadInstalled(const QString& slug);
    void onDownloadFailed();
    /// The overlay, the main window's mask and the progress dialog come and go together.
    void setBusyOverlay(bool show);

    std::unique_ptr<Ui::ModelSelectWd> m_ui;
    ModelInstaller* m_installer;
    DownloadPrompts m_prompts{this};
    DownloadProgressDialog* m_progressDialog;
    QWidget* m_overlay = nullptr;
    QList<ModelItemWd*> m_cards;
    QList<QLabel*> m_groupLabels; ///< In the order of the catalogue.
    ModelItemWd* m_selectedItem = nullptr;
    ModelItemWd* m_currentItem = nullptr; ///< The card whose package is on its way.
};
