#pragma once

#include <QMenu>

/// Takes the menu's own frame away, so that only what is painted of it shows.
void makeMenuTranslucent(QMenu& menu);

/// The menu of a row of the task table.
class RoundedMenu : public QMenu {
    Q_OBJECT

public:
    explicit RoundedMenu(QWidget* parent);

    /// Below the global rectangle and flush with its right edge, as far as that keeps it inside the parent's window.
    void popupBelow(const QRect& anchor);

protected:
    void paintEvent(QPaintEvent* event) override;
};
