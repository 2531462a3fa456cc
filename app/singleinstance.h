#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

// One running program per user and time log where there is no session bus (whose name is
// the guard otherwise). A later start finds the running one through a local socket, asks
// it to bring its window to the front, and ends; so there is always a way in, with a tray
// or without.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The socket name is made from the user's home folder and the time log's path.
    explicit SingleInstance(const QString& timeLogPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString serverNameFor(const QString& home, const QString& timeLogPath);
    QString serverName() const { return m_name; }
    // The socket's file: in the user's runtime folder when that is private to the user, else
    // in a private folder of the user's in the temporary folder ("hourvane-<uid>"), else
    // (another user made that name first) in "hourvane" in the user's cache folder, with a
    // part for the computer. Empty when none is private: the program then runs without it.
    QString socketPath() const { return m_path; }

    // True when a running program of this same user took the request to come to the front;
    // an answer from another user's process is never taken.
    bool askRunningToRestore(int timeoutMs = 2000);
    // Becomes the running program. False when another one got there first, or without a
    // private place for the socket. Requests from other users are not served.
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
