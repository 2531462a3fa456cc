#pragma once

#include <memory>

class OptionsStorage;
class QWidget;
class SoundFilePlayer;
class TFormMessage;
class TformInputStrings;
class TformOptions;
struct Services;

// The owner of the windows that the first paint does not need: the Options dialog, the string
// picker and the message popup. Each is built at its first use and kept, hidden between uses,
// for as long as its owner (the main window) lives. The built...() calls never build.
class FormSet
{
public:
    FormSet(const Services& services, OptionsStorage& optionsStorage, SoundFilePlayer& player,
        QWidget* mainWindow);
    ~FormSet();
    FormSet(const FormSet&) = delete;
    FormSet& operator=(const FormSet&) = delete;

    TformOptions* options();
    TformOptions* builtOptions() const { return m_options.get(); }
    // The picker opens against the main window's bottom-right corner.
    TformInputStrings* picker();
    TformInputStrings* builtPicker() const { return m_picker.get(); }
    TFormMessage* messagePopup();
    TFormMessage* builtMessagePopup() const { return m_popup.get(); }

private:
    const Services& m_services;
    OptionsStorage& m_optionsStorage;
    SoundFilePlayer& m_player;
    QWidget* m_mainWindow;
    std::unique_ptr<TformOptions> m_options;
    std::unique_ptr<TformInputStrings> m_picker;
    std::unique_ptr<TFormMessage> m_popup;
};
