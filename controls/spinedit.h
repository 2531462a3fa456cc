#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A whole-number field with up and down buttons. Typing accepts digits, "+" and "-";
// the arrows step by the step and then clamp into the range. While the field has the
// focus its text may stand outside the range; value() always answers inside it.
class SpinEdit : public QWidget
{
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The number the text stands for, brought into the range; an unreadable text reads
    // as the minimum.
    int value() const;
    void setValue(int value);

    void setRange(int minimum, int maximum);
    void setSingleStep(int step);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int singleStep() const { return m_step; }

    QString text() const;
    QLineEdit* lineEdit() const { return m_edit; }

    void stepUp();
    void stepDown();

Q_SIGNALS:
    // Raised on every change of the text (typing, stepping, setValue with a new value).
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stepBy(int steps);
    void layoutParts();

public:
    // Brings the text into the range, as leaving the field does.
    void normalize();

private:
    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_step = 1;
};
