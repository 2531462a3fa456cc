/*
 * Builds icons that hold a drawing function instead of pixels. Each picture function passes a
 * logical size and a lambda to icon(), and the engine behind the icon runs that lambda for every
 * paint or pixmap, after mapping the logical box onto the target rectangle. The lambda receives an
 * Ink, made from the application's palette or from a fixed background, and asks it for colours
 * that stay visible there. Since the lambdas run long after the function that made them has
 * returned, those that capture anything do so by value. PictureLabel paints such an icon straight
 * onto itself.
 */
#include "controls/pictures.h"

#include "controls/colours.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>

namespace {

using Pictures::Draw;
using Pictures::Ink;

// Below this ratio a picture's own colour no longer stands out from its background (WCAG's
// least contrast for graphics).
constexpr qreal OwnColourContrast = 3.0;

// Caches nothing: paint() does all the drawing and both pixmap calls end in it, so a new palette
// shows at the next paint. An invalid m_fixedBackground means that nothing is filled and the
// palette's colours are used.
class PictureEngine : public QIconEngine
{
public:
    PictureEngine(const QSize& size, Draw draw, const QColor& fixedBackground)
        : m_size(size)
        , m_draw(std::move(draw))
        , m_fixedBackground(fixedBackground)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The painter may belong to a widget. The save and restore around the drawing keep the
        // transform, opacity and hints from leaking out, and let the drawing functions change them
        // freely.
        painter->save();
        painter->translate(rect.topLeft());
        // Maps logical units to the target: a 32 x 32 picture in a 48 x 48 rectangle is scaled by
        // 1.5. The axes scale separately, so callers must pass a rectangle of the picture's
        // proportions, and neither side of m_size may be zero.
        painter->scale(
            qreal(rect.width()) / m_size.width(), qreal(rect.height()) / m_size.height());
        painter->setRenderHint(QPainter::Antialiasing, true);
        // Filled before the opacity is lowered, so a disabled picture fades against a
        // full-strength background.
        if (m_fixedBackground.isValid())
            painter->fillRect(QRectF(QPointF(0, 0), m_size), m_fixedBackground);
        // Disabled pictures fade, as the platform's buttons grey their glyphs.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        const Ink ink = m_fixedBackground.isValid() ? Ink::onFixed(m_fixedBackground)
                                                    : Ink(QGuiApplication::palette());
        m_draw(*painter, ink);
        painter->restore();
    }

    // A pixmap of exactly the size asked for (Qt derives the pixel ratio from it), the
    // picture centred in it without distortion.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap's content is undefined; without this, garbage would show around and through
        // the picture.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        // A 10 x 9 picture asked for at 20 x 20 becomes 20 x 18, with one empty row above and one
        // below.
        const QSize fitted = m_size.scaled(size, Qt::KeepAspectRatio);
        paint(&p, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fitted, pixmap.rect()),
            mode, state);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        // The scale is not needed: the picture is drawn afresh, so the size alone decides the
        // result.
        return pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Shrinks but never enlarges: a 14 x 14 picture stays 14 x 14 when 16 x 16 is offered and
        // becomes 7 x 7 when 7 x 7 is. The flat buttons centre their content by this size.
        if (m_size.width() <= size.width() && m_size.height() <= size.height())
            return m_size;
        return m_size.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return { m_size }; }
    QString key() const override { return QStringLiteral("HourvanePicture"); }
    // A member-wise copy is enough, as the copied function carries its own captures.
    QIconEngine* clone() const override { return new PictureEngine(*this); }

private:
    QSize m_size;
    Draw m_draw;
    QColor m_fixedBackground;
};

