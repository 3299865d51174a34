#pragma once

#include <QMap>
#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;

namespace Ui {
class DownloadChangeWd;
}

/// The stem splitter's download popup: some of the stems, or their mix. Each choice is stored as it is made.
class DownloadChangeWd : public QWidget {
    Q_OBJECT

public:
    explicit DownloadChangeWd(QWidget* parent);
    ~DownloadChangeWd() override;

    /// Percent by a stem's key or name, in any letter case. The stems that are not listed keep what they show.
    void setVolumes(const QMap<QString, int>& volumes);

signals:
    /// The keys are in display order.
    void sDownloadStemsRequested(const QStringList& stemKeys);
    void sDownloadMixRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct StemWidgets {
        QCheckBox* checkBox;
        QLabel* nameLabel;
        QLabel* valueLabel;
    };

    void addStem(std::size_t index);
    void loadSettings();
    void saveSettings() const;
    QStringList checkedStemKeys() const;
    void retranslateDynamicTexts();
    /// Shows what follows from the chosen tab and stems.
    void updateTabState();
    void syncAllCheckBox();
    void onChoiceChanged();
    void onAllBoxClicked();
    void onDownloadButtonClicked();

    std::unique_ptr<Ui::DownloadChangeWd> ui;
    std::vector<StemWidgets> m_stems; ///< In the order of kSixStems.
};
