/*
 * Draws the main window's icons and its user picture with QPainter instead of loading image files.
 * Each function passes its logical size and a drawing callback to a helper: icon() runs the
 * callback for five pixel ratios, in a normal and a paler disabled form, while selectUser() makes
 * one pixmap for the ratio its caller gives. Callbacks work in logical pixels and may run many
 * times, so they must depend on nothing but the painter.
 */
#include "forms/main_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// Draws in logical pixels on a pixmap of the given ratio.
QPixmap drawn(QSize size, qreal ratio, const std::function<void(QPainter&)>& draw)
{
    // The size in device pixels is rounded: 11 x 9 at 1.25 becomes 14 x 11. The ratio must be set
    // before the painter opens, as it scales the logical coordinates.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
    return pixmap;
}

// An icon with pictures for the common ratios, so the style picks a sharp one.
QIcon icon(QSize size, const std::function<void(QPainter&)>& draw, bool grayDisabled = true)
{
    QIcon result;
    for (qreal ratio : { 1.0, 1.25, 1.5, 2.0, 3.0 }) {
        QPixmap pixmap = drawn(size, ratio, draw);
        result.addPixmap(pixmap, QIcon::Normal);
        if (grayDisabled) {
            QPixmap gray = drawn(size, ratio, [&](QPainter& p) {
                // Set before the callback runs, so it fades everything drawn; a callback that set
                // its own opacity would undo it.
                p.setOpacity(0.35);
                draw(p);
            });
            result.addPixmap(gray, QIcon::Disabled);
        }
    }
    return result;
}

} // namespace

namespace MainPictures {

QIcon selectService()
{
    return icon(QSize(10, 9), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath path;
        path.moveTo(1, 2);
        path.lineTo(9, 2);
        path.lineTo(5, 7);
        path.closeSubpath();
        p.drawPath(path);
    });
}

QIcon minimize()
{
    return icon(QSize(11, 9), [](QPainter& p) {
        // Without antialiasing the bar keeps hard edges at fractional ratios too.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(2, 6, 7, 2), Qt::white);
    });
}

QIcon close()
{
    return icon(QSize(11, 9), [](QPainter& p) {
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(2.5, 1.5), QPointF(8.5, 7.5));
        p.drawLine(QPointF(8.5, 1.5), QPointF(2.5, 7.5));
    });
}

QPixmap selectUser(qreal ratio)
{
    return drawn(QSize(11, 14), ratio, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(QColor(255, 224, 160));
        p.drawEllipse(QRectF(3, 1, 5, 5));
        p.setBrush(QColor(0, 0, 160));
        QPainterPath body;
        body.moveTo(0.5, 13.5);
        // The curve peaks at y = (13.5 + 3 * 7.5 + 3 * 7.5 + 13.5) / 8 = 9, below the head, which
        // ends at 6.
        body.cubicTo(0.5, 7.5, 10.5, 7.5, 10.5, 13.5);
        body.closeSubpath();
        p.drawPath(body);
    });
}

QIcon statistic()
{
    return icon(QSize(14, 14), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::black);
        p.drawLine(1, 13, 13, 13);
        // The three bars share the base line: 7 + 6, 3 + 10 and 9 + 4 all give 13.
        p.fillRect(QRect(2, 7, 3, 6), QColor(0, 0, 192));
        p.fillRect(QRect(6, 3, 3, 10), QColor(192, 0, 0));
        p.fillRect(QRect(10, 9, 3, 4), QColor(0, 128, 0));
    });
}

QIcon start()
{
    return icon(QSize(12, 12), [](QPainter& p) {
        p.setPen(QPen(QColor(0, 96, 0), 1));
        p.setBrush(QColor(0, 176, 0));
        QPainterPath path;
        path.moveTo(2.5, 1.5);
        path.lineTo(10.5, 6);
        path.lineTo(2.5, 10.5);
        path.closeSubpath();
        p.drawPath(path);
    });
}

QIcon stop()
{
    return icon(QSize(12, 12), [](QPainter& p) {
        p.setPen(QPen(QColor(128, 0, 0), 1));
        p.setBrush(QColor(208, 0, 0));
        // The half coordinates centre the one-pixel outline on whole pixels: the edge at 2.5
        // covers 2 to 3.
        p.drawRect(QRectF(2.5, 2.5, 7, 7));
    });
}

QIcon options()
{
    return icon(QSize(14, 14), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int row = 0; row < 3; ++row) {
            // The rows start at 1, 5 and 9. An outlined 3 x 3 rectangle covers four pixels, so the
            // last box ends in row 12 of 14.
            const int y = 1 + row * 4;
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            p.drawRect(1, y, 3, 3);
            p.fillRect(QRect(6, y + 1, 7, 2), QColor(64, 64, 64));
        }
        // Switched on again for the slanted strokes of the tick, which marks the first box alone.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0, 128, 0), 1.4));
        p.drawLine(QPointF(1.5, 2.5), QPointF(2.5, 4));
        p.drawLine(QPointF(2.5, 4), QPointF(5, 0.5));
    });
}

} // namespace MainPictures
