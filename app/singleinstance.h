#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

// One running program per user and time log. A later start finds the running one through
// a local socket, asks it to bring its window to the front, and ends; so there is always
// a way in, with a tray or without.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The socket name is made from the user's home folder and the time log's path.
    explicit SingleInstance(const QString& timeLogPath, QObject* parent = nullptr);

    static QString serverNameFor(const QString& home, const QString& timeLogPath);
    QString serverName() const { return m_name; }

    // True when a running program took the request to come to the front.
    bool askRunningToRestore(int timeoutMs = 2000);
    // Becomes the running program. False when another one got there first.
    bool listen();

    std::function<void()> onRestore;

private:
    void acceptConnection();

    QString m_name;
    QLocalServer m_server;
};
