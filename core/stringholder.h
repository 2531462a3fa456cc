#pragma once

#include <QString>
#include <QStringList>

// A sorted list of texts without duplicates, letter case aside (`slUsers`, `slCountDownComment`).
// The text as first added stays.
class StringHolder
{
public:
    // Adds text unless an equal one (letter case aside) is present; returns whether added.
    bool add(const QString& text);
    bool contains(const QString& text) const;
    // Replaces the content, sorting and dropping duplicates.
    void setItems(const QStringList& items);
    const QStringList& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    void clear() { m_items.clear(); }

private:
    QStringList m_items;
};
