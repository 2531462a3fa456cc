#pragma once

// The program-wide window references. The four permanent windows live for the whole run;
// formStatistic points to the statistics window exactly while it exists.
class TformHourvane;
class TformOptions;
class TformInputStrings;
class TFormMessage;
class TformStatistic;

extern TformHourvane* formHourvane;
extern TformOptions* formOptions;
extern TformInputStrings* formInputStrings;
extern TFormMessage* FormMessage;
extern TformStatistic* formStatistic;

// Help contexts: the numbers under which the help file opens.
namespace HelpContext {
constexpr int MainWindow = 1;
constexpr int WorkingTime = 21;
constexpr int Options = 22;
constexpr int Statistic = 23;
constexpr int CountDown = 31;
}

// Marks a widget with its help context; F1 opens the nearest enclosing context.
class QWidget;
void setHelpContext(QWidget* widget, int context);
int helpContextOf(const QWidget* widget);
