#include "forms/errorbox.h"

#include "core/hverror.h"
#include "forms/modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

namespace {
std::function<void(const QString&)>& handlerSlot()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

// The source of the innermost active TimerErrorScope; empty outside every timer handler.
QString& timerSource()
{
    static QString source;
    return source;
}
bool& inTimerHandler()
{
    static bool active = false;
    return active;
}

// The open waitless boxes by source; a closed box deletes itself and leaves a null pointer.
QHash<QString, QPointer<QMessageBox>>& timerBoxes()
{
    static QHash<QString, QPointer<QMessageBox>> boxes;
    return boxes;
}

// The error box opens in the middle of the screen's work area, whatever window it is modal
// to: Qt would centre a box with an owner over the owner, the small main window in its
// corner or hidden in the tray.
class ErrorBox : public QMessageBox
{
public:
    explicit ErrorBox(const QString& text)
        : QMessageBox(QMessageBox::Critical, QStringLiteral("Hourvane"), text, QMessageBox::Ok)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // sizes the box
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!event->spontaneous() && screen) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
};

QMessageBox* makeBox(const QString& text)
{
    auto* box = new ErrorBox(text);
    box->setObjectName(QStringLiteral("errorBox"));
    // Messages carry paths and user names: never read as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}
}

void setErrorBoxHandler(std::function<void(const QString&)> handler)
{
    handlerSlot() = std::move(handler);
}

void showErrorBox(const QString& message)
{
    if (inTimerHandler()) {
        showTimerErrorBox(timerSource(), message);
        return;
    }
    const QString text = withFullStop(message);
    if (handlerSlot()) {
        handlerSlot()(text);
        return;
    }
    std::unique_ptr<QMessageBox> box(makeBox(text));
    execModal(box.get());
}

void showTimerErrorBox(const QString& source, const QString& message)
{
    const QString text = withFullStop(message);
    QPointer<QMessageBox>& slot = timerBoxes()[source];
    if (slot && slot->isVisible()) {
        // One box per source: a repeated failure only brings its box up to date.
        if (slot->text() != text)
            slot->setText(text);
        return;
    }
    // No owner: a window-modal dialog blocks its owner, and this box must stay answerable
    // whatever dialog is open. Not modal itself, so show() returns at once.
    QMessageBox* box = makeBox(text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    slot = box;
    box->show();
}

QMessageBox* timerErrorBox(const QString& source) { return timerBoxes().value(source); }

TimerErrorScope::TimerErrorScope(const QString& source)
    : m_outer(timerSource())
    , m_hadOuter(inTimerHandler())
{
    timerSource() = source;
    inTimerHandler() = true;
}

TimerErrorScope::~TimerErrorScope()
{
    timerSource() = m_outer;
    inTimerHandler() = m_hadOuter;
}

bool runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        showErrorBox(errorText(e));
    } catch (...) {
        showErrorBox(QCoreApplication::translate("ErrorBox", "Unknown error"));
    }
    return false;
}

bool runGuardedTimer(const QString& source, const std::function<void()>& handler)
{
    TimerErrorScope scope(source);
    return runGuarded(handler);
}
