#include "forms/messg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Client area of a tool window whose outer size, with a small caption and a sizing
// border, is 191 x 81.
constexpr int ClientWidth = 183;
constexpr int ClientHeight = 56;
}

TFormMessage::TFormMessage(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormMessage"));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    resize(ClientWidth, ClientHeight);

    lMessage = new QLabel(this);
    lMessage->setObjectName(QStringLiteral("lMessage"));
    lMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lMessage->setWordWrap(false);
    // A fixed size: a longer text is cut off at both edges, since it is centred.
    lMessage->setGeometry(0, 7, 181, qMax(13, lMessage->fontMetrics().height()));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(55, 30, 75, 22);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormMessage::BitBtn1Click);
}

QPoint TFormMessage::cornerPlace(const QRect& workArea, const QSize& outerSize)
{
    const int left = workArea.x() + workArea.width() - outerSize.width();
    const int top = workArea.y() + workArea.height() - outerSize.height();
    return QPoint(qMax(0, left), qMax(0, top));
}

void TFormMessage::ShowMessage(const QString& text, const QString& caption, const QRect& workArea)
{
    lMessage->setText(text);
    setWindowTitle(caption);
    if (isVisible()) {
        raise();
        return;
    }
    const QSize outer = frameGeometry().size();
    move(cornerPlace(workArea, outer));
    // Take the keyboard (Enter and Escape close it) only when the program is already the
    // active one; a reminder never pulls the focus away from another program.
    setAttribute(Qt::WA_ShowWithoutActivating, QApplication::activeWindow() == nullptr);
    show();
    raise();
    // The frame's extents are known once the window manager has decorated the window.
    if (frameGeometry().size() != outer)
        move(cornerPlace(workArea, frameGeometry().size()));
}

void TFormMessage::BitBtn1Click() { hide(); }

void TFormMessage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        BitBtn1->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
