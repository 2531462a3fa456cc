#include "platform/traysystem.h"

#include "core/traytip.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyleHints>
#include <QtMath>

namespace {

// Sizes the icon is drawn at, so that each tray picks a crisp one.
constexpr int IconSizes[] = { 16, 22, 24, 32, 48, 64 };

QIcon makeIcon(int index)
{
    QIcon icon;
    for (int size : IconSizes)
        icon.addPixmap(QPixmap::fromImage(trayFrame(index, size)));
    return icon;
}

} // namespace

bool statusNotifierHostRegistered()
{
    // The connection is Qt's own, made a moment ago when the tray icon asked the same.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    if (!bus.interface()->isServiceRegistered(watcher))
        return false;
    QDBusMessage get
        = QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

QImage trayFrame(int index, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(size / 2.0, size / 2.0);
    const double radius = size / 2.0 - 0.75;
    const double rim = qMax(1.0, size / 16.0);

    p.setPen(QPen(QColor(64, 64, 64), rim));
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(centre, radius - rim / 2, radius - rim / 2);

    // Marks at twelve, three, six and nine, short enough to stay clear of the hand.
    p.setPen(QPen(QColor(150, 150, 150), qMax(1.0, size / 16.0)));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double a = quarter * M_PI / 2;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(centre + dir * radius * 0.80, centre + dir * (radius - rim));
    }

    const bool still = index <= 0;
    const QColor handColour = still ? QColor(220, 0, 0) : QColor(0, 0, 0);
    const double angle = still ? 0.0 : (index % QtTrayIcon::FrameCount) * M_PI / 4;
    const QPointF tip = centre + QPointF(std::sin(angle), -std::cos(angle)) * radius * 0.72;
    p.setPen(QPen(handColour, qMax(2.0, size / 8.0), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(handColour);
    p.drawEllipse(centre, size / 10.0, size / 10.0);
    return image;
}

QtTrayIcon::QtTrayIcon(QObject* parent)
    : QObject(parent)
{
    // The animation frames are drawn when first shown: many runs never animate.
    m_still = makeIcon(-1);
    m_icon.setIcon(m_still);
    // Made with m_icon above, where Qt chose between D-Bus and XEmbed on the same question.
    m_statusNotifier = statusNotifierHostRegistered();

    connect(&m_icon, &QSystemTrayIcon::activated, this, &QtTrayIcon::activated);
}

void QtTrayIcon::activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Context) {
        if (onContextMenu)
            onContextMenu();
        return;
    }
    if (!m_statusNotifier) {
        // On XEmbed a left click comes as Trigger too, before each DoubleClick: only the
        // double click activates there.
        if (reason == QSystemTrayIcon::DoubleClick && onActivate)
            onActivate();
        return;
    }
    if (reason != QSystemTrayIcon::Trigger)
        return;
    // A StatusNotifierItem host sends one Activate per click and no double click: the two of
    // a double click, or any run of quick clicks, run the default item once, so that a double
    // click does not hide the window and show it again at once.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const bool repeat = m_lastActivate.isValid() && m_lastActivate.elapsed() < interval;
    m_lastActivate.start();
    if (!repeat && onActivate)
        onActivate();
}

void QtTrayIcon::setMenu(QObject* menu)
{
    m_menu = qobject_cast<QMenu*>(menu);
    // On XEmbed, Qt would open a context menu itself on the button's press; the owner opens it
    // on the release, after bringing its window to the front.
    if (m_statusNotifier)
        m_icon.setContextMenu(m_menu);
}

QMenu* QtTrayIcon::exportedMenu() const { return m_statusNotifier ? m_menu.data() : nullptr; }

void QtTrayIcon::show() { m_icon.show(); }

void QtTrayIcon::hide() { m_icon.hide(); }

bool QtTrayIcon::isSystemTrayAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void QtTrayIcon::setToolTip(const QString& text)
{
    const QString tip = trayTipText(text);
    if (tip == m_tip)
        return;
    m_tip = tip;
    m_icon.setToolTip(tip);
}

QString QtTrayIcon::toolTip() const { return m_tip; }

void QtTrayIcon::setAnimated(bool on)
{
    if (on == isAnimated())
        return;
    m_animated = on;
    showFrame(on ? 0 : -1);
}

bool QtTrayIcon::isAnimated() const { return m_animated; }

void QtTrayIcon::stepFrame()
{
    if (!isAnimated())
        return;
    showFrame((m_frame + 1) % FrameCount);
}

void QtTrayIcon::showFrame(int index)
{
    m_frame = index;
    if (index >= 0 && m_frames[index].isNull())
        m_frames[index] = makeIcon(index);
    m_icon.setIcon(index < 0 ? m_still : m_frames[index]);
}
