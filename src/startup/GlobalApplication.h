#pragma once

#include <QApplication>

class GlobalApplication : public QApplication {
public:
    GlobalApplication(int& argc, char** argv);

    /// Whether a folder "debug" lies beside the executable. F9, F10 and Ctrl+1 then change the UI language.
    static bool isDebugMode();

    bool notify(QObject* receiver, QEvent* event) override;
};
