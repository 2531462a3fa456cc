#pragma once

#include <QFrame>
#include <QList>

class QLabel;

// A status line with fixed-width panels and a single-text mode that hides them. Every
// panel is a label, so assistive technology reads its text.
class TStatusBar : public QFrame
{
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    static constexpr int StatusFontPointSize = 7;

    // Adds a panel; width < 0 makes it take the rest of the bar.
    QLabel* addPanel(int width, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    int panelCount() const { return int(m_panels.size()); }
    QLabel* panel(int index) const { return m_panels.at(index); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

    // Single-text mode: one text across the bar, the panels hidden. The text is kept when
    // the bar goes back to its panels.
    void setSimplePanel(bool on);
    bool simplePanel() const { return m_simple; }
    QString simpleText() const;
    void setSimpleText(const QString& text);

private:
    void layoutPanels();
    void resizeEvent(QResizeEvent* event) override;

    QList<QLabel*> m_panels;
    QList<int> m_widths;
    QLabel* m_simpleLabel;
    bool m_simple = false;
};
