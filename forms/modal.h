#pragma once

class QDialog;
class QWidget;

// Runs a dialog modally and returns its result. The dialog is modal to a window, not to the
// application: an application-modal dialog also blocks input to the tray icon's window, and
// the tray menu has to stay usable while a dialog is open. It is made modal over the topmost
// modal window that is open, or else over the main window, so the program's windows take no
// input while it runs, the tray icon and the reminder popup aside; a modal window opened over
// it (a message box, the tray's Options) blocks it in turn.
int execModal(QDialog* dialog);

// The program's main window; nullptr when there is none.
QWidget* mainWindow();

// The window a new modal dialog goes over: the topmost open modal window, or else the main
// window (nullptr when there is neither).
QWidget* modalOwner(const QWidget* dialog = nullptr);
