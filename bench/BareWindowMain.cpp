// The least that a Qt program with a window does: the baseline of the window benchmark.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel window("A bare window");
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
