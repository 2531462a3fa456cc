#pragma once

// The Options dialog: it shows and edits the options object (core/options.h), which the
// counting and the reminders read. It is built at its first opening; every edit goes into
// the options object at once, applied or not, and Apply and OK save it.

#include "core/options.h"
#include "core/services.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;
class OptionControls;
class TFilenameEdit;
class SpinEdit;
class StatusLine;
namespace Ui {
class TformOptions;
}

class TformOptions : public QDialog
{
    Q_OBJECT
public:
    // The controls start from the storage's options object.
    // Play and Stop use the given player, which the reminders share.
    TformOptions(const Services& services, OptionsStorage& storage, SoundFilePlayer& player,
        QWidget* parent = nullptr);
    ~TformOptions() override;

    // Reads the options from the settings store (once per run, at the main window's first
    // activation, when the dialog exists by then). Every control it changes runs
    // cbAutoHideClick.
    void RestoreOptions();
    // Opens the dialog: Apply disabled, first list item selected, then shown modally. When
    // it is already open it is only brought to the front, its edits and Apply left as they are.
    void OpenDialog();

    // The change handler of all the option controls (each control has put its value
    // into the options object first).
    void cbAutoHideClick();
    // The dialog is open with changes that are not applied: reminders wait meanwhile.
    bool holdsUnappliedChanges() const;
    // Saves the options and the auto-start entry; throws HvError when a write fails (Apply
    // then stays enabled).
    void btApplyClick();
    // Applies (always) and closes; a failed save leaves the dialog open.
    void Button1Click();
    void ListViewChange(int index);
    void ShowHintInStatus(const QString& hint);
    void btPlayClick(QObject* sender);
    void btStopClick();
    // Plays a sound setting as stored (possibly in double quotes). An empty setting or a
    // missing file plays nothing; a file the player cannot open throws HvError.
    void PlaySoundFile(const QString& FileName);
    void Label3Click();
    void Label4Click();

    // --- The option controls ---------------------------------------------------------------
    QCheckBox* cbAutoStart = nullptr;
    QCheckBox* cbAutoStartTimer = nullptr;
    QCheckBox* cbPauseScreenSaver = nullptr;
    QCheckBox* cbAutoHide = nullptr;
    SpinEdit* edSaveTime = nullptr;
    QCheckBox* cbRemindDone = nullptr;
    QCheckBox* cbRemindDoneAgain = nullptr;
    QCheckBox* cbRemindEvery = nullptr;
    SpinEdit* edRemindDone = nullptr;
    SpinEdit* edRemindDoneAgain = nullptr;
    SpinEdit* edRemindEvery = nullptr;
    QCheckBox* cbPauseIdle = nullptr;
    SpinEdit* edPauseIdle = nullptr;
    QLabel* lPauseIdleMinutes = nullptr;
    QCheckBox* cbHoldInFullScreen = nullptr;
    TFilenameEdit* edRemindEverySound = nullptr;
    QLineEdit* edRemindEveryMessage = nullptr;
    TFilenameEdit* edRemindDoneSound = nullptr;
    QLineEdit* edRemindDoneMessage = nullptr;

    // --- Frame ------------------------------------------------------------------------------
    QListWidget* ListView = nullptr;
    QStackedWidget* Notebook = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button1 = nullptr; // OK
    QPushButton* Button2 = nullptr; // Cancel
    QPushButton* btApply = nullptr;
    StatusLine* StatusBar = nullptr;

    // --- Page "General" ---------------------------------------------------------------------
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    // --- Page "Shedule" ---------------------------------------------------------------------
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QToolButton* btPlay = nullptr;
    QToolButton* btStop = nullptr;
    QToolButton* btPlay1 = nullptr;
    QToolButton* btStop1 = nullptr;

    // --- Page "About" -----------------------------------------------------------------------
    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* GroupBox3 = nullptr; // "About"
    QGroupBox* GroupBox4 = nullptr; // "Contact us"
    QLabel* Label3 = nullptr; // home page link
    QLabel* Label4 = nullptr; // support mail link
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;

    // --- Settings ---------------------------------------------------------------------------
    OptionsStorage* m_formStorage; // the Options storage, with the options object

    const Services& services() const { return m_services; }
    const Options& options() const { return m_formStorage->options(); }

protected:
    bool event(QEvent* event) override;

private:
    // The enabling rules of the reminder fields.
    void updateEnabling();

    Services m_services;
    SoundFilePlayer& m_player;
    std::unique_ptr<Ui::TformOptions> m_ui;
    std::unique_ptr<OptionControls> m_controls;
};
