#include "forms/errorbox.h"

#include "core/hverror.h"

#include <QApplication>
#include <QMessageBox>

namespace {
std::function<void(const QString&)>& handlerSlot()
{
    static std::function<void(const QString&)> handler;
    return handler;
}
}

void setErrorBoxHandler(std::function<void(const QString&)> handler)
{
    handlerSlot() = std::move(handler);
}

void showErrorBox(const QString& message)
{
    const QString text = withFullStop(message);
    if (handlerSlot()) {
        handlerSlot()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Hourvane"), text, QMessageBox::Ok);
    box.exec();
}

bool runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        showErrorBox(errorText(e));
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error"));
    }
    return false;
}
