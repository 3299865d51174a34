#pragma once

#include <QDialog>

/// A Cancel or Delete question on a card, in a transparent layer that covers the main window.
class DeleteMessageBox : public QDialog {
    Q_OBJECT

public:
    DeleteMessageBox(const QString& message, QWidget* parent);

    static bool execAsk(const QString& message, QWidget* parent);

signals:
    void sClicked(bool ok);

private:
    void answer(bool ok);
};