// The hourglass of the Options page list and the logo, in a 32 x 32 box.
void drawHourglass(QPainter& p, const Ink& ink)
{
    // Outlines go through own() to stand out from the background; the fills lie inside them and
    // keep their colour on any theme.
    p.setPen(QPen(ink.own(QColor(90, 60, 20)), 2));
    p.drawLine(QPointF(7, 4), QPointF(25, 4));
    p.drawLine(QPointF(7, 28), QPointF(25, 28));
    QPainterPath glass;
    // Runs down the right side, through a neck from x = 15 to 17, and back up the left side as its
    // mirror image about x = 16.
    glass.moveTo(9, 5);
    glass.lineTo(23, 5);
    glass.cubicTo(23, 12, 17, 14, 17, 16);
    glass.cubicTo(17, 18, 23, 20, 23, 27);
    glass.lineTo(9, 27);
    glass.cubicTo(9, 20, 15, 18, 15, 16);
    glass.cubicTo(15, 14, 9, 12, 9, 5);
    p.setPen(QPen(ink.own(QColor(40, 70, 140)), 1.2));
    p.setBrush(QColor(220, 235, 255));
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 60));
    QPolygonF top;
    top << QPointF(11.5, 9) << QPointF(20.5, 9) << QPointF(16, 14.5);
    p.drawPolygon(top);
    QPolygonF bottom;
    bottom << QPointF(10.5, 26) << QPointF(21.5, 26) << QPointF(16, 21);
    p.drawPolygon(bottom);
}

// The margin must exceed half the stroke width, because round caps reach beyond the end points: at
// margin 1.5 and width 1.6 they stop 0.7 from the edge.
QIcon redCross(int size, qreal margin, qreal width)
{
    return Pictures::icon(QSize(size, size), [=](QPainter& p, const Ink& ink) {
        p.setPen(QPen(ink.own(QColor(192, 0, 0)), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(margin, margin), QPointF(size - margin, size - margin));
        p.drawLine(QPointF(size - margin, margin), QPointF(margin, size - margin));
    });
}

} // namespace

