#include "forms/options.h"

#include "core/formstorage.h"

TformOptions::TformOptions(const Services& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("formOptions"));
}

TformOptions::~TformOptions() = default;

void TformOptions::RestoreOptions() { }
void TformOptions::OpenDialog() { }
void TformOptions::cbAutoHideClick() { }
void TformOptions::btApplyClick() { }
void TformOptions::Button1Click() { }
void TformOptions::ListViewChange(int) { }
void TformOptions::ShowHintInStatus(const QString&) { }
void TformOptions::btPlayClick(QObject*) { }
void TformOptions::btStopClick() { }
void TformOptions::PlaySoundFile(const QString&) { }
void TformOptions::Label3Click() { }
void TformOptions::Label4Click() { }
void TformOptions::FormStorageSavePlacement() { }
bool TformOptions::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}
bool TformOptions::event(QEvent* event) { return QDialog::event(event); }
