#pragma once

// A window's persisted settings: its stored properties are bound through getter and setter
// callbacks (so this stays free of widgets) and read from / written to one section of a
// SettingsStore. The stored order is the settings table's order, not the binding order.

#include "core/settings.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class SettingsStore;

class FormStorage
{
public:
    // `active`: the window restores on showing and saves on closing, and a save before the
    // first restore of the run does nothing. `hasPosition`: the storage writes and reads the
    // window placement values (only the main window's does).
    FormStorage(SettingsStore* store, const QString& section, bool active, bool hasPosition);
    ~FormStorage();
    FormStorage(const FormStorage&) = delete;
    FormStorage& operator=(const FormStorage&) = delete;

    // Binds a declared setting of this storage's section to a getter and a setter; a
    // setting of another section, or bound twice, throws std::logic_error (a programming
    // error). A whole number's setter gets a value inside the declared range.
    // (The value type comes from the key alone, so that lambdas convert.)
    template <typename T>
    void bind(SettingKey<T> key, std::function<typename SettingKey<T>::Value()> get,
        std::function<void(const typename SettingKey<T>::Value&)> set);
    // The window's place: its top-left corner and size in screen coordinates, and a move
    // of its top-left corner. `isMinimized` may be empty; it decides ShowCmd (2 or 1).
    void bindPlacement(std::function<QPoint()> getLeftTop, std::function<QSize()> getSize,
        std::function<void(const QPoint&)> moveTo, std::function<bool()> isMinimized = {});

    // Reads each bound value with the current value as default and calls its setter only
    // when the value read differs from the current one (setters raise change events).
    // Reading errors are ignored value by value.
    void RestoreStorage();
    // Writes the placement (when it has one) and every bound property, then raises
    // OnSavePlacement. Throws HvError on a failed write; values written before it stay
    // written and OnSavePlacement is not raised. An active storage that was never
    // restored in this run writes nothing.
    void SaveStorage();

    // Raised after a complete save (the Options dialog updates the auto-start entry).
    std::function<void()> OnSavePlacement;

    bool isActive() const { return m_active; }
    bool hasPosition() const { return m_hasPosition; }
    QString section() const { return m_section; }
    bool restoredOnce() const { return m_restoredOnce; }
    bool savedSinceRestore() const { return m_savedSinceRestore; }

private:
    struct Binding;
    void addBinding(std::unique_ptr<Binding> binding);
    void restorePlacement();
    void savePlacement();

    SettingsStore* m_store;
    QString m_section;
    bool m_active;
    bool m_hasPosition;
    bool m_restoredOnce = false;
    bool m_savedSinceRestore = false;
    std::vector<std::unique_ptr<Binding>> m_bindings;

    std::function<QPoint()> m_getLeftTop;
    std::function<QSize()> m_getSize;
    std::function<void(const QPoint&)> m_moveTo;
    std::function<bool()> m_isMinimized;
    // Placement parts that have no meaning here; kept as read and written back.
    int m_flags = 0;
    QList<int> m_minMaxPos { -1, -1, -1, -1 };
};
