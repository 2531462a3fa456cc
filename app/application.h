#pragma once

#include <QApplication>

class HelpViewer;

// The application object: the name "Hourvane", the program's icon on every window, a 300 ms
// hint delay, F1 for help at the focused control's context, and the last line of defence for
// errors: an exception that escapes an event handler or a timer is shown in the error box and
// the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    void setHelpViewer(HelpViewer* help) { m_help = help; }
    bool notify(QObject* receiver, QEvent* event) override;

    static constexpr int HintDelayMs = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHelp(QObject* receiver);

    HelpViewer* m_help = nullptr;
};
