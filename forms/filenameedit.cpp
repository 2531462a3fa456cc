/*
 * Puts a button inside the right edge of a line edit, through which the user picks a file.
 * browse() turns the field's text into a starting name and folder, hands both to the replaceable
 * pickFile and writes the result back. currentFileName() undoes the quoting that quotedPick()
 * adds, so a path with blanks is not cut at its first blank when browsing again.
 */
#include "forms/filenameedit.h"

#include "controls/pictures.h"
#include "forms/modal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>
#include <QToolButton>

TFilenameEdit::TFilenameEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_button(new QToolButton(this))
{
    m_button->setObjectName(QStringLiteral("browse"));
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setIcon(Pictures::folder());
    m_button->setIconSize(QSize(14, 12));
    m_button->setStatusTip(QCoreApplication::translate("FileNameEdit", "Find file..."));
    m_button->setAccessibleName(m_button->statusTip());
    connect(m_button, &QToolButton::clicked, this, &TFilenameEdit::browse);

    pickFile = [this](const QString& startName, const QString& startDir) {
        QFileDialog dialog(this, QString(), startDir);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Only a file that exists can be picked: a reminder cannot play a name that is not there.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({ QCoreApplication::translate("FileNameEdit", "Wav files (*.wav)"),
            QCoreApplication::translate("FileNameEdit", "All files (*)") });
        dialog.setDefaultSuffix(QStringLiteral("wav"));
        // With a starting folder the dialog is already there, so the bare file name is enough;
        // without one the name is passed as it was typed.
        if (!startName.isEmpty())
            dialog.selectFile(startDir.isEmpty() ? startName : QFileInfo(startName).fileName());
        if (execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    };
}

QString TFilenameEdit::currentFileName(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('"'))) {
        // A quoted first word is everything up to the closing quote, blanks included.
        const int end = t.indexOf(QLatin1Char('"'), 1);
        // For "a b.wav" in quotes the closing quote is at 8, so the 7 characters from 1 are taken;
        // without a closing quote the rest of the text counts.
        return end < 0 ? t.mid(1) : t.mid(1, end - 1);
    }
    const int blank = t.indexOf(QLatin1Char(' '));
    QString word = blank < 0 ? t : t.left(blank);
    word.remove(QLatin1Char('"'));
    return word;
}

QString TFilenameEdit::quotedPick(const QString& path)
{
    if (path.contains(QLatin1Char(' ')) && !path.startsWith(QLatin1Char('"')))
        return QLatin1Char('"') + path + QLatin1Char('"');
    return path;
}

void TFilenameEdit::browse()
{
    const QString startName = currentFileName(text());
    QString startDir;
    if (!startName.isEmpty()) {
        // A relative name is resolved against the current directory, so a bare ding.wav starts the
        // dialog there.
        const QDir dir = QFileInfo(startName).absoluteDir();
        if (dir.exists())
            startDir = dir.absolutePath();
    }
    const QString picked = pickFile ? pickFile(startName, startDir) : QString();
    // After a cancel the field keeps its text.
    if (picked.isEmpty())
        return;
    setText(quotedPick(picked));
    setFocus(Qt::OtherFocusReason);
}

void TFilenameEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // The text margin equals the button's width, so typed text does not run under it. At 200 by 21
    // the button starts at 178 and is 19 high.
    const int bw = qMin(height(), 21);
    m_button->setGeometry(width() - bw - 1, 1, bw, height() - 2);
    setTextMargins(0, 0, bw, 0);
}
