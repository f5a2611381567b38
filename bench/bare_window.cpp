// The floor for start-up figures: a Qt Widgets program that shows one plain
// window, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(508, 430);
    window.show();
    return QApplication::exec();
}
