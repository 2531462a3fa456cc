/*
 * Each getter fills its own unique_ptr when it is null and lends out the pointer, so callers must
 * not delete the window. The constructor only keeps what the later building needs.
 */
#include "forms/formset.h"

#include "forms/inputstrings.h"
#include "forms/messg.h"
#include "forms/options.h"

FormSet::FormSet(const Services& services, OptionsStorage& optionsStorage, SoundFilePlayer& player,
    QWidget* mainWindow)
    : m_services(services)
    , m_optionsStorage(optionsStorage)
    , m_player(player)
    , m_mainWindow(mainWindow)
{
}

// Defined here because unique_ptr needs the complete window classes to delete them.
FormSet::~FormSet() = default;

TformOptions* FormSet::options()
{
    if (!m_options)
        m_options = std::make_unique<TformOptions>(m_services, m_optionsStorage, m_player);
    return m_options.get();
}

TformInputStrings* FormSet::picker()
{
    if (!m_picker) {
        m_picker = std::make_unique<TformInputStrings>();
        m_picker->setAnchorWindow(m_mainWindow);
    }
    return m_picker.get();
}

TFormMessage* FormSet::messagePopup()
{
    if (!m_popup)
        m_popup = std::make_unique<TFormMessage>();
    return m_popup.get();
}
