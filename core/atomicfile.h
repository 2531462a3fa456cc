#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Replaces the file at `path` with `bytes` so that it holds its old bytes or the new ones,
// never a mix, also after a crash or a full disk: a temporary file beside it is written whole,
// flushed to disk (fsync) and renamed over the file, and then the folder is flushed so that the
// rename itself lasts. Every step is checked.
//
// On a failure before the rename the old file is left exactly as it was (or absent), the
// temporary file is removed, and HvError(withSystemReason(failureText, errno)) is thrown. A
// failure of the folder's flush after the rename throws the same way; the file then holds the
// new bytes, and a caller that keeps its data and saves again loses nothing.
//
// A symbolic link is followed: its target gets the new bytes and the link stays. An existing
// file keeps its permission bits; a new one gets 0666 less the umask.
void writeFileAtomically(const QString& path, const QByteArray& bytes, const QString& failureText);
// The time log's text: "Cannot create file <path>".
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// The temporary file's name: "<path>.<6 letters or digits>", or with PerProcess
// "<path>.tmp.<uid>.<pid>.<6 letters or digits>" after the user and process that write it, so
// that a clean-up after a killed writer can tell its own files and whether their writer is
// gone; temporaryFilePrefix() is then "<path>.tmp.<uid>.".
enum class TemporaryNames { Plain, PerProcess };
void writeFileAtomically(
    const QString& path, const QByteArray& bytes, const QString& failureText, TemporaryNames names);
QString temporaryFilePrefix(const QString& path);
// The same with the file's bytes given as pieces written one after the other, so that a large
// file laid out from parts of another is never copied whole in memory.
void writeFileAtomically(
    const QString& path, const QList<QByteArrayView>& pieces, const QString& failureText);
void writeFileAtomically(const QString& path, const QList<QByteArrayView>& pieces,
    const QString& failureText, TemporaryNames names);

// The one form in which the program adds the system's reason to its own error text:
// "<text>: <reason>", e.g. "Cannot create file /x/hourvane.txt: No space left on device".
QString withSystemReason(const QString& text, int errorNumber);
QString withReason(const QString& text, const QString& reason);