namespace Pictures {

// Takes the Active group whatever the state of the window or widget, so a picture does not change
// when its window loses the focus; the disabled look comes from the engine's opacity alone.
Ink::Ink(const QPalette& palette)
    : Ink(palette.color(QPalette::Active, QPalette::WindowText),
        palette.color(QPalette::Active, QPalette::Base),
        palette.color(QPalette::Active, QPalette::Window))
{
}

Ink::Ink(const QColor& line, const QColor& paper, const QColor& background)
    : m_line(line)
    , m_paper(paper)
    , m_background(background)
{
}

Ink Ink::onFixed(const QColor& background) { return Ink(Qt::black, Qt::white, background); }

QColor Ink::own(const QColor& colour) const
{
    // Navy (0, 0, 128) has a lightness of about 0.25. On a white window it passes and is returned
    // as it is; on a black one it fails and comes back at about 0.75, a light blue. A lightness of
    // 0.5 maps onto itself, so the colours passed in need to be clearly dark or clearly light for
    // the mirroring to have an effect.
    if (Colours::contrastRatio(colour, m_background) >= OwnColourContrast)
        return colour;
    const QColor hsl = colour.toHsl();
    return QColor::fromHslF(
        hsl.hslHueF(), hsl.hslSaturationF(), 1.0 - hsl.lightnessF(), hsl.alphaF());
}

QIcon icon(const QSize& size, Draw draw, const QColor& fixedBackground)
{
    // The QIcon takes ownership of the engine and deletes it with its last copy.
    return QIcon(new PictureEngine(size, std::move(draw), fixedBackground));
}

// --- The main window -------------------------------------------------------------------------
// The header's glyphs are white: the header is navy whatever the palette.

QIcon selectService()
{
    return icon(QSize(10, 9), [](QPainter& p, const Ink&) {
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
    return icon(QSize(11, 9), [](QPainter& p, const Ink&) {
        // The engine turns antialiasing on before each drawing; off again, the bar keeps hard
        // edges. The engine's restore undoes this.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(2, 6, 7, 2), Qt::white);
    });
}

QIcon close()
{
    return icon(QSize(11, 9), [](QPainter& p, const Ink&) {
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(2.5, 1.5), QPointF(8.5, 7.5));
        p.drawLine(QPointF(8.5, 1.5), QPointF(2.5, 7.5));
    });
}

QIcon selectUser()
{
    return icon(QSize(11, 14), [](QPainter& p, const Ink& ink) {
        const QColor outline = ink.own(QColor(0, 0, 128));
        p.setPen(QPen(outline, 1));
        p.setBrush(QColor(255, 224, 160));
        p.drawEllipse(QRectF(3, 1, 5, 5));
        p.setBrush(ink.own(QColor(0, 0, 160)));
        QPainterPath body;
        body.moveTo(0.5, 13.5);
        // The curve rises only three quarters of the way to its control points: from 13.5 towards
        // 7.5 it peaks at y = 9, clear of the head, whose outline ends at 6.5.
        body.cubicTo(0.5, 7.5, 10.5, 7.5, 10.5, 13.5);
        body.closeSubpath();
        p.drawPath(body);
    });
}

QIcon statistic()
{
    return icon(QSize(14, 14), [](QPainter& p, const Ink& ink) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(ink.line());
        p.drawLine(1, 13, 13, 13);
        // Top plus height is 13 for all three bars, so they stand on the base line; change both
        // numbers together.
        p.fillRect(QRect(2, 7, 3, 6), ink.own(QColor(0, 0, 192)));
        p.fillRect(QRect(6, 3, 3, 10), ink.own(QColor(192, 0, 0)));
        p.fillRect(QRect(10, 9, 3, 4), ink.own(QColor(0, 128, 0)));
    });
}

QIcon start()
{
    return icon(QSize(12, 12), [](QPainter& p, const Ink& ink) {
        p.setPen(QPen(ink.own(QColor(0, 96, 0)), 1));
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
    return icon(QSize(12, 12), [](QPainter& p, const Ink& ink) {
        p.setPen(QPen(ink.own(QColor(128, 0, 0)), 1));
        p.setBrush(QColor(208, 0, 0));
        // With half of the one-pixel pen on each side, the square covers 2 to 10, centred in the
        // box of 12.
        p.drawRect(QRectF(2.5, 2.5, 7, 7));
    });
}

QIcon options()
{
    return icon(QSize(14, 14), [](QPainter& p, const Ink& ink) {
        p.setRenderHint(QPainter::Antialiasing, false);
        // The text lines a shade softer than the boxes.
        QColor text = ink.line();
        text.setAlphaF(0.75);
        for (int row = 0; row < 3; ++row) {
            // Rows start at y = 1, 5 and 9. An outlined box of size 3 covers four pixels, so each
            // one ends just where the next begins.
            const int y = 1 + row * 4;
            p.setPen(ink.line());
            p.setBrush(ink.paper());
            p.drawRect(1, y, 3, 3);
            p.fillRect(QRect(6, y + 1, 7, 2), text);
        }
        // Slanted strokes need smoothing again. The tick comes last, since the first box's paper
        // fill would cover it.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ink.own(QColor(0, 128, 0)), 1.4));
        p.drawLine(QPointF(1.5, 2.5), QPointF(2.5, 4));
        p.drawLine(QPointF(2.5, 4), QPointF(5, 0.5));
    });
}

// --- The count-down panel ----------------------------------------------------------------------

QIcon alarm(const QSize& size)
{
    // Unlike the pictures of fixed size, this one measures from the edges of the size given, so
    // its small offsets assume a box more than a few pixels wide and high.
    return icon(size, [size](QPainter& p, const Ink& ink) {
        const qreal w = size.width();
        const qreal h = size.height();
        QPainterPath bell;
        bell.moveTo(w / 2, 1.5);
        bell.cubicTo(w - 2.5, 2.5, w - 2.5, h - 5, w - 1, h - 4);
        bell.lineTo(1, h - 4);
        // The left side is the right one with each x replaced by w - x; a change to one curve
        // needs the same in the other.
        bell.cubicTo(2.5, h - 5, 2.5, 2.5, w / 2, 1.5);
        p.setPen(QPen(ink.line(), 1));
        p.setBrush(QColor(230, 180, 0));
        p.drawPath(bell);
        p.setBrush(ink.line());
        // The clapper's top is at h - 3.8, just under the rim at h - 4, and with its outline it
        // ends at h - 0.7, inside the box.
        p.drawEllipse(QPointF(w / 2, h - 2.5), 1.3, 1.3);
    });
}

QIcon countDown(const QSize& size)
{
    return icon(size, [size](QPainter& p, const Ink& ink) {
        const qreal w = size.width();
        const qreal h = size.height();
        p.setPen(QPen(ink.line(), 1));
        p.drawLine(QPointF(2, 1.5), QPointF(w - 2, 1.5));
        p.drawLine(QPointF(2, h - 1.5), QPointF(w - 2, h - 1.5));
        QPainterPath glass;
        glass.moveTo(3, 1.5);
        glass.lineTo(w - 3, 1.5);
        // The neck is 1.6 wide at half height, 0.8 on each side of the middle.
        glass.lineTo(w / 2 + 0.8, h / 2);
        glass.lineTo(w - 3, h - 1.5);
        glass.lineTo(3, h - 1.5);
        glass.lineTo(w / 2 - 0.8, h / 2);
        glass.closeSubpath();
        p.drawPath(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 150, 60));
        QPolygonF sand;
        // The heap's base is inset 1.5 from the glass's corners at either side, so the sand stays
        // within the slanting walls.
        sand << QPointF(4.5, h - 2) << QPointF(w - 4.5, h - 2) << QPointF(w / 2, h - 5.5);
        p.drawPolygon(sand);
    });
}

QIcon comment(const QSize& size)
{
    return icon(size, [size](QPainter& p, const Ink& ink) {
        const qreal w = size.width();
        const qreal h = size.height();
        p.setPen(QPen(ink.own(QColor(0, 0, 128)), 1));
        p.drawLine(QPointF(1, h - 1.5), QPointF(w - 1, h - 1.5));
        // From here on the origin is near the middle and the axes are turned, so the pencil can be
        // drawn lying flat. Its tip at (-7, 0) lands about 5 left of and 5 below the origin. The
        // line of text has to be drawn before this.
        p.translate(w / 2, h / 2 - 1);
        p.rotate(-45);
        p.setPen(QPen(ink.line(), 0.8));
        p.setBrush(QColor(230, 180, 0));
        p.drawRect(QRectF(-4.5, -1.6, 8, 3.2));
        p.setBrush(ink.line());
        QPolygonF tip;
        tip << QPointF(-4.5, -1.6) << QPointF(-7, 0) << QPointF(-4.5, 1.6);
        p.drawPolygon(tip);
    });
}

// --- The string picker ---------------------------------------------------------------------

QIcon pickerDelete() { return redCross(9, 1.5, 1.6); }

QIcon pickerOk()
{
    return icon(QSize(14, 14), [](QPainter& p, const Ink& ink) {
        p.setPen(QPen(ink.own(QColor(0, 128, 0)), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(2, 7.5);
        tick.lineTo(5.5, 11);
        tick.lineTo(12, 3);
        p.drawPath(tick);
    });
}

QIcon pickerCancel() { return redCross(14, 3, 2.2); }

// --- The Options dialog --------------------------------------------------------------------

QIcon pageHourvane() { return icon(QSize(32, 32), drawHourglass, Qt::white); }

QIcon pageHealthAlarm()
{
    // A bell with a red cross: the reminder to rest.
    return icon(
        QSize(32, 32),
        [](QPainter& p, const Ink&) {
            // The colours here are used as they are, without own(): the background is fixed to
            // white, so no theme can change their contrast.
            QPainterPath bell;
            bell.moveTo(6, 23);
            bell.cubicTo(9, 20, 9, 16, 9, 13);
            bell.cubicTo(9, 7, 12, 5, 16, 5);
            bell.cubicTo(20, 5, 23, 7, 23, 13);
            bell.cubicTo(23, 16, 23, 20, 26, 23);
            bell.closeSubpath();
            p.setPen(QPen(QColor(120, 90, 10), 1.2));
            p.setBrush(QColor(250, 210, 70));
            p.drawPath(bell);
            p.drawEllipse(QPointF(16, 26), 2.5, 2.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 30, 30));
            // Both bars are 9 by 3 and share the centre (16, 14.5).
            p.drawRect(QRectF(14.5, 10, 3, 9));
            p.drawRect(QRectF(11.5, 13, 9, 3));
        },
        Qt::white);
}

QIcon pageAbout()
{
    return icon(
        QSize(32, 32),
        [](QPainter& p, const Ink&) {
            p.setPen(QPen(QColor(30, 60, 150), 1.5));
            p.setBrush(QColor(70, 120, 210));
            p.drawEllipse(QPointF(16, 16), 13, 13);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            // Dot and stem form a white letter i, both centred on x = 16 like the disc.
            p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
            p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
        },
        Qt::white);
}

QIcon play()
{
    return icon(QSize(11, 11), [](QPainter& p, const Ink& ink) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink.own(QColor(0, 128, 0)));
        QPolygonF tri;
        tri << QPointF(2, 1) << QPointF(9, 5.5) << QPointF(2, 10);
        p.drawPolygon(tri);
    });
}

QIcon stopSound()
{
    return icon(QSize(11, 11), [](QPainter& p, const Ink& ink) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink.own(QColor(0, 0, 128)));
        p.drawRect(QRectF(1.5, 1.5, 8, 8));
    });
}

