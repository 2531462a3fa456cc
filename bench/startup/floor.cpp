// The floor of the start-up benchmark: a bare Qt program that shows one 132 x 78 window
// and a tray icon, and nothing else.
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(132, 78);
    QPixmap picture(16, 16);
    picture.fill(Qt::darkBlue);
    QSystemTrayIcon tray { QIcon(picture) };
    tray.show();
    window.show();
    return app.exec();
}
