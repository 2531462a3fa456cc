/*
 * A whole-number field made of a line edit and two arrow buttons. The text is the only store of
 * the value: value() parses and clamps it at each read, and setValue() writes a clamped number
 * back. Text being typed may therefore be empty or out of range until the focus leaves and
 * normalize() rewrites it. Arrow buttons and the Up and Down keys share stepBy().
 */
#include "controls/spinedit.h"

#include "controls/pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_edit->setObjectName(QStringLiteral("edit"));
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    for (QToolButton* b : { m_up, m_down }) {
        // Clicking an arrow leaves the focus, and with it the cursor, in the edit.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setIconSize(QSize(7, 4));
    }
    m_up->setIcon(Pictures::spinArrow(true));
    m_down->setIcon(Pictures::spinArrow(false));
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    m_edit->installEventFilter(this);
    // Set before the connections below, so construction reports no change.
    m_edit->setText(QStringLiteral("0"));
    connect(m_edit, &QLineEdit::textChanged, this, &SpinEdit::changed);
    connect(m_up, &QToolButton::clicked, this, &SpinEdit::stepUp);
    connect(m_down, &QToolButton::clicked, this, &SpinEdit::stepDown);
    layoutParts();
}

int SpinEdit::value() const
{
    bool ok = false;
    // Parsed in 64 bits, so 99999999999 still clamps to the maximum. Empty text, a lone sign or a
    // number too long even for that reads as the minimum.
    const qlonglong v = m_edit->text().trimmed().toLongLong(&ok);
    if (!ok)
        return m_minimum;
    return int(qBound(qlonglong(m_minimum), v, qlonglong(m_maximum)));
}

void SpinEdit::setValue(int value)
{
    const QString text = QString::number(qBound(m_minimum, value, m_maximum));
    // Equal text is not set again, which would move the cursor and drop the undo history; "007"
    // differs from "7" and is rewritten.
    if (text != m_edit->text())
        m_edit->setText(text);
}

void SpinEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // Keeps the bounds in order, as qBound requires: a range of 5 to 3 becomes 5 to 5.
    m_maximum = qMax(minimum, maximum);
    // Text is not changed under a typing user; value() obeys the new range at once, the text when
    // the focus leaves.
    if (!m_edit->hasFocus())
        normalize();
}

void SpinEdit::setSingleStep(int step) { m_step = qMax(1, step); }

QString SpinEdit::text() const { return m_edit->text(); }

void SpinEdit::stepUp() { stepBy(1); }

void SpinEdit::stepDown() { stepBy(-1); }

void SpinEdit::stepBy(int steps)
{
    // Step from the value as read, then clamp: down from 5 by 5 gives the minimum 1.
    const qlonglong v = qlonglong(value()) + qlonglong(steps) * m_step;
    // The sum is made in 64 bits, so a step near the limits of int cannot wrap round before the
    // clamp.
    setValue(int(qBound(qlonglong(m_minimum), v, qlonglong(m_maximum))));
}

void SpinEdit::normalize() { setValue(value()); }

bool SpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Up:
                stepUp();
                return true;
            case Qt::Key_Down:
                stepDown();
                return true;
            default:
                break;
            }
            const QString text = key->text();
            // Backspace and the like carry no printable text and shortcuts carry a modifier, so
            // both reach the edit. Pasted text is not tested here; value() and normalize() deal
            // with it.
            const bool printable = !text.isEmpty() && text.at(0).isPrint()
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (printable) {
                for (QChar c : text) {
                    if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('-')) {
                        QApplication::beep();
                        return true;
                    }
                }
            }
        } else if (event->type() == QEvent::FocusOut) {
            normalize();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void SpinEdit::layoutParts()
{
    const int bw = 15;
    const int h = height();
    m_edit->setGeometry(0, 0, qMax(0, width() - bw), h);
    m_up->setGeometry(width() - bw, 0, bw, h / 2);
    // Takes the odd pixel: at height 21 the up button gets 10 and this one 11, leaving no gap.
    m_down->setGeometry(width() - bw, h / 2, bw, h - h / 2);
}
