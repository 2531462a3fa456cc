/*
 * Defines the pointer to the statistics window and stores help contexts as a dynamic property of
 * widgets, searched from a widget up through its parents.
 */
#include "forms/forms.h"

#include <QVariant>
#include <QWidget>

TformStatistic* formStatistic = nullptr;

namespace {
const char HelpContextProperty[] = "hvHelpContext";
}

void setHelpContext(QWidget* widget, int context)
{
    widget->setProperty(HelpContextProperty, context);
}

int helpContextOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(HelpContextProperty);
        // Zero or less counts as unset, and the search goes on to the parent.
        if (v.isValid() && v.toInt() > 0)
            return v.toInt();
    }
    return 0;
}
