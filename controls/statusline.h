#pragma once

#include <QFont>
#include <QFrame>
#include <QList>
#include <QStringList>

class QLabel;

// A status line with fixed-width panels and a single-text mode that hides them. Every
// panel is a label, so assistive technology reads its text.
class StatusLine : public QFrame
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The smallest size the bar falls back to where no face fits at the size asked for.
    static constexpr qreal MinimumPointSize = 6.0;
    static constexpr int MinimumPixelSize = 8;

    // Adds a panel; width < 0 makes it take the rest of the bar.
    QLabel* addPanel(int width, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    int panelCount() const { return int(m_panels.size()); }
    QLabel* panel(int index) const { return m_panels.at(index); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

    // Chooses the bar's font so that the widest texts each panel must hold (one list per
    // panel, in panel order) fit its visible part: the preferred font where they fit, else a
    // condensed face of the same size, else the narrowest of those a step smaller at a time.
    // Call it once the bar and its panels have their places.
    void fitFont(const QFont& preferred, const QList<QStringList>& widestTexts);
    // Whether the given texts fit the panels in that font.
    bool textsFit(const QFont& font, const QList<QStringList>& widestTexts) const;
    // The width a panel's text may take: its visible part inside the frame and indent.
    int textRoom(int index) const;
    // The widest texts of a time of day in the system's long time format (morning and
    // evening, for formats with AM/PM).
    static QStringList widestTimeTexts();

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
