#pragma once

// The program-wide reference to the statistics window: it points to the window exactly while
// it exists (from its opening until it closes).
class TformStatistic;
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