QIcon logo()
{
    return icon(QSize(197, 40), [](QPainter& p, const Ink& ink) {
        // Confines the shift to the hourglass: its box of 32 sits at y = 4 to 36, centred in the
        // height of 40, while the text below uses unshifted coordinates.
        p.save();
        p.translate(2, 4);
        drawHourglass(p, ink);
        p.restore();
        QFont f(QStringLiteral("Sans Serif"));
        // A size in pixels follows the engine's scaling and not the screen's font resolution, so
        // the name keeps its proportion to the hourglass.
        f.setPixelSize(24);
        f.setBold(true);
        f.setItalic(true);
        p.setFont(f);
        const QRectF textRect(40, 0, 157, 40);
        const QString name = QStringLiteral("HOURVANE");
        // The shadow lies a third of the way from the background to the text colour.
        p.setPen(Colours::mix(ink.background(), ink.line(), 1.0 / 3));
        // Drawn before the name itself, which then covers all of the shadow but its offset edge.
        p.drawText(textRect.translated(1.5, 1.5), Qt::AlignVCenter | Qt::AlignLeft, name);
        p.setPen(ink.own(QColor(0, 0, 128)));
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, name);
    });
}

// --- Shared fields ---------------------------------------------------------------------------

QIcon spinArrow(bool up)
{
    // Fills its box edge to edge. SpinEdit sets the same 7 x 4 as its buttons' icon size, so a
    // change here needs one there.
    return icon(QSize(7, 4), [up](QPainter& p, const Ink& ink) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink.line());
        QPolygonF tri;
        if (up)
            tri << QPointF(0, 4) << QPointF(7, 4) << QPointF(3.5, 0);
        else
            tri << QPointF(0, 0) << QPointF(7, 0) << QPointF(3.5, 4);
        p.drawPolygon(tri);
    });
}

