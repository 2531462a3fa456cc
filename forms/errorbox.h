#pragma once

#include <QString>
#include <functional>

// The program's error display: an error box captioned "Hourvane" with a stop icon and OK;
// the message gets a full stop when its last character sorts after ".". The program goes on.
void showErrorBox(const QString& message);

// Tests replace the box with a recorder; pass an empty function to restore the box.
void setErrorBoxHandler(std::function<void(const QString&)> handler);

// Runs an event handler and shows any error that escapes it, so that no exception crosses
// Qt's signal machinery. Returns false when the handler failed.
bool runGuarded(const std::function<void()>& handler);
