#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class FramePlacer;
class QFrame;
class QLabel;
class QListWidget;
class QToolButton;
class TCatEdit97;

// The string picker: a small modal dialog to pick a text from a list or type a new one,
// optionally deleting entries. One instance lives hidden for the whole run and keeps its list,
// caption and focus between calls.
class TformInputStrings : public QDialog
{
    Q_OBJECT
public:
    explicit TformInputStrings(QWidget* parent = nullptr);

    // Shows the dialog modally over List (copied; List itself is not changed). Returns the
    // chosen or typed text on Ok, an empty text on Cancel or on any failure inside. The dialog's
    // list (items(), lbUsers) holds the user's additions and deletions afterwards.
    QString PickString(const QString& Caption, const QStringList& List, bool CanEdit);

    QStringList items() const;

    // The window the dialog opens against, bottom-right corner to bottom-right corner: the
    // main window unless set.
    void setAnchorWindow(QWidget* window) { m_anchor = window; }
    QWidget* anchorWindow() const;

    void btOkClick();
    void btStopClick();
    void btDeleteClick();
    void lbUsersClick();

    QFrame* pCanEdit = nullptr;
    QToolButton* btDelete = nullptr;
    QFrame* Panel1 = nullptr;
    QListWidget* lbUsers = nullptr;
    QLabel* Label1 = nullptr;
    TCatEdit97* edUser = nullptr;
    QToolButton* btOk = nullptr;
    QToolButton* btStop = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedRow() const;
    // The list or the input line, whichever had the focus last: it decides what Ok takes.
    QWidget* entrySource() const;
    void selectFirst();
    void placeAtAnchor();
    // Where the frame of outer size goes: its bottom-right corner 10 pixels left of and above
    // the anchor's; top and then left are never below 0.
    QPoint framePlace(const QSize& outer) const;

    QPointer<QWidget> m_anchor;
    FramePlacer* m_placer = nullptr;
    // 185 in English; wider where the buttons' captions need it.
    int m_clientWidth = 185;
    // The control that had the focus when the dialog last closed; it gets it back.
    QPointer<QWidget> m_lastFocus;
    QPointer<QWidget> m_entrySource;
};
