#pragma once

#include <QMainWindow>

class QSharedMemory;

/// A main window without content: it comes forward at a second start, and closing it ends the program.
class BareWindow : public QMainWindow {
public:
    BareWindow();

    QSharedMemory* sharedMemory = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void on500Timeout();
};
