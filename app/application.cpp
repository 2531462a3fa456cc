#include "app/application.h"

#include "core/hverror.h"
#include "core/services.h"
#include "forms/errorbox.h"
#include "forms/forms.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QWidget>
#include <optional>

namespace {

// Tooltips show after the pointer has rested 300 ms (Qt's default is 700).
class HintDelayStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return Application::HintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The program's icon in every window's title bar and task bar entry: the installed icon's
// PNGs, built into the executable so that a build tree shows it too.
QIcon programIcon()
{
    QIcon icon;
    for (int size : { 16, 24, 32, 48, 64, 128 })
        icon.addFile(QStringLiteral(":/icons/%1x%1/hourvane.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Quorvent"));
    setApplicationName(QStringLiteral("Hourvane"));
    // No display name: Qt would append it to every window title on X11, and each window's
    // title is its caption alone.
    setDesktopFileName(QStringLiteral("hourvane"));
    setWindowIcon(programIcon());
    setStyle(new HintDelayStyle);
    // Hidden in the tray is not closed: the program ends when the main window closes.
    setQuitOnLastWindowClosed(false);
    installEventFilter(this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        message = errorText(e);
    } catch (...) {
        message = QCoreApplication::translate("Errors", "Unknown error");
    }
    // A timer's event is still being delivered here, and Qt fires no timer again while its
    // event runs: a timer's error goes to a box that does not wait.
    std::optional<TimerErrorScope> timerScope;
    if (event->type() == QEvent::Timer)
        timerScope.emplace(QStringLiteral("timer"));
    showErrorBox(message);
    return false;
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1
        && watched->isWidgetType()) {
        showHelp(watched);
        return true;
    }
    return QApplication::eventFilter(watched, event);
}

void Application::showHelp(QObject* receiver)
{
    if (!m_help)
        return;
    const QWidget* widget = focusWidget();
    if (!widget)
        widget = static_cast<QWidget*>(receiver);
    int context = helpContextOf(widget);
    if (context == 0)
        context = helpContextOf(activeWindow());
    runGuarded([&] { m_help->showContext(context == 0 ? HelpContext::MainWindow : context); });
}
