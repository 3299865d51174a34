#pragma once

#include "app/LanguageNotify.h"

#include <QDialog>

#include <memory>

namespace Ui {
class checkupdatedlg;
}

enum SHOW_STATE : quint8 { SHOW_PROGRESS = 1, SHOW_TIP = 2 };

/// The update checker's own small card: the progress of a check, or the tip that there is no update.
class CheckUpdateDlg : public QDialog, public LanguageNotify {
    Q_OBJECT

public:
    explicit CheckUpdateDlg(QWidget* parent = nullptr);
    ~CheckUpdateDlg() override;

    void retranslate() override;

public slots:
    void setShowState(SHOW_STATE state);
    /// A value outside 0 to 100 is ignored.
    void setProgress(int progress);
    void setShowTip(const QString& tip);

signals:
    void cancelCheckUpdate();

private:
    std::unique_ptr<Ui::checkupdatedlg> ui;
};
