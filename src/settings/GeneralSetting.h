#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class GeneralSetting;
}

/// Shows the folder into which results are exported. A newly picked one takes effect at once.
class GeneralSetting : public QFrame {
    Q_OBJECT

public:
    explicit GeneralSetting(QWidget* parent = nullptr);
    ~GeneralSetting() override;

    /// Makes the chosen folder the save location, unless it is already.
    void applyLocation();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onChangeLocationBtnClicked();
    void showLocation();

    std::unique_ptr<Ui::GeneralSetting> ui;
    QString m_appliedFolder; ///< Both in native form.
    QString m_chosenFolder;
};
