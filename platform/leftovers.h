#pragma once

#include <QString>

// Removes the temporary files that writes of `path` killed before their rename left beside it
// ("<name>.XXXXXX", as the checked writer and QSaveFile name them): only this user's regular
// files, and only those older than minAgeMs, so that a write another copy is making at this
// moment keeps its file where no lock keeps the copies apart.
void removeLeftoverTemporaries(const QString& path, qint64 minAgeMs = 0);
