/*
 * Implements a QLineEdit that draws its own flat frame and can keep its text in a settings store
 * or an INI file under its object name. Loaded() fits the height to the font and, when Active,
 * fetches the stored text; OwnerDestroyed() writes the text back if the modified flag is set.
 * setText() sets that flag and SaveText() clears it. Focus and mouse events only request a
 * repaint, and paintEvent() draws the frame from the state it finds then.
 */
#include "controls/catctl97.h"

#include "core/hverror.h"
#include "core/services.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QSettings>

TCatEdit97::TCatEdit97(QWidget* parent, SettingsStore* store)
    : QLineEdit(parent)
    , m_store(store)
{
    // m_style97 starts out false, so this passes the setter's equality check and runs
    // applyStyle(). Were the member initialised to true, the edit would keep the ordinary look.
    setStyle97(true);
}

TCatEdit97::~TCatEdit97()
{
    // A Qt window deletes its children before it reports its own destruction, so the
    // edit's destructor is the last moment inside the owner's destruction at which the
    // text can still be read.
    OwnerDestroyed();
}

void TCatEdit97::setStyle97(bool value)
{
    if (value == m_style97)
        return;
    m_style97 = value;
    applyStyle();
}

void TCatEdit97::applyStyle()
{
    if (m_style97) {
        setFrame(false);
        setTextMargins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
        setFixedHeight(FlatHeight);
        updateBackground();
    } else {
        setFrame(true);
        setTextMargins(0, 0, 0, 0);
        // Back to the edit's own colours.
        QPalette pal = palette();
        pal.setColor(QPalette::Base, QApplication::palette(this).color(QPalette::Base));
        pal.setResolveMask(pal.resolveMask() & ~(quint64(1) << QPalette::Base));
        setPalette(pal);
        setFixedHeight(PlainHeight);
    }
    update();
}

void TCatEdit97::updateBackground()
{
    if (!m_style97)
        return;
    // Read from the application's palette, since the edit's own Base may already hold the colour
    // of an earlier call.
    const QPalette system = QApplication::palette(this);
    const QColor colour = isEnabled() ? system.color(QPalette::Active, QPalette::Base)
                                      : system.color(QPalette::Active, QPalette::Button);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour);
    setPalette(pal);
}

void TCatEdit97::setText(const QString& value)
{
    if (value == text())
        return;
    QLineEdit::setText(value);
    // QLineEdit::setText() clears the modified flag, so the mark has to come after it, or
    // OwnerDestroyed() would not save the text. Slots on textChanged run before this line and
    // still see isModified() as false.
    setModified(true);
}

void TCatEdit97::Loaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    AdjustHeight();
    // Active is looked at only once here: switching it on after Loaded() has run loads nothing
    // until LoadText() is called.
    if (m_active)
        LoadText();
}

void TCatEdit97::AdjustHeight()
{
    if (!m_style97)
        return;
    // The 6 is the frame twice, 3 above and 3 below the text: a font 13 pixels high gives 13 + 6 =
    // 19, the same as FlatHeight.
    setFixedHeight(QFontMetrics(font()).height() + 6);
}

QString TCatEdit97::registryKey() const
{
    if (m_iniSection.isEmpty())
        return m_iniFile;
    return m_iniFile + QLatin1Char('\\') + m_iniSection;
}

void TCatEdit97::LoadText()
{
    if (!m_active)
        return;
    const QString name = objectName();
    QString loaded = m_textDefault;
    try {
        if (m_useRegistry) {
            const QString key = registryKey();
            // Without the section the default stays. With the section but without a value of this
            // name the text becomes empty, whereas the INI branch keeps the default for a missing
            // name.
            if (!key.isEmpty() && m_store && m_store->hasSection(key))
                loaded = m_store->value(key, name).value_or(QString());
        } else if (!m_iniFile.isEmpty() && !name.isEmpty()) {
            QSettings ini(m_iniFile, QSettings::IniFormat);
            if (!m_iniSection.isEmpty())
                ini.beginGroup(m_iniSection);
            if (ini.status() == QSettings::NoError && ini.contains(name))
                loaded = ini.value(name).toString();
        }
    } catch (const std::exception&) {
        // Reading never reports: a store that fails gives the default text.
        loaded = m_textDefault;
    }
    // A loaded text is not an edit of the user's, so it is not marked modified.
    if (loaded != text())
        QLineEdit::setText(loaded);
}

