#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace hv {

// Where a window whose frame is `frame` goes when it is shown, given the work areas of the
// screens. A frame that lies wholly inside one work area stays exactly where it is. Otherwise
// it moves into the work area nearest to it (the one it overlaps most, or else the closest),
// by the least distance; a frame larger than that area goes to the area's bottom-right corner,
// as at the first start. With no work area at all the frame stays where it is.
QPoint placeInWorkArea(const QRect& frame, const QList<QRect>& workAreas);

} // namespace hv
