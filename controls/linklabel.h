#pragma once

#include <QLabel>

// A caption that opens something, as a link does: a left click, or Enter or Space while it
// has the focus (Tab reaches it), emits activated(); the focused link shows a focus frame.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