void TCatEdit97::SaveText()
{
    if (!m_active)
        return;
    const QString name = objectName();
    try {
        if (m_useRegistry) {
            // An empty section saves into IniFile itself, where loading looks.
            const QString key = registryKey();
            if (!key.isEmpty() && m_store) {
                m_store->setValue(key, name, text());
                m_store->flush();
            }
        } else if (!m_iniFile.isEmpty() && !name.isEmpty()) {
            QSettings ini(m_iniFile, QSettings::IniFormat);
            if (!m_iniSection.isEmpty())
                ini.beginGroup(m_iniSection);
            ini.setValue(name, text());
            ini.sync();
        }
    } catch (const std::exception&) {
        // Write errors are ignored by contract: the control's persistence is best effort.
    }
    // Cleared after a caught exception too. Once it is clear, OwnerDestroyed() does not write the
    // text again unless it changes afterwards.
    setModified(false);
}

void TCatEdit97::OwnerDestroyed()
{
    if (m_ownerDestroyedDone)
        return;
    m_ownerDestroyedDone = true;
    if (isModified() && m_active)
        SaveText();
}

bool TCatEdit97::isFrameHot() const { return hasFocus() || m_mouseInControl; }

void TCatEdit97::DrawFrame(const QRegion& region)
{
    if (!m_style97)
        return;
    const QRect outer = rect();
    // The rectangle minus its inside leaves a band 3 pixels wide: for an edit of 100 x 19 the hole
    // is 94 x 13 at (3, 3).
    const QRegion frame = QRegion(outer)
        - QRegion(outer.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth));
    update(region.isEmpty() ? frame : (region & frame));
}

bool TCatEdit97::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        Loaded();
    return QLineEdit::event(event);
}

void TCatEdit97::paintEvent(QPaintEvent* event)
{
    // The edit paints first, as its background would otherwise cover the frame.
    QLineEdit::paintEvent(event);
    if (!m_style97)
        return;

    // The frame keeps the system colours whatever the edit's own state; only the
    // background inside it follows the enabled state.
    const QPalette system = QApplication::palette(this);
    const QColor buttonFace = system.color(QPalette::Active, QPalette::Button);
    const QColor window = system.color(QPalette::Active, QPalette::Base);
    const QColor shadow = system.color(QPalette::Active, QPalette::Dark);
    const QColor highlight = system.color(QPalette::Active, QPalette::Light);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    QRect r = rect();
    auto ring = [&p](const QRect& box, const QColor& colour) {
        // Without a pen a filled rectangle covers exactly its width and height; a pen would add a
        // pixel to each line.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(box.left(), box.top(), box.width(), 1);
        p.drawRect(box.left(), box.bottom(), box.width(), 1);
        p.drawRect(box.left(), box.top(), 1, box.height());
        p.drawRect(box.right(), box.top(), 1, box.height());
    };
    if (isFrameHot()) {
        // One-pixel sunken edge: shadow on top and left, highlight on bottom and right.
        p.setPen(Qt::NoPen);
        // Highlight goes first at full length; the shadow lines are one pixel shorter, so the top
        // right and bottom left corners stay highlight.
        p.setBrush(highlight);
        p.drawRect(r.left(), r.bottom(), r.width(), 1);
        p.drawRect(r.right(), r.top(), 1, r.height());
        p.setBrush(shadow);
        p.drawRect(r.left(), r.top(), r.width() - 1, 1);
        p.drawRect(r.left(), r.top(), 1, r.height() - 1);
    } else {
        ring(r, buttonFace);
    }
    // Each step goes one pixel inwards, so three rings fill FrameWidth: 100 x 19, then 98 x 17,
    // then 96 x 15. Only the outermost differs between hot and idle.
    r.adjust(1, 1, -1, -1);
    ring(r, buttonFace);
    r.adjust(1, 1, -1, -1);
    ring(r, window);
}

void TCatEdit97::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (!m_style97)
        return;
    // PaletteChange is not handled, so the palette that updateBackground() sets does not lead back
    // into it.
    if (event->type() == QEvent::FontChange)
        AdjustHeight();
    else if (event->type() == QEvent::EnabledChange)
        updateBackground();
}

void TCatEdit97::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    if (!m_style97)
        return;
    m_mouseInControl = true;
    DrawFrame();
}

void TCatEdit97::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    if (!m_style97)
        return;
    m_mouseInControl = false;
    DrawFrame();
}

void TCatEdit97::focusInEvent(QFocusEvent* event)
{
    // No flag is kept for the focus: isFrameHot() asks hasFocus() when the repaint comes.
    QLineEdit::focusInEvent(event);
    DrawFrame();
}

void TCatEdit97::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    DrawFrame();
}