QIcon folder()
{
    return icon(QSize(14, 12), [](QPainter& p, const Ink& ink) {
        p.setPen(QPen(ink.own(QColor(120, 90, 20)), 1));
        p.setBrush(QColor(240, 200, 90));
        QPolygonF shape;
        // Coordinates on half pixels put the one-pixel outline exactly on pixel rows and columns
        // when the picture is drawn unscaled.
        shape << QPointF(0.5, 2.5) << QPointF(5, 2.5) << QPointF(6.5, 4) << QPointF(13.5, 4)
              << QPointF(13.5, 11.5) << QPointF(0.5, 11.5);
        p.drawPolygon(shape);
    });
}

} // namespace Pictures

PictureLabel::PictureLabel(QWidget* parent)
    : QLabel(parent)
{
}

// The label's own text and pixmap are left alone, so its size hint knows nothing of the picture:
// the room for it must come from the layout or a set size.
void PictureLabel::setIcon(const QIcon& icon)
{
    m_icon = icon;
    update();
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    // The label's frame and background come first, so that the picture lies on top; with a null
    // icon this is all that is drawn.
    QLabel::paintEvent(event);
    if (m_icon.isNull())
        return;
    QPainter p(this);
    // QIcon::paint asks the engine for its actual size, so a label larger than the picture does
    // not enlarge it.
    m_icon.paint(
        &p, contentsRect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
