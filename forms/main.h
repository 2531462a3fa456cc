#pragma once

// The main window: a frame with a header (service switch, caption, minimize, close) over two
// panels, the working time (forms/workingtimepanel.h) and the count-down
// (forms/countdownpanel.h), of which one is shown. The frame holds the tray icon and its
// menu, the half-second tick, the dragging by the header, the stored place and the start-up.

#include "core/options.h"
#include "core/reminders.h"
#include "core/services.h"

#include <QWidget>
#include <memory>

class CountDownPanel;
class FormSet;
class FormStorage;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class WorkingTimePanel;

class TformHourvane : public QWidget
{
    Q_OBJECT
public:
    explicit TformHourvane(const Services& services, QWidget* parent = nullptr);
    ~TformHourvane() override;

    // The time log beside the executable where that folder is writable, otherwise in the
    // user's data folder (created on demand).
    static QString timeLogPathFor(const QString& executablePath);

    WorkingTimePanel& workingTime() { return *m_workingTime; }
    CountDownPanel& countDown() { return *m_countDown; }
    // The windows built at their first use.
    FormSet& forms() { return *m_forms; }
    const Services& services() const { return m_services; }
    // The options that counting and reminders read; the Options dialog edits them.
    Options& options() { return m_options; }

    void FormCreate();
    void FormActivate();
    void HideApplicationWindow();
    // The close check: saves the day's total; closing is always allowed. A total that cannot
    // be saved goes to the recovery file, the error to standard error.
    bool FormCloseQuery();
    void SelectService(int n);
    void UpdateTrayAnimation();
    void TimerHourvaneTimer();
    void mnCloseClick();
    void mnRestoreClick();
    void mnHideClick();
    void btSelectServiceClick();
    void mnServiceHourvaneClick();
    void mnServiceCountDownClick();
    void mnStartClick();
    void mnCountDownStartClick();
    void pHeaderMouseDown(QWidget* control, const QPoint& pos);
    void pHeaderMouseMove(QWidget* control, const QPoint& pos);
    void pHeaderMouseUp(QWidget* control, const QPoint& pos);

    bool FirstActivation = true;
    int DragX = -1;
    int DragY = -1;

Q_SIGNALS:
    // The main window has closed: the program ends.
    void mainWindowClosed();
    // The first activation has loaded the log and the user's day: actions from outside the
    // window may run.
    void firstActivationDone();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildMenus();
    void connectPanels();
    // Tab and Shift+Tab walk the visible controls in reading order.
    void setTabChain();
    void bindStorage();
    // An error met while closing: to standard error, as nobody may be kept waiting then.
    static void closeError(const QString& message);
    // Sets the tray tip: the text up to its first "|", at most 63 characters.
    void setTrayTip(const QString& text);
    // The work area of the screen under a window centre (that of the window's screen when
    // the point is on none).
    QRect workAreaAt(const QPoint& windowCentre) const;
    // Moves the window into the nearest work area unless it lies wholly inside one.
    void keepWithinReach();

    Services m_services;
    Options m_options;
    std::unique_ptr<OptionsStorage> m_optionsStorage;
    SoundFilePlayer m_soundPlayer;
    std::unique_ptr<FormSet> m_forms;
    std::unique_ptr<FormStorage> m_storage; // the main window's stored values and place

    QFrame* pForm = nullptr;
    QFrame* pHeader = nullptr;
    QToolButton* btSelectService = nullptr;
    QLabel* lServiceCaption = nullptr;
    QToolButton* btMinimize = nullptr;
    QToolButton* btClose = nullptr;
    WorkingTimePanel* m_workingTime = nullptr; // pFormHourvane
    CountDownPanel* m_countDown = nullptr; // pFormCountDown
    QPushButton* Button1 = nullptr;
    QTimer* TimerHourvane = nullptr;
    TrayIcon* RxTray = nullptr;
    QMenu* popMainMenu = nullptr;
    QAction* mnRestore = nullptr;
    QAction* mnHide = nullptr;
    QAction* mnStart = nullptr;
    QAction* mnStop = nullptr;
    QAction* mnStatistic = nullptr;
    QAction* mnOptions = nullptr;
    QAction* mnCountDownStart = nullptr;
    QAction* mnCountDownStop = nullptr;
    QAction* mnClose = nullptr;
    QMenu* popSelectService = nullptr;
    QAction* mnServiceHourvane = nullptr;
    QAction* mnServiceCountDown = nullptr;
    QWidget* m_dragControl = nullptr;
    bool m_closeHandled = false;
};
