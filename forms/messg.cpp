#include "forms/messg.h"

#include "forms/frameplacer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Client area of a tool window whose outer size, with a small caption and a sizing
// border, is 191 x 81.
constexpr int ClientWidth = 183;
constexpr int ClientHeight = 56;
constexpr int MessageTop = 7;
constexpr int ButtonTop = 30;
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
    // A text wider than the label wraps onto further lines rather than being cut off; the
    // label and the popup grow to hold them (see fitMessage).
    lMessage->setWordWrap(true);
    lMessage->setGeometry(0, MessageTop, 181, qMax(13, lMessage->fontMetrics().height()));

    BitBtn1 = new QPushButton(QCoreApplication::translate("Tmessg", "&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(55, ButtonTop, 75, 22);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormMessage::BitBtn1Click);

    m_placer = new FramePlacer(
        this, [this](const QSize& outer) { return cornerPlace(m_workArea, outer); });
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
    const int grown = fitMessage();
    if (isVisible()) {
        // Its lower edge stays where it was.
        if (grown > 0)
            move(x(), y() - grown);
        raise();
        return;
    }
    // The corner rule is for the whole window, frame included; the frame may come only
    // after showing, and the placer moves the popup again then.
    m_workArea = workArea;
    m_placer->place();
    // Take the keyboard (Enter and Escape close it) only when the program is already the
    // active one; a reminder never pulls the focus away from another program.
    setAttribute(Qt::WA_ShowWithoutActivating, QApplication::activeWindow() == nullptr);
    show();
    raise();
}

int TFormMessage::fitMessage()
{
    const int lineHeight = qMax(13, lMessage->fontMetrics().height());
    const int textHeight = qMax(lineHeight, lMessage->heightForWidth(lMessage->width()));
    lMessage->resize(lMessage->width(), textHeight);
    const int buttonTop = ButtonTop + textHeight - lineHeight;
    BitBtn1->move(BitBtn1->x(), buttonTop);
    const int needed = ClientHeight + buttonTop - ButtonTop;
    if (height() >= needed)
        return 0;
    const int grown = needed - height();
    resize(width(), needed);
    return grown;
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
