#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

// One running program per user and time log. A later start finds the running one through
// a local socket, asks it to bring its window to the front, and ends; so there is always
// a way in, with a tray or without.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The socket name is made from the user's home folder and the time log's path.
    explicit SingleInstance(const QString& timeLogPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString serverNameFor(const QString& home, const QString& timeLogPath);
    QString serverName() const { return m_name; }
    // The socket's file: in the user's runtime folder when there is one, else in the
    // temporary folder.
    QString socketPath() const { return m_path; }

    // True when a running program took the request to come to the front.
    bool askRunningToRestore(int timeoutMs = 2000);
    // Becomes the running program. False when another one got there first.
    bool listen();

    std::function<void()> onRestore;

private:
    void acceptConnections();
    void serve(int fd, QSocketNotifier* notifier);

    QString m_name;
    QString m_path;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
