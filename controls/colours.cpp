/*
 * Computes the contrast between colours and keeps a widget's text readable as its palette changes.
 * keepReadable() attaches an event filter that picks the preferred or the fallback colour at once
 * and again at each palette change, using readable() and, through it, contrastRatio().
 */
#include "controls/colours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cmath>

namespace {

qreal relativeLuminance(const QColor& c)
{
    const auto linear
        = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

// Re-applies the choice whenever the widget's palette changes (a theme switched at run time).
class ReadableText : public QObject
{
public:
    ReadableText(QWidget* widget, const QColor& preferred, QPalette::ColorRole fallback)
        : QObject(widget)
        , m_widget(widget)
        , m_preferred(preferred)
        , m_fallback(fallback)
    {
        widget->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        // setPalette() below sends a PaletteChange to the same widget before it returns; without
        // this guard the filter would call apply() again from inside itself.
        if (m_applying)
            return;
        m_applying = true;
        // Measured on what the widget inherits, not on a colour set here before.
        const QWidget* parent = m_widget->parentWidget();
        const QPalette inherited = parent ? parent->palette() : QApplication::palette(m_widget);
        const QPalette::ColorRole role = m_widget->foregroundRole();
        QPalette p = m_widget->palette();
        p.setColor(role,
            Colours::readable(
                m_preferred, inherited.color(QPalette::Window), inherited.color(m_fallback)));
        m_widget->setPalette(p);
        m_applying = false;
    }

    QWidget* m_widget;
    QColor m_preferred;
    QPalette::ColorRole m_fallback;
    bool m_applying = false;
};

} // namespace

namespace Colours {

qreal contrastRatio(const QColor& a, const QColor& b)
{
    const qreal la = relativeLuminance(a);
    const qreal lb = relativeLuminance(b);
    // White on black: (1 + 0.05) / (0 + 0.05) = 21. Larger over smaller makes the order of the
    // arguments irrelevant.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor readable(const QColor& preferred, const QColor& background, const QColor& fallback)
{
    return contrastRatio(preferred, background) >= ReadableContrast ? preferred : fallback;
}

void keepReadable(QWidget* widget, const QColor& preferred, QPalette::ColorRole fallback)
{
    // The widget owns the filter as its child and deletes it with itself.
    new ReadableText(widget, preferred, fallback);
}

QColor mix(const QColor& a, const QColor& b, qreal part)
{
    // From 0 to 255 with part 0.5 gives 127.5, rounded to 128. Alpha is not mixed: the result is
    // opaque.
    const auto channel = [part](int x, int y) { return qRound(x + (y - x) * part); };
    return QColor(
        channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

} // namespace Colours
