#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class ModelItemWd;
}

enum class ModelItemState { NotDownloaded, Downloading, DownloadFailed, InstalledJustNow, Installed };

/// The card of one separation mode. It shows the state that its owner gives it and knows nothing of packages.
class ModelItemWd : public QWidget {
    Q_OBJECT

public:
    /// A wide card has its icon beside the texts, a compact one above them.
    ModelItemWd(QWidget* parent, bool wide);
    ~ModelItemWd() override;

    /// Texts are given untranslated, so that they can follow a change of language.
    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    void setIcon(const QIcon& icon, const QSize& size);

    void setModelType(int modelType) { m_modelType = modelType; }
    int modelType() const { return m_modelType; }

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    /// InstalledJustNow turns into Installed by itself after a moment.
    void setState(ModelItemState state);
    ModelItemState state() const { return m_state; }
    bool isInstalled() const;
    /// Also makes the state Downloading.
    void setProgress(int percent);

    void setActionVisible(bool visible);
    /// Affects only the buttons that would start a download.
    void setActionEnabled(bool enabled);

    /// The width is fixed; the height grows beyond it when the texts wrap.
    void setCardSize(const QSize& size);
    void setMinimumCardHeight(int height);
    int preferredHeight() const;
    bool isWide() const { return m_wide; }

signals:
    void clicked();
    void downloadRequested();
    void retryRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The widgets of the one page of the form that this card shows.
    struct Page {
        QWidget* centre;
        QLabel* icon;
        QLabel* title;
        QLabel* subtitle;
        QPushButton* action;
    };

    Page showPage();
    void onActionButtonClicked();
    void updateActionButton();
    void showAction(const char* objectName, int size, const QIcon& icon, bool enabled);
    void applySelectedProperty();
    void applyTexts();
    void fitHeight();

    std::unique_ptr<Ui::ModelItemWd> m_ui;
    bool m_wide;
    Page m_page{};
    ModelItemState m_state = ModelItemState::NotDownloaded;
    int m_progress = 0;
    bool m_selected = false;
    QTimer m_revertTimer;
    bool m_actionVisible = false;
    bool m_actionEnabled = true;
    QString m_title;
    QString m_subtitle;
    QSize m_cardSize;
    int m_minimumHeight = 0;
    int m_modelType = 0;
};
