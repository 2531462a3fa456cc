#pragma once

#include "core/services.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QMenu;

// One picture of the tray icon at size x size pixels: a clock face with a red hand at
// twelve for index -1 (the still picture) and 0, and a black hand turned clockwise by
// index eighths of a turn for 1 to 7.
QImage trayFrame(int index, int size);

// Whether a StatusNotifierItem host is registered on the session bus: then Qt exports its tray
// icons over D-Bus instead of embedding them in an XEmbed tray. Qt asks the same question once,
// when its first tray icon is made.
bool statusNotifierHostRegistered();

// The tray icon over QSystemTrayIcon, with its 8-frame animation, stepped by the owner.
// The callbacks onActivate and onContextMenu run inside a Qt signal: the owner passes
// callbacks that let no exception out. Over StatusNotifierItem the menu given to setMenu is
// exported over DBusMenu (com.canonical.dbusmenu), which most panels show in place of asking
// the program; Qt keeps the export current as the menu's items change.
class QtTrayIcon : public QObject, public TrayIcon
{
    Q_OBJECT
public:
    static constexpr int FrameCount = 8;

    explicit QtTrayIcon(QObject* parent = nullptr);

    void setMenu(QObject* menu) override;
    void show() override;
    void hide() override;
    bool isSystemTrayAvailable() const override;
    // Shows the text up to its first "|", at most 63 characters (trayTipText).
    void setToolTip(const QString& text) override;
    // The tip as shown, after that cut.
    QString toolTip() const override;
    void setAnimated(bool on) override;
    bool isAnimated() const override;

    void stepFrame() override;

    // The frame shown: 0 to 7 while animated, -1 for the still picture.
    int frame() const { return m_frame; }
    QSystemTrayIcon* systemTrayIcon() { return &m_icon; }
    // True when the icon lives with a StatusNotifierItem host, where a left click activates.
    bool overStatusNotifier() const { return m_statusNotifier; }
    // The menu exported over DBusMenu; none on XEmbed, where the owner pops its menu itself.
    QMenu* exportedMenu() const;

private:
    void showFrame(int index);
    void activated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon m_icon;
    bool m_animated = false;
    QIcon m_still;
    QIcon m_frames[FrameCount];
    int m_frame = -1;
    QString m_tip;
    bool m_statusNotifier = false;
    QPointer<QMenu> m_menu;
    // When the last Activate of a StatusNotifierItem host came: panels send one per click.
    QElapsedTimer m_lastActivate;
};
