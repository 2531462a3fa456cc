// Another program's full-screen window, as a presentation or a film shows one: it asks the
// window manager for the full-screen state at start; Escape leaves it (the window stays and
// keeps the focus), and "q" closes the program.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class FilmWindow : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            showNormal();
        else if (event->key() == Qt::Key_Q)
            close();
        else
            QWidget::keyPressEvent(event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FilmWindow window;
    window.setWindowTitle(QStringLiteral("Film"));
    window.resize(320, 240);
    window.showFullScreen();
    return app.exec();
}
