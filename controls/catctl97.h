#pragma once

#include <QLineEdit>
#include <QRegion>

class SettingsStore;

// The program's single-line edit. In its flat style (Style97, the default) it has no
// border of its own and paints a 3-pixel frame that is flat while idle and shows a sunken
// edge while it has the focus or the mouse is over it; in its plain style it is an
// ordinary bordered edit. It can keep its own text in the settings store or in an INI
// file (only while Active).
class TCatEdit97 : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString IniFile READ IniFile WRITE setIniFile)
    Q_PROPERTY(QString IniSection READ IniSection WRITE setIniSection)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString TextDefault READ TextDefault WRITE setTextDefault)
    Q_PROPERTY(bool Active READ Active WRITE setActive)
    Q_PROPERTY(bool Style97 READ Style97 WRITE setStyle97)
    Q_PROPERTY(bool UseRegistry READ UseRegistry WRITE setUseRegistry)

public:
    // Width of the frame the flat style paints on every side, in pixels.
    static constexpr int FrameWidth = 3;
    static constexpr int FlatHeight = 19;
    static constexpr int PlainHeight = 21;

    // store: where the registry form of the own persistence reads and writes; without
    // one, loading gives TextDefault and saving does nothing.
    explicit TCatEdit97(QWidget* parent = nullptr, SettingsStore* store = nullptr);
    // Saves the text when Active and modified, as OwnerDestroyed does (once).
    ~TCatEdit97() override;

    QString IniFile() const { return m_iniFile; }
    void setIniFile(const QString& value) { m_iniFile = value; }
    QString IniSection() const { return m_iniSection; }
    void setIniSection(const QString& value) { m_iniSection = value; }
    QString TextDefault() const { return m_textDefault; }
    void setTextDefault(const QString& value) { m_textDefault = value; }
    bool Active() const { return m_active; }
    void setActive(bool value) { m_active = value; }
    bool Style97() const { return m_style97; }
    void setStyle97(bool value);
    bool UseRegistry() const { return m_useRegistry; }
    void setUseRegistry(bool value) { m_useRegistry = value; }

    SettingsStore* settingsStore() const { return m_store; }
    void setSettingsStore(SettingsStore* store) { m_store = store; }

    // The Text setter: the same text does nothing (no change signal); another text is set
    // (textChanged fires) and the edit is then marked modified as if typed. Hides
    // QLineEdit::setText, which is not virtual: call it through a TCatEdit97 pointer.
    void setText(const QString& value);

    // Run once the owning window has configured the control (after its properties are
    // set): AdjustHeight, then LoadText when Active. Runs by itself when the control is
    // first polished (shown) unless the window ran it before; runs only once.
    void Loaded();
    // Flat style only: height = the font's text height + 6.
    void AdjustHeight();
    // Own persistence; both do nothing unless Active, and never report a failure.
    void LoadText();
    void SaveText();
    // Repaints the flat frame (the whole frame for an empty region).
    void DrawFrame(const QRegion& region = QRegion());
    // The owning window goes away: saves when modified and Active. Runs at most once;
    // the destructor runs it when nothing did before.
    void OwnerDestroyed();

    // Whether the frame shows its sunken edge (focus or mouse over, enabled or not).
    bool isFrameHot() const;
    bool MouseInControl() const { return m_mouseInControl; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyStyle();
    void updateBackground();
    QString registryKey() const;

    SettingsStore* m_store = nullptr;
    QString m_iniFile;
    QString m_iniSection;
    QString m_textDefault;
    bool m_active = false;
    bool m_style97 = false;
    bool m_useRegistry = true;
    bool m_mouseInControl = false;
    bool m_ownerDestroyedDone = false;
    bool m_loaded = false;
};
