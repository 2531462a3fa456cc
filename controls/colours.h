#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Colours that follow the palette: a light or a dark theme alike. Colours that the layout
// fixes (the navy header, a user's mark colours) stay; a text colour of the layout's own is
// kept only where it can be read on its background.
namespace Colours {

// WCAG contrast ratio of two colours, 1 (same lightness) to 21 (black on white).
qreal contrastRatio(const QColor& a, const QColor& b);

// WCAG's least contrast for body text.
constexpr qreal ReadableContrast = 4.5;

// The preferred colour where it reads on the background, else the fallback.
QColor readable(const QColor& preferred, const QColor& background, const QColor& fallback);

// Sets the widget's text colour (its foreground role) to the preferred colour (the links'
// blue, the count-down's black) while that reads on the palette's window colour, else to the
// inherited palette's fallback role; again whenever the palette changes.
void keepReadable(
    QWidget* widget, const QColor& preferred, QPalette::ColorRole fallback = QPalette::WindowText);

// A colour between the two, part 0 (a) to 1 (b).
QColor mix(const QColor& a, const QColor& b, qreal part);

} // namespace Colours
