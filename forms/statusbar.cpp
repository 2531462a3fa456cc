/*
 * Lays out a row of sunken labels as panels, plus one hidden label that can cover the whole bar
 * instead. Panel labels and their requested widths sit in two lists that share an index, and a
 * flag says which mode is shown. Adding a panel, switching mode and resizing all end in the same
 * layout step, which recomputes every position from those lists.
 */
#include "forms/statusbar.h"

#include <QLabel>

TStatusBar::TStatusBar(QWidget* parent)
    : QFrame(parent)
    , m_simpleLabel(new QLabel(this))
{
    // The panels are narrow by design (65 px for "Current day:", 50 px for "00:00:00"):
    // the bar writes in 7 pt.
    QFont small = font();
    small.setPointSize(StatusFontPointSize);
    setFont(small);
    m_simpleLabel->setObjectName(QStringLiteral("SimpleText"));
    m_simpleLabel->setFrameShape(QFrame::Panel);
    m_simpleLabel->setFrameShadow(QFrame::Sunken);
    m_simpleLabel->hide();
}

QLabel* TStatusBar::addPanel(int width, Qt::Alignment alignment)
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
    // A panel added in single-text mode stays hidden until the mode is switched back.
    label->setVisible(!m_simple);
    layoutPanels();
    return label;
}

QString TStatusBar::panelText(int index) const { return m_panels.at(index)->text(); }

void TStatusBar::setPanelText(int index, const QString& text) { m_panels.at(index)->setText(text); }

void TStatusBar::setSimplePanel(bool on)
{
    m_simple = on;
    for (QLabel* p : std::as_const(m_panels))
        p->setVisible(!on);
    m_simpleLabel->setVisible(on);
    layoutPanels();
}

QString TStatusBar::simpleText() const { return m_simpleLabel->text(); }

void TStatusBar::setSimpleText(const QString& text) { m_simpleLabel->setText(text); }

void TStatusBar::layoutPanels()
{
    const int h = height();
    m_simpleLabel->setGeometry(0, 0, width(), h);
    int x = 0;
    for (int i = 0; i < m_panels.size(); ++i) {
        // A negative width takes what is left: in a 128 px bar, widths 65 and -1 give 65 and 63.
        // Never below 0 when earlier panels already overrun the bar.
        const int w = m_widths.at(i) < 0 ? qMax(0, width() - x) : m_widths.at(i);
        m_panels.at(i)->setGeometry(x, 0, w, h);
        x += w;
    }
}

void TStatusBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutPanels();
}
