#pragma once

// Tests that build a window once in every language the program ships.

#include "translations/languages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTranslator>

// The "language" column with a row for English ("") and one per shipped language.
inline void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : Languages::shipped())
        QTest::newRow(qPrintable(language)) << language;
}

// Holds a language's program translation installed while windows are built in it, as the
// program builds them after it installs the translation; English installs nothing.
class LanguageScope
{
public:
    explicit LanguageScope(const QString& language)
    {
        if (language.isEmpty())
            return;
        m_loaded = Languages::load(language, m_program, m_qt);
        if (m_loaded)
            QCoreApplication::installTranslator(&m_program);
    }
    ~LanguageScope() { QCoreApplication::removeTranslator(&m_program); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    // False when a language was asked for and its translation did not load.
    bool loaded(const QString& language) const { return language.isEmpty() || m_loaded; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_loaded = false;
};

// The mnemonics of a window's captioned buttons and of its labels that lead to a field:
// "<object name>: <text>" where one is missing or taken twice.
inline QStringList mnemonicFaults(const QWidget* window)
{
    QStringList faults;
    QHash<int, QString> taken;
    const auto claim = [&](const QWidget* widget, const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        const QString id = widget->objectName() + QStringLiteral(": ") + text;
        if (key.isEmpty()) {
            faults << id + QStringLiteral(" has no mnemonic");
            return;
        }
        const int letter = key[0].key();
        if (taken.contains(letter))
            faults << id + QStringLiteral(" has the mnemonic of ") + taken.value(letter);
        taken.insert(letter, id);
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            claim(button, button->text());
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            claim(label, label->text());
    return faults;
}
