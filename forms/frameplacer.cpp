/*
 * Keeps a window where a rule wants its outer frame. place() creates the native window, watches it
 * through the event filter and positions it with the best margins at hand; later window events
 * reach follow(), which places it again if the margins changed. Hiding ends this until the next
 * place().
 */
#include "forms/frameplacer.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

FramePlacer::FramePlacer(QWidget* window, std::function<QPoint(const QSize& outer)> outerPlace)
    : QObject(window)
    , m_window(window)
    , m_outerPlace(std::move(outerPlace))
{
}

QMargins FramePlacer::currentMargins() const
{
    const QWindow* handle = m_window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void FramePlacer::place()
{
    // A native window now, so that the placement below is of the client area and the window
    // manager keeps the client where it is put (static gravity) and builds the frame around.
    m_window->winId();
    QWindow* handle = m_window->windowHandle();
    if (handle && handle != m_filtered) {
        if (m_filtered)
            m_filtered->removeEventFilter(this);
        handle->installEventFilter(this);
        m_filtered = handle;
    }
    const QMargins known = currentMargins();
    placeBy(known.isNull() ? m_lastKnown : known);
    m_following = true;
}

void FramePlacer::placeBy(const QMargins& frame)
{
    // Recorded before the move, so that the move event it causes finds equal margins in follow()
    // and does not place again.
    m_used = frame;
    const QSize client = m_window->size();
    const QSize outer(client.width() + frame.left() + frame.right(),
        client.height() + frame.top() + frame.bottom());
    // The rule speaks of the frame, setGeometry() of the client area: for a corner at (100, 50)
    // and margins of 4 left and 24 top, the client goes to (104, 74).
    const QPoint topLeft = m_outerPlace(outer) + QPoint(frame.left(), frame.top());
    m_window->setGeometry(QRect(topLeft, client));
}

void FramePlacer::follow()
{
    if (!m_following)
        return;
    const QMargins frame = currentMargins();
    if (frame != m_used)
        placeBy(frame);
    // Null margins must not replace the remembered ones, which the next place() falls back on.
    if (!frame.isNull())
        m_lastKnown = frame;
}

bool FramePlacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_filtered) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            follow();
            break;
        case QEvent::Hide:
            m_following = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
