#pragma once

#include <QString>
#include <stdexcept>

// The program's one error type: it carries the text that the error box shows.
class HvError : public std::runtime_error
{
public:
    explicit HvError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The text of any exception, as the error box shows it.
inline QString errorText(const std::exception& e)
{
    if (auto* hv = dynamic_cast<const HvError*>(&e))
        return hv->message();
    return QString::fromLocal8Bit(e.what());
}

// Appends a full stop when the text's last character sorts after "." (so "x" gets one,
// "x." and "x)" do not).
inline QString withFullStop(const QString& text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}
