#pragma once

#include <QMainWindow>

/// The download of an optional update. It counts as an update in progress until its own buttons delete it; a close
/// request of the window system only hides it.
class UpgradeProgress10Dlg : public QMainWindow {
    Q_OBJECT

public:
    explicit UpgradeProgress10Dlg(QWidget* parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    /// Null while there is none.
    static UpgradeProgress10Dlg* current();

    /// Shows the window in front, also when it was hidden or minimised.
    void bringForward();

private:
    void onCloseClicked();
};
