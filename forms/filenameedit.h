#pragma once

#include <QLineEdit>
#include <functional>

class QToolButton;

// An edit for a file name with a browse button. A picked name that contains a blank is
// put in double quotes, unless it already begins with one.
class TFilenameEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TFilenameEdit(QWidget* parent = nullptr);

    // Asks for a file: the starting file name (may be empty) and the folder to start in
    // (empty when it does not exist). Returns the picked path, or an empty text when the
    // user cancelled. Tests replace it; the default opens the platform's file dialog.
    std::function<QString(const QString& startName, const QString& startDir)> pickFile;

    QToolButton* browseButton() const { return m_button; }

    // Opens the file dialog as the browse button does.
    void browse();

    // The file name that the field's text names: its first word, double quotes removed.
    static QString currentFileName(const QString& text);
    // The text that a picked path becomes in the field.
    static QString quotedPick(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_button;
};
