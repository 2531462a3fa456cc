#include "controls/statusline.h"

#include "core/localetexts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace {

// Debian installs it with its default fonts: a narrow face beside the usual DejaVu Sans.
const QString FallbackCondensedFamily = QStringLiteral("DejaVu Sans Condensed");

// A condensed face at the font's size: the font's own family's, or DejaVu Sans Condensed.
// Only a face that exists counts; Qt would otherwise squeeze the glyphs of a normal one.
QFont condensedFace(const QFont& font)
{
    const QString family = QFontInfo(font).family();
    for (const QString& style : QFontDatabase::styles(family)) {
        if (style == QLatin1String("Condensed")) {
            QFont f = font;
            f.setFamily(family);
            f.setStyleName(style);
            return f;
        }
    }
    if (QFontDatabase::hasFamily(FallbackCondensedFamily)) {
        QFont f = font;
        f.setFamilies({ FallbackCondensedFamily });
        return f;
    }
    return font;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QFrame(parent)
    , m_simpleLabel(new QLabel(this))
{
    m_simpleLabel->setObjectName(QStringLiteral("SimpleText"));
    m_simpleLabel->setFrameShape(QFrame::Panel);
    m_simpleLabel->setFrameShadow(QFrame::Sunken);
    m_simpleLabel->hide();
}

QLabel* StatusLine::addPanel(int width, Qt::Alignment alignment)
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Panel%1").arg(m_panels.size()));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(alignment);
    label->setMargin(0);
    label->setIndent(2);
    m_panels.append(label);
    m_widths.append(width);
    label->setVisible(!m_simple);
    layoutPanels();
    return label;
}

QString StatusLine::panelText(int index) const { return m_panels.at(index)->text(); }

void StatusLine::setPanelText(int index, const QString& text)
{
    // The counting tick sets its panel once a second: only a new text reaches the label.
    QLabel* panel = m_panels.at(index);
    if (panel->text() != text)
        panel->setText(text);
}

void StatusLine::setSimplePanel(bool on)
{
    // Set on every blink of a finished count-down: nothing to lay out again.
    if (on == m_simple)
        return;
    m_simple = on;
    for (QLabel* p : std::as_const(m_panels))
        p->setVisible(!on);
    m_simpleLabel->setVisible(on);
    layoutPanels();
}

QString StatusLine::simpleText() const { return m_simpleLabel->text(); }

void StatusLine::setSimpleText(const QString& text)
{
    if (m_simpleLabel->text() != text)
        m_simpleLabel->setText(text);
}

void StatusLine::layoutPanels()
{
    const int h = height();
    m_simpleLabel->setGeometry(0, 0, width(), h);
    int x = 0;
    for (int i = 0; i < m_panels.size(); ++i) {
        const int w = m_widths.at(i) < 0 ? qMax(0, width() - x) : m_widths.at(i);
        m_panels.at(i)->setGeometry(x, 0, w, h);
        x += w;
    }
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutPanels();
}

int StatusLine::textRoom(int index) const
{
    const QLabel* p = m_panels.at(index);
    // A panel may reach past the bar's right edge, where it is cut off.
    const int visibleRight = qMin(p->geometry().right(), width() - 1);
    const QRect inside = p->contentsRect();
    const int frame = inside.left() + (p->width() - 1 - inside.right());
    const int visible = visibleRight - p->geometry().left() + 1 - frame;
    return visible - 2 * p->margin() - qMax(0, p->indent());
}

bool StatusLine::textsFit(const QFont& font, const QList<QStringList>& widestTexts) const
{
    const QFontMetrics metrics(font);
    for (int i = 0; i < widestTexts.size() && i < m_panels.size(); ++i) {
        if (metrics.height() > m_panels.at(i)->contentsRect().height())
            return false;
        const int room = textRoom(i);
        for (const QString& text : widestTexts.at(i)) {
            if (metrics.horizontalAdvance(text) > room)
                return false;
        }
    }
    return true;
}

void StatusLine::fitFont(const QFont& preferred, const QList<QStringList>& widestTexts)
{
    layoutPanels();
    if (textsFit(preferred, widestTexts)) {
        setFont(preferred);
        return;
    }
    const QFont condensed = condensedFace(preferred);
    if (textsFit(condensed, widestTexts)) {
        setFont(condensed);
        return;
    }
    // No face fits at the size asked for: the narrower face, smaller until it fits.
    QFont smaller = condensed;
    if (preferred.pixelSize() > 0) {
        for (int px = preferred.pixelSize() - 1; px >= MinimumPixelSize; --px) {
            smaller.setPixelSize(px);
            if (textsFit(smaller, widestTexts))
                break;
        }
    } else {
        for (qreal pt = preferred.pointSizeF() - 0.5; pt >= MinimumPointSize; pt -= 0.5) {
            smaller.setPointSizeF(pt);
            if (textsFit(smaller, widestTexts))
                break;
        }
    }
    setFont(smaller);
}

QStringList StatusLine::widestTimeTexts()
{
    constexpr TDateTime secondsPerDay = 86400;
    // 11:59:59 and 23:59:59: the most digits, and both day halves' markers.
    return { hv::timeText((12 * 3600 - 1) / secondsPerDay),
        hv::timeText((24 * 3600 - 1) / secondsPerDay) };
}
