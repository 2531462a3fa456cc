#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;
class QWindow;

// Places a top-level window by its frame, the part a user sees, where the place depends on
// the frame's outer size (a corner rule). Under a window manager the frame arrives only after
// the window is shown, and its extents are known only then: the placer puts the window where
// the frame it expects belongs, and moves it again when the frame that arrives differs. A
// window without a frame (no window manager) is placed by its client area, which is then its
// whole.
class FramePlacer : public QObject
{
public:
    // outerPlace gives the frame's top-left for a frame of the given outer size.
    FramePlacer(QWidget* window, std::function<QPoint(const QSize& outer)> outerPlace);

    // Places the window now by the frame it is expected to get: the frame of its last showing,
    // none the first time. Call it before show(); until the window is hidden, a frame that
    // differs from the one used (it arrived, or the window manager changed it) moves the
    // window again. A move or resize by the user leaves the frame as it is and is kept.
    void place();

    // The frame extents used for the last placement.
    QMargins marginsUsed() const { return m_used; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBy(const QMargins& frame);
    void follow();
    QMargins currentMargins() const;

    QWidget* m_window;
    std::function<QPoint(const QSize&)> m_outerPlace;
    QWindow* m_filtered = nullptr;
    QMargins m_used;
    QMargins m_lastKnown;
    bool m_following = false;
};
