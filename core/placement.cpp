/*
 * Finds the top-left corner for a window frame by scoring the work areas in one pass: the larger
 * overlap wins, and distance decides only among areas the frame does not touch. A frame wholly
 * inside some area ends the search at once.
 */
#include "core/placement.h"

#include <QtGlobal>
#include <limits>

namespace {

// The distance between two rectangles along one axis: 0 where their spans overlap.
int gap(int aFirst, int aLast, int bFirst, int bLast)
{
    // QRect's right and bottom are inclusive, so neighbours with spans 0-99 and 100-199 are 1
    // apart, not 0.
    if (aLast < bFirst)
        return bFirst - aLast;
    if (bLast < aFirst)
        return aFirst - bLast;
    return 0;
}

qint64 squaredDistance(const QRect& a, const QRect& b)
{
    // Widened before squaring: a gap of 50000 squared no longer fits an int.
    const qint64 dx = gap(a.left(), a.right(), b.left(), b.right());
    const qint64 dy = gap(a.top(), a.bottom(), b.top(), b.bottom());
    return dx * dx + dy * dy;
}

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

namespace hv {

QPoint placeInWorkArea(const QRect& frame, const QList<QRect>& workAreas)
{
    const QRect* nearest = nullptr;
    qint64 bestOverlap = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& area : workAreas) {
        if (area.isEmpty())
            continue;
        if (area.contains(frame))
            return frame.topLeft();
        const qint64 shared = overlap(frame, area);
        const qint64 distance = shared > 0 ? 0 : squaredDistance(frame, area);
        // An overlapping area has distance 0, so an equal overlap later in the list cannot
        // displace the earlier one.
        if (shared > bestOverlap || (shared == bestOverlap && distance < bestDistance)) {
            nearest = &area;
            bestOverlap = shared;
            bestDistance = distance;
        }
    }
    if (!nearest)
        return frame.topLeft();
    // Must come before the qBound calls, whose upper limit would otherwise fall below the lower
    // one. For an area 1920 wide at x 0, a frame 800 wide at x 1500 moves to 1120.
    if (frame.width() > nearest->width() || frame.height() > nearest->height()) {
        // Nothing better fits: the bottom-right corner of the first start.
        return QPoint(nearest->x() + nearest->width() - frame.width(),
            nearest->y() + nearest->height() - frame.height());
    }
    // The least move that brings the whole frame inside.
    return QPoint(qBound(nearest->x(), frame.x(), nearest->x() + nearest->width() - frame.width()),
        qBound(nearest->y(), frame.y(), nearest->y() + nearest->height() - frame.height()));
}

} // namespace hv
