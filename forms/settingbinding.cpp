/*
 * Links Qt controls to declared settings in two ways. The free bind overloads put the declared
 * default into a control, then hand the FormStorage a closure that reads the control and one that
 * sets it, for later saves and restores. OptionControls works on the Options object directly: each
 * bind shows the option, keeps a closure for load() to run again, and connects the change signal
 * so that an edit is stored before m_changed runs. The closures hold plain pointers, so a control
 * must still exist whenever its storage or OptionControls uses them.
 */
#include "forms/settingbinding.h"

#include "controls/catctl97.h"
#include "controls/spinedit.h"
#include "forms/errorbox.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {
// Height in pixels at 96 dots per inch for a size in points, negative as stored.
int heightForSize(int points) { return -int(std::lround(points * 96.0 / 72.0)); }
} // namespace

// Example: 0x00C080FF gives red 255, green 128 and blue 192.
QColor colourFromBgr(int bgr)
{
    // Unsigned, so a number stored as negative shifts in zeros instead of copies of its sign bit.
    const auto v = quint32(bgr);
    return QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff));
}

// The high byte comes out as zero, so a marker read there does not survive a round trip; alpha is
// dropped too.
int bgrFromColour(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void applyFontValue(const FontValue& value, QFont& font)
{
    font.setFamily(value.name);
    // With size and height both zero the font keeps the size it came with. A height of -11 becomes
    // 11 pixels.
    if (value.size > 0)
        font.setPointSize(value.size);
    else if (value.height != 0)
        font.setPixelSize(std::abs(value.height));
    font.setBold(value.bold);
    font.setItalic(value.italic);
    font.setUnderline(value.underline);
    font.setStrikeOut(value.strikeOut);
    font.setFixedPitch(value.pitch == FontPitch::Fixed);
}

void bind(FormStorage& storage, QAbstractButton* button, SettingKey<bool> key)
{
    // Unchecking an exclusive radio button is refused by Qt; checking its partner clears it.
    const auto set = [button](bool v) {
        if (button->isChecked() != v)
            button->setChecked(v);
    };
    set(settingDefault(key));
    storage.bind(
        key, [button] { return button->isChecked(); }, set);
}

void bind(FormStorage& storage, QAction* action, SettingKey<bool> key)
{
    const auto set = [action](bool v) {
        if (action->isChecked() != v)
            action->setChecked(v);
    };
    set(settingDefault(key));
    storage.bind(
        key, [action] { return action->isChecked(); }, set);
}

void bind(FormStorage& storage, QLineEdit* edit, SettingKey<QString> key)
{
    const auto set = [edit](const QString& v) {
        if (edit->text() == v)
            return;
        // The flat edit's setter hides QLineEdit's (not virtual) and keeps its own state.
        if (auto* cat = qobject_cast<TCatEdit97*>(edit))
            cat->setText(v);
        else
            edit->setText(v);
    };
    set(settingDefault(key));
    storage.bind(
        key, [edit] { return edit->text(); }, set);
}

void bind(FormStorage& storage, QLabel* label, SettingKey<QString> key)
{
    const auto set = [label](const QString& v) {
        if (label->text() != v)
            label->setText(v);
    };
    set(settingDefault(key));
    storage.bind(
        key, [label] { return label->text(); }, set);
}

// Both closures outlive this call and must see the same remembered value, hence the shared
// pointer: a restore replaces it, a save starts from it.
void bind(FormStorage& storage, QLabel* label, SettingKey<FontValue> key)
{
    // Charset, pitch and the pixel height have no exact counterpart in a QFont: they are
    // kept as last restored (or as the defaults) and written back.
    auto kept = std::make_shared<FontValue>(settingDefault(key));
    const auto set = [label, kept](const FontValue& v) {
        *kept = v;
        // Starting from the label's own font keeps the attributes that a FontValue does not carry.
        QFont font = label->font();
        applyFontValue(v, font);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colourFromBgr(v.colour));
        label->setPalette(palette);
    };
    set(*kept);
    storage.bind(
        key,
        [label, kept] {
            FontValue v = *kept;
            const QFont font = label->font();
            v.name = font.family();
            // pointSize() is -1 for a font sized in pixels, so the kept size and height stand.
            // They also stand while the point size is unchanged, which saves the exact stored
            // height from being recomputed. A change from 8 to 12 points stores height -16 (12 *
            // 96 / 72).
            if (font.pointSize() > 0 && font.pointSize() != kept->size) {
                v.size = font.pointSize();
                v.height = heightForSize(v.size);
            }
            v.bold = font.bold();
            v.italic = font.italic();
            v.underline = font.underline();
            v.strikeOut = font.strikeOut();
            v.colour = bgrFromColour(label->palette().color(QPalette::WindowText));
            return v;
        },
        set);
}

