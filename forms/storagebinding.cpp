/*
 * Connects widgets to a FormStorage by handing it a getter and a setter for each stored property.
 * The storage calls the getter to read the widget's state and the setter to put a value back.
 * These callbacks hold plain widget pointers, so a widget must still exist whenever the storage
 * uses its binding. Fonts and colours are also converted between their stored form and Qt's types.
 */
#include "forms/storagebinding.h"

#include "controls/catctl97.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <cmath>
#include <memory>

namespace {
// The name is read once, at binding. Widgets with equal object names would get the same key.
QString propertyOf(const QObject* object, const char* property)
{
    return object->objectName() + QLatin1Char('.') + QLatin1String(property);
}

// Height in pixels at 96 dots per inch for a size in points, negative as stored.
int heightForSize(int points) { return -int(std::lround(points * 96.0 / 72.0)); }
} // namespace

QColor colorFromBgr(int bgr)
{
    const auto v = quint32(bgr);
    return QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff));
}

// Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is dropped and the high byte
// stays 0.
int bgrFromColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void applyFontValue(const FontValue& value, QFont& font)
{
    font.setFamily(value.name);
    // With size and height both 0 the font keeps the size it had. The height's sign is ignored, so
    // -11 means 11 pixels.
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

void bindCheckBox(FormStorage& storage, QCheckBox* box)
{
    storage.bindBool(
        propertyOf(box, "Checked"), [box] { return box->isChecked(); },
        [box](bool v) { box->setChecked(v); });
}

void bindRadioButton(FormStorage& storage, QRadioButton* button)
{
    // Unchecking an exclusive radio button is refused by Qt; checking its partner clears it.
    storage.bindBool(
        propertyOf(button, "Checked"), [button] { return button->isChecked(); },
        [button](bool v) { button->setChecked(v); });
}

void bindCheckableAction(FormStorage& storage, QAction* action)
{
    storage.bindBool(
        propertyOf(action, "Checked"), [action] { return action->isChecked(); },
        [action](bool v) { action->setChecked(v); });
}

void bindLineEdit(FormStorage& storage, QLineEdit* edit)
{
    storage.bindText(
        propertyOf(edit, "Text"), [edit] { return edit->text(); },
        [edit](const QString& v) {
            // The flat edit's setter hides QLineEdit's (not virtual) and keeps its own state.
            if (auto* cat = qobject_cast<TCatEdit97*>(edit))
                cat->setText(v);
            else
                edit->setText(v);
        });
}

void bindLabelCaption(FormStorage& storage, QLabel* label)
{
    storage.bindText(
        propertyOf(label, "Caption"), [label] { return label->text(); },
        [label](const QString& v) { label->setText(v); });
}

void bindLabelFont(FormStorage& storage, QLabel* label)
{
    const QString property = propertyOf(label, "Font");
    // Charset, pitch and the pixel height have no exact counterpart in a QFont: they are
    // kept as last restored (or as the defaults) and written back.
    auto kept = std::make_shared<FontValue>(settingDefaultFont(property));
    // Both callbacks share the kept value, which lives as long as either of them. A restore
    // replaces it, so the next read starts from what was restored.
    storage.bindFont(
        property,
        [label, kept] {
            FontValue v = *kept;
            const QFont font = label->font();
            v.name = font.family();
            // pointSize() is -1 for a font set in pixels, and then the kept size and height stay.
            // They also stay when the size is unchanged, so a stored height is not recomputed. A
            // change to 10 points gives 13.33, stored as -13.
            if (font.pointSize() > 0 && font.pointSize() != kept->size) {
                v.size = font.pointSize();
                v.height = heightForSize(v.size);
            }
            v.bold = font.bold();
            v.italic = font.italic();
            v.underline = font.underline();
            v.strikeOut = font.strikeOut();
            v.color = bgrFromColor(label->palette().color(QPalette::WindowText));
            return v;
        },
        [label, kept](const FontValue& v) {
            *kept = v;
            QFont font = label->font();
            applyFontValue(v, font);
            label->setFont(font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colorFromBgr(v.color));
            label->setPalette(palette);
        });
}

// For a top-level window pos() and move() both refer to the corner including the frame, so the
// position survives a save and restore. The size is taken with the frame to match.
void bindWindowPlacement(FormStorage& storage, QWidget* window)
{
    storage.bindPlacement([window] { return window->pos(); },
        [window] { return window->frameGeometry().size(); },
        [window](const QPoint& p) { window->move(p); }, [window] { return window->isMinimized(); });
}
