#include "controls/textmemo.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

TextMemo::TextMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, &TextMemo::textChanged);
}

void TextMemo::textChanged()
{
    m_hfwWidth = -1;
    updateGeometry();
}

void TextMemo::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        textChanged();
}

int TextMemo::heightForWidth(int width) const
{
    // Layouts ask again and again for the same width: the text is laid out once per width.
    if (width == m_hfwWidth)
        return m_hfwHeight;
    // Laid out as QPlainTextDocumentLayout lays out the memo's own blocks: lines with their
    // leading, the document's margin around them, the frame outside. The view counts a line
    // whole only with a pixel to spare below the bottom margin, hence the one added.
    const int frame = 2 * frameWidth();
    const qreal margin = document()->documentMargin();
    const qreal lineWidth = qMax<qreal>(1, width - frame - 2 * margin);
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(wordWrapMode());
    qreal height = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            height += line.height();
        }
        layout.endLayout();
    }
    m_hfwWidth = width;
    m_hfwHeight = qCeil(height + 2 * margin) + 1 + frame;
    return m_hfwHeight;
}
