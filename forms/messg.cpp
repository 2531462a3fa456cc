#include "forms/messg.h"

#include <QKeyEvent>

TFormMessage::TFormMessage(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormMessage"));
}

QPoint TFormMessage::cornerPlace(const QRect& workArea, const QSize& outerSize)
{
    int top = workArea.bottom() + 1 - outerSize.height();
    int left = workArea.right() + 1 - outerSize.width();
    return QPoint(qMax(0, left), qMax(0, top));
}

void TFormMessage::BitBtn1Click() { hide(); }

void TFormMessage::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }
