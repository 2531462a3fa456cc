#pragma once

#include <QRect>
#include <QWidget>

class FramePlacer;
class QLabel;
class QPushButton;

// The small popup that shows a reminder's message near the bottom-right corner. Created
// once, hidden between uses, never modal.
class TFormMessage : public QWidget
{
    Q_OBJECT
public:
    explicit TFormMessage(QWidget* parent = nullptr);

    // Where the popup's frame goes on a work area: its right edge on the area's right edge,
    // its lower edge on the area's lower edge; top and then left are never below 0.
    static QPoint cornerPlace(const QRect& workArea, const QSize& outerSize);

    // Shows the text under the caption. A popup that is up keeps its place and is only
    // brought to the front; otherwise it goes to the corner of the work area.
    void ShowMessage(const QString& text, const QString& caption, const QRect& workArea);

    void BitBtn1Click();

    QLabel* lMessage = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FramePlacer* m_placer = nullptr;
    QRect m_workArea; // of the last placement at the corner
    // Fits the label's height to its text and the button below it; grows the popup where it
    // is too low for them, and returns by how many pixels.
    int fitMessage();
};
