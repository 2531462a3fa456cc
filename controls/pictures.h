#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <functional>

class QPainter;

// The program's pictures, all drawn here. An icon draws its picture whenever it is painted or
// asked for a pixmap: at the pixel ratio of the device it lands on, in the colours of the
// application's palette at that moment, so that a dark theme or a scaled screen needs no
// other copy.
namespace Pictures {

// The colours of one drawing.
class Ink
{
public:
    // Drawn on the palette's window colour.
    explicit Ink(const QPalette& palette);
    // Drawn on a fixed background, with black lines.
    static Ink onFixed(const QColor& background);

    QColor line() const { return m_line; } // outlines and strokes: the text colour
    QColor paper() const { return m_paper; } // the inside of a drawn box
    QColor background() const { return m_background; }
    // A colour of the picture's own (a red square, a green tick): kept where it stands out
    // from the background, otherwise mirrored in lightness, hue kept, so that it does.
    QColor own(const QColor& colour) const;

private:
    Ink(const QColor& line, const QColor& paper, const QColor& background);
    QColor m_line;
    QColor m_paper;
    QColor m_background;
};

// Draws a picture in its logical coordinates, 0,0 to its size.
using Draw = std::function<void(QPainter&, const Ink&)>;

// A picture of the given logical size as an icon. A fixed background (the Options page list's
// white) is filled first and the picture drawn on it with fixed ink; otherwise the palette's.
QIcon icon(const QSize& size, Draw draw, const QColor& fixedBackground = QColor());

// The main window.
QIcon selectService(); // 10 x 9, white on the navy header: a small menu arrow
QIcon minimize(); // 11 x 9, white: the bar of "to the tray"
QIcon close(); // 11 x 9, white: a cross
QIcon selectUser(); // 11 x 14: a person
QIcon statistic(); // 14 x 14: a bar chart
QIcon start(); // 12 x 12: a green triangle
QIcon stop(); // 12 x 12: a red square
QIcon options(); // 14 x 14: ticked boxes
// The count-down panel; each picture fills the size given.
QIcon alarm(const QSize& size); // a bell
QIcon countDown(const QSize& size); // an hourglass
QIcon comment(const QSize& size); // a pencil over a line of text
// The string picker.
QIcon pickerDelete(); // 9 x 9: a small red cross
QIcon pickerOk(); // 14 x 14: a green tick
QIcon pickerCancel(); // 14 x 14: a red cross
// The Options dialog: the page list's pictures (32 x 32 on white), the sound buttons' and
// the About page's logo (197 x 40).
QIcon pageHourvane();
QIcon pageHealthAlarm();
QIcon pageAbout();
QIcon play(); // 11 x 11
QIcon stopSound(); // 11 x 11
QIcon logo();
// The shared fields: the spin field's arrows (7 x 4), the browse button's folder (14 x 12).
QIcon spinArrow(bool up);
QIcon folder();

} // namespace Pictures

// A label that shows a picture, drawn at each paint (so at the screen's pixel ratio and in
// the current palette's colours), centred in the label.
class PictureLabel : public QLabel
{
public:
    explicit PictureLabel(QWidget* parent = nullptr);
    void setIcon(const QIcon& icon);
    QIcon icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
};
