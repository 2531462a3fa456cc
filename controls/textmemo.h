#pragma once

#include <QPlainTextEdit>

// A plain text view that asks its layout for the height of its whole text at the width it
// gets, so that a longer text (a translation) makes room for itself instead of scrolling.
class TextMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextMemo(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void textChanged();

    mutable int m_hfwWidth = -1;
    mutable int m_hfwHeight = 0;
};
