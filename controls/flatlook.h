#pragma once

class QAbstractButton;
class QWidget;

// The flat look of the main window's buttons: no face of their own, so they stand on their
// panel's colour (the navy header included); a one-pixel raised edge while the pointer is
// over an enabled button, a sunken one while it is held down, the picture and caption
// shifted by a pixel then. The picture keeps its colours in every state but disabled.
namespace FlatLook {
// Gives the button this look for its whole life; works for tool and push buttons alike.
// A focus that came from the keyboard (Tab, Shift+Tab, a mnemonic) shows as a dotted frame;
// Enter presses the focused button, as Space does.
void apply(QAbstractButton* button);
// Whether the button shows the focus mark: it holds a focus that came from the keyboard.
bool hasKeyboardFocus(const QWidget* button);
}