namespace {
// Both callers run this before they set a value, so the declared range is already in place when
// the value arrives.
void applyRange(SpinEdit* spin, SettingKey<int> key)
{
    const SpinRange range = settingDef(key).range;
    spin->setRange(range.minimum, range.maximum);
    spin->setSingleStep(range.step);
}
} // namespace

void bind(FormStorage& storage, SpinEdit* spin, SettingKey<int> key)
{
    applyRange(spin, key);
    spin->setValue(settingDefault(key));
    storage.bind(
        key, [spin] { return spin->value(); }, [spin](int v) { spin->setValue(v); });
}

// For a top-level window pos() and move() include the frame, so the size is taken from
// frameGeometry() to describe the same outer rectangle.
void bindPlacement(FormStorage& storage, QWidget* window)
{
    storage.bindPlacement([window] { return window->pos(); },
        [window] { return window->frameGeometry().size(); },
        [window](const QPoint& p) { window->move(p); }, [window] { return window->isMinimized(); });
}

// --- OptionControls ------------------------------------------------------------------------

OptionControls::OptionControls(Options& options, std::function<void()> changed)
    : m_options(options)
    , m_changed(std::move(changed))
{
}

void OptionControls::bind(QAbstractButton* button, SettingKey<bool> key)
{
    const auto load = [this, button, key] { button->setChecked(m_options.value(key)); };
    // Runs before the connection below, so this first fill neither writes the option back nor
    // calls m_changed.
    load();
    m_loads.push_back(load);
    QObject::connect(button, &QAbstractButton::toggled, button, [this, button, key] {
        // If storing the option throws, m_changed is skipped.
        runGuarded([this, button, key] {
            m_options.setValue(key, button->isChecked());
            m_changed();
        });
    });
}

void OptionControls::bind(SpinEdit* spin, SettingKey<int> key)
{
    applyRange(spin, key);
    const auto load = [this, spin, key] { spin->setValue(m_options.value(key)); };
    load();
    m_loads.push_back(load);
    QObject::connect(spin, &SpinEdit::changed, spin, [this, spin, key] {
        runGuarded([this, spin, key] {
            m_options.setValue(key, spin->value());
            m_changed();
        });
    });
}

void OptionControls::bind(QLineEdit* edit, SettingKey<QString> key)
{
    const auto load = [this, edit, key] {
        // An unchanged text raises no change.
        const QString text = m_options.value(key);
        if (edit->text() != text)
            edit->setText(text);
    };
    load();
    m_loads.push_back(load);
    // textChanged also fires for setText(), so a load() that alters the text passes through here
    // as well as each keystroke.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this, edit, key] {
        runGuarded([this, edit, key] {
            m_options.setValue(key, edit->text());
            m_changed();
        });
    });
}

void OptionControls::bindChildren(QWidget* form)
{
    for (const SettingDef& def : settingsOf(StorageId::Options)) {
        // A missing child gives null, and qobject_cast of null is null, so it ends in the same
        // throw as a control of the wrong kind.
        QWidget* control = form->findChild<QWidget*>(def.component());
        bool bound = false;
        switch (def.type) {
        case SettingType::Boolean:
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                bind(button, SettingKey<bool> { def.index });
                bound = true;
            }
            break;
        case SettingType::Spin:
            if (auto* spin = qobject_cast<SpinEdit*>(control)) {
                bind(spin, SettingKey<int> { def.index });
                bound = true;
            }
            break;
        case SettingType::Text:
            if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                bind(edit, SettingKey<QString> { def.index });
                bound = true;
            }
            break;
        // An option of another type stays unbound and throws below; a new type among the options
        // needs its own case here.
        default:
            break;
        }
        if (!bound)
            throw std::logic_error(
                "no control of its kind for the option " + def.property.toStdString());
    }
}

void OptionControls::load()
{
    // The signals are connected by now, so a control that changes stores its value again and runs
    // m_changed inside this loop. That callback must not bind more controls, since growing m_loads
    // would invalidate the iteration.
    for (const auto& load : m_loads)
        load();
}
