#pragma once

#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;

// The small popup that shows one line of a reminder near the bottom-right corner. Created
// once, hidden between uses, never modal.
class TFormMessage : public QWidget
{
    Q_OBJECT
public:
    explicit TFormMessage(QWidget* parent = nullptr);

    // Where the popup goes on a work area: its right edge on the area's right edge, its
    // lower edge on the area's lower edge; never a negative top or left.
    static QPoint cornerPlace(const QRect& workArea, const QSize& outerSize);

    void BitBtn1Click();

    QLabel* lMessage = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
