#include "forms/options.h"

#include "core/hverror.h"
#include "core/reminders.h"
#include "forms/colours.h"
#include "forms/errorbox.h"
#include "forms/filenameedit.h"
#include "forms/forms.h"
#include "forms/modal.h"
#include "forms/pictures.h"
#include "forms/settingbinding.h"
#include "forms/spinedit.h"
#include "forms/statusbar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QToolButton>
#include <QtMath>

namespace {

constexpr int ClientWidth = 528;
constexpr int ClientHeight = 341;
constexpr int StatusHeight = 19;
constexpr int ListWidth = 91;
constexpr int PanelWidth = 85;

// A caption that would reach past its group's frame wraps onto further lines within it.
void wrapInside(QLabel* caption)
{
    const QWidget* group = caption->parentWidget();
    const int room = group->contentsRect().right() + 1 - caption->x();
    if (caption->width() <= room)
        return;
    caption->setWordWrap(true);
    caption->resize(room, caption->heightForWidth(room));
}

// The height of plain text wrapped as a QPlainTextEdit wraps it at the given width.
int wrappedTextHeight(const QString& text, const QFont& font, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
    }
    return qCeil(height);
}

// Moves a group's captions down where this style's frame starts below the first of them
// (its title stands above the frame, not on it); returns by how many pixels.
int belowGroupTitle(QGroupBox* group, std::initializer_list<QLabel*> captions)
{
    const int shift = qMax(0, group->contentsRect().top() - (*captions.begin())->y());
    for (QLabel* caption : captions)
        caption->move(caption->x(), caption->y() + shift);
    return shift;
}

// This platform's fonts and group frames take more room than the layout's. On the About page
// the captions go below their groups' titles, the caption above the home page link wraps and
// the link moves below it; the "Contact us" group grows upward into the room that the "About"
// group (one line inside) has to spare, and the "About" group starts below the memo's text.
void fitAboutPage(QPlainTextEdit* memo, QGroupBox* about, QLabel* version, QGroupBox* contact,
    QLabel* welcome, QLabel* mail, QLabel* caption, QLabel* link)
{
    constexpr int GroupsBottom = 316; // the pages' groups end 6 pixels above the status line
    constexpr int GroupGap = 1;
    const int belowLink = contact->height() - (link->geometry().bottom() + 1);
    const int linkGap = link->y() - (caption->geometry().bottom() + 1);
    belowGroupTitle(contact, { welcome, mail, caption, link });
    wrapInside(caption);
    link->move(link->x(), caption->geometry().bottom() + 1 + linkGap);
    const int contactHeight = qMax(contact->height(), link->geometry().bottom() + 1 + belowLink);
    contact->setGeometry(contact->x(), qMin(contact->y(), GroupsBottom - contactHeight + 1),
        contact->width(), contactHeight);

    const int belowVersion = version->y() / 2;
    belowGroupTitle(about, { version });
    const qreal margin = memo->document()->documentMargin();
    const int memoText = memo->y()
        + wrappedTextHeight(memo->toPlainText(), memo->font(), memo->width() - 2 * margin)
        + qCeil(2 * margin);
    const int aboutTop = qMax(about->y(), memoText);
    const int aboutBottom = contact->y() - 1 - GroupGap;
    about->setGeometry(about->x(), aboutTop, about->width(),
        qMax(aboutBottom - aboutTop + 1, version->geometry().bottom() + 1 + belowVersion));
}

// The part of a hint that the status line shows: after "|" when there is one.
QString longHint(const QString& hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace

TformOptions::TformOptions(
    const Services& services, OptionsStorage& storage, SoundFilePlayer& player, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , FormStorage1(&storage)
    , m_services(services)
    , m_player(player)
{
    setObjectName(QStringLiteral("formOptions"));
    setWindowTitle(QCoreApplication::translate("TformOptions", "Options"));
    QFont f = font();
    // The layout is in fixed pixels, laid out for a narrow 8-point font.
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(ClientWidth, ClientHeight);
    setHelpContext(this, HelpContext::Options);

    auto label = [](QWidget* parent, const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        l->adjustSize();
        l->move(x, y);
        return l;
    };
    auto checkBox = [](QWidget* parent, const char* name, const QString& text, const QRect& r,
                        const QString& hint) {
        auto* cb = new QCheckBox(text, parent);
        cb->setObjectName(QLatin1String(name));
        // The caption keeps its place; it may grow to the right where the font is wider.
        cb->setGeometry(r.x(), r.y(), qMax(r.width(), cb->sizeHint().width()), r.height());
        cb->setStatusTip(hint);
        return cb;
    };
    auto spin = [](QWidget* parent, const char* name, const QRect& r) {
        auto* s = new TSpinEdit(parent);
        s->setObjectName(QLatin1String(name));
        s->setGeometry(r);
        return s;
    };
    auto toolButton = [](QWidget* parent, const char* name, const QIcon& picture, const QRect& r,
                          const QString& hint) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        b->setIcon(picture);
        b->setIconSize(QSize(11, 11));
        b->setStatusTip(hint);
        b->setAccessibleName(hint);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    // --- The icon list ---------------------------------------------------------------------
    ListView = new QListWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setGeometry(0, 0, ListWidth, ClientHeight - StatusHeight);
    ListView->setViewMode(QListView::IconMode);
    ListView->setIconSize(QSize(32, 32));
    ListView->setMovement(QListView::Static);
    ListView->setFlow(QListView::TopToBottom);
    ListView->setWrapping(false);
    ListView->setResizeMode(QListView::Adjust);
    ListView->setGridSize(QSize(ListWidth - 6, 62));
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        // The selection stays visible while another control has the focus.
        QPalette pal = ListView->palette();
        pal.setColor(QPalette::Inactive, QPalette::Highlight,
            pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
            pal.color(QPalette::Active, QPalette::HighlightedText));
        ListView->setPalette(pal);
    }
    const struct
    {
        const char* caption;
        QIcon picture;
    } items[] = { { QT_TRANSLATE_NOOP("TformOptions", "Hourvane"), Pictures::pageHourvane() },
        { QT_TRANSLATE_NOOP("TformOptions", "Health Alarm"), Pictures::pageHealthAlarm() },
        { QT_TRANSLATE_NOOP("TformOptions", "About"), Pictures::pageAbout() } };
    for (const auto& item : items) {
        auto* it = new QListWidgetItem(
            item.picture, QCoreApplication::translate("TformOptions", item.caption));
        it->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ListView->addItem(it);
    }

    // --- The pages ---------------------------------------------------------------------------
    Notebook = new QStackedWidget(this);
    Notebook->setObjectName(QStringLiteral("Notebook"));
    Notebook->setGeometry(
        ListWidth, 0, ClientWidth - ListWidth - PanelWidth, ClientHeight - StatusHeight);

    // The pages are parented at once, so that their controls measure in the dialog's font.
    auto* pageGeneral = new QWidget(Notebook);
    pageGeneral->setObjectName(QStringLiteral("General"));
    GroupBox1 = new QGroupBox(QStringLiteral("Hourvane"), pageGeneral);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(5, 5, 341, 311);
    cbAutoStart = checkBox(GroupBox1, "cbAutoStart",
        QCoreApplication::translate("TformOptions", "Auto start Hourvane"), QRect(10, 25, 116, 17),
        QCoreApplication::translate("TformOptions", "Auto start Hourvane when you log in"));
    cbAutoStartTimer = checkBox(GroupBox1, "cbAutoStartTimer",
        QCoreApplication::translate("TformOptions", "Auto start calculating time"),
        QRect(10, 59, 146, 17),
        QCoreApplication::translate(
            "TformOptions", "Auto start calculating time when Hourvane started"));
    cbPauseScreenSaver = checkBox(GroupBox1, "cbPauseScreenSaver",
        QCoreApplication::translate("TformOptions", "Pause when screen saving in process"),
        QRect(10, 93, 201, 17),
        QCoreApplication::translate("TformOptions", "(may be you fall asleep for a while)"));
    cbAutoHide = checkBox(GroupBox1, "cbAutoHide",
        QCoreApplication::translate("TformOptions", "Auto Hide Hourvane"), QRect(10, 127, 121, 17),
        QStringLiteral("Auto minimize Hourvane to system tray when you press \"Start\""));
    Label1 = label(GroupBox1, "Label1",
        QCoreApplication::translate("TformOptions", "Auto save statistic every"), 10, 170);
    Label1->setStatusTip(QCoreApplication::translate(
        "TformOptions", "For preventing lose statistic when system crashes"));
    edSaveTime = spin(
        GroupBox1, "edSaveTime", QRect(qMax(130, Label1->geometry().right() + 4), 165, 46, 21));
    Label2 = label(GroupBox1, "Label2", QCoreApplication::translate("TformOptions", "min."),
        edSaveTime->geometry().right() + 3, 170);
    cbPauseIdle = checkBox(GroupBox1, "cbPauseIdle",
        QCoreApplication::translate("TformOptions", "Pause when idle for"), QRect(10, 204, 116, 17),
        QCoreApplication::translate(
            "TformOptions", "Time without keyboard or mouse input is not counted"));
    edPauseIdle = spin(GroupBox1, "edPauseIdle",
        QRect(qMax(130, cbPauseIdle->geometry().right() + 4), 200, 46, 21));
    lPauseIdleMinutes = label(GroupBox1, "lPauseIdleMinutes",
        QCoreApplication::translate("TformOptions", "minutes"), edPauseIdle->geometry().right() + 3,
        205);
    Notebook->addWidget(pageGeneral);

    auto* pageShedule = new QWidget(Notebook);
    pageShedule->setObjectName(QStringLiteral("Shedule"));
    GroupBox2
        = new QGroupBox(QCoreApplication::translate("TformOptions", "Health alarm"), pageShedule);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(5, 5, 341, 311);
    cbRemindEvery = checkBox(GroupBox2, "cbRemindEvery",
        QCoreApplication::translate("TformOptions", "Remind me to break every"),
        QRect(10, 24, 146, 17),
        QCoreApplication::translate(
            "TformOptions", "Every specified value you will receive message"));
    edRemindEvery = spin(GroupBox2, "edRemindEvery", QRect(157, 20, 49, 21));
    Label15 = label(
        GroupBox2, "Label15", QCoreApplication::translate("TformOptions", "minutes"), 210, 25);
    Label16 = label(
        GroupBox2, "Label16", QCoreApplication::translate("TformOptions", "Warning"), 30, 63);
    edRemindEveryMessage = new QLineEdit(GroupBox2);
    edRemindEveryMessage->setObjectName(QStringLiteral("edRemindEveryMessage"));
    edRemindEveryMessage->setGeometry(75, 57, 258, 21);
    Label17 = label(
        GroupBox2, "Label17", QCoreApplication::translate("TformOptions", "Play sound"), 30, 98);
    edRemindEverySound = new TFilenameEdit(GroupBox2);
    edRemindEverySound->setObjectName(QStringLiteral("edRemindEverySound"));
    edRemindEverySound->setGeometry(85, 93, 209, 21);
    btPlay = toolButton(GroupBox2, "btPlay", Pictures::play(), QRect(296, 93, 19, 21),
        QCoreApplication::translate("TformOptions", "Play"));
    btStop = toolButton(GroupBox2, "btStop", Pictures::stopSound(), QRect(315, 93, 18, 21),
        QCoreApplication::translate("TformOptions", "Stop"));
    cbHoldInFullScreen = checkBox(GroupBox2, "cbHoldInFullScreen",
        QCoreApplication::translate(
            "TformOptions", "Hold reminders while a full-screen window is active"),
        QRect(10, 131, 290, 17),
        QCoreApplication::translate("TformOptions",
            "A reminder waits until a presentation, film or game leaves full screen"));
    cbRemindDone = checkBox(GroupBox2, "cbRemindDone",
        QCoreApplication::translate("TformOptions", "Remind me not to work more than"),
        QRect(10, 165, 181, 17),
        QCoreApplication::translate("TformOptions",
            "When you work more then specified value you will receive warning message"));
    edRemindDone = spin(GroupBox2, "edRemindDone", QRect(192, 161, 39, 21));
    Label11 = label(GroupBox2, "Label11",
        QCoreApplication::translate("TformOptions", "hours per day"), 236, 166);
    cbRemindDoneAgain = checkBox(GroupBox2, "cbRemindDoneAgain",
        QCoreApplication::translate("TformOptions", "If more, display warning every"),
        QRect(30, 201, 161, 17),
        QCoreApplication::translate(
            "TformOptions", "Show warning message again every specified minutes"));
    edRemindDoneAgain = spin(GroupBox2, "edRemindDoneAgain", QRect(192, 197, 49, 21));
    Label13 = label(
        GroupBox2, "Label13", QCoreApplication::translate("TformOptions", "minutes"), 245, 202);
    Label12 = label(
        GroupBox2, "Label12", QCoreApplication::translate("TformOptions", "Warning"), 30, 240);
    edRemindDoneMessage = new QLineEdit(GroupBox2);
    edRemindDoneMessage->setObjectName(QStringLiteral("edRemindDoneMessage"));
    edRemindDoneMessage->setGeometry(75, 234, 258, 21);
    Label14 = label(
        GroupBox2, "Label14", QCoreApplication::translate("TformOptions", "Play sound"), 30, 273);
    edRemindDoneSound = new TFilenameEdit(GroupBox2);
    edRemindDoneSound->setObjectName(QStringLiteral("edRemindDoneSound"));
    edRemindDoneSound->setGeometry(85, 268, 209, 21);
    btPlay1 = toolButton(GroupBox2, "btPlay1", Pictures::play(), QRect(296, 268, 19, 21),
        QCoreApplication::translate("TformOptions", "Play"));
    btStop1 = toolButton(GroupBox2, "btStop1", Pictures::stopSound(), QRect(315, 268, 18, 21),
        QCoreApplication::translate("TformOptions", "Stop"));
    // A screen reader names each field after the captions around it, not after its value, and
    // tells the two sounds' buttons apart by their reminder.
    const auto nameAfter = [](QWidget* field, const QString& caption, const QLabel* unit) {
        field->setAccessibleName(caption + QLatin1Char(' ') + unit->text());
    };
    nameAfter(edSaveTime, Label1->text(), Label2);
    nameAfter(edPauseIdle, cbPauseIdle->text(), lPauseIdleMinutes);
    nameAfter(edRemindEvery, cbRemindEvery->text(), Label15);
    nameAfter(edRemindDone, cbRemindDone->text(), Label11);
    nameAfter(edRemindDoneAgain, cbRemindDoneAgain->text(), Label13);
    // Each caption names the field it stands before, for screen readers and their users.
    Label1->setBuddy(edSaveTime);
    Label16->setBuddy(edRemindEveryMessage);
    Label17->setBuddy(edRemindEverySound);
    Label12->setBuddy(edRemindDoneMessage);
    Label14->setBuddy(edRemindDoneSound);
    for (QToolButton* b : { btPlay, btStop })
        b->setAccessibleDescription(cbRemindEvery->text());
    for (QToolButton* b : { btPlay1, btStop1 })
        b->setAccessibleDescription(cbRemindDone->text());
    // Where this platform's font is wider than the layout's, a control that follows a
    // caption on its row moves right to keep the caption readable; edits keep their right edge.
    auto follow = [](QWidget* caption, QWidget* w, int minX, bool keepRight) {
        const int x = qMax(minX, caption->geometry().right() + 4);
        const QRect r = w->geometry();
        if (x <= r.x())
            return;
        if (keepRight)
            w->setGeometry(x, r.y(), r.right() + 1 - x, r.height());
        else
            w->move(x, r.y());
    };
    follow(cbRemindEvery, edRemindEvery, 157, false);
    follow(edRemindEvery, Label15, 210, false);
    const int limitX
        = qMax(cbRemindDone->geometry().right(), cbRemindDoneAgain->geometry().right()) + 4;
    follow(cbRemindDone, edRemindDone, limitX, false);
    follow(edRemindDone, Label11, 236, false);
    follow(cbRemindDoneAgain, edRemindDoneAgain, limitX, false);
    follow(edRemindDoneAgain, Label13, 245, false);
    follow(Label16, edRemindEveryMessage, 75, true);
    follow(Label12, edRemindDoneMessage, 75, true);
    follow(Label17, edRemindEverySound, 85, true);
    follow(Label14, edRemindDoneSound, 85, true);
    for (QLabel* rowEnd : { Label15, Label11, Label13 })
        wrapInside(rowEnd);
    Notebook->addWidget(pageShedule);

    auto* pageAbout = new QWidget(Notebook);
    pageAbout->setObjectName(QCoreApplication::translate("TformOptions", "About"));
    auto* logo = new TPictureLabel(pageAbout);
    logo->setIcon(Pictures::logo());
    Image1 = logo;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(80, 1, 197, 40);
    Memo1 = new QPlainTextEdit(pageAbout);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(10, 43, 341, 126);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette pal = Memo1->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        Memo1->setPalette(pal);
    }
    // Paragraphs, which the memo wraps at its own width: the text's lines were broken where a
    // narrower font wrapped them, and broken again by a wider one they would leave half lines.
    Memo1->setPlainText(QStringList { QCoreApplication::translate("TformOptions",
                                          "HOURVANE is intended for calculating how much time "
                                          "you spent with your computer. "),
        QCoreApplication::translate("TformOptions",
            "HOURVANE will help prevent you getting computer related injuries by "
            "reminding you to take regular breaks"),
        QCoreApplication::translate("TformOptions",
            "HOURVANE can work with several users and produces statistic about "
            "spent time for day, week, month, etc."),
        QString(),
        QCoreApplication::translate("TformOptions", "Also it has alarm and count-down alarm.") }
                            .join(QLatin1Char('\n')));
    GroupBox3 = new QGroupBox(QCoreApplication::translate("TformOptions", "About"), pageAbout);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(5, 155, 341, 69);
    GroupBox3->setAutoFillBackground(true); // drawn over the memo's lower part
    Label8 = label(
        GroupBox3, "Label8", QCoreApplication::translate("TformOptions", "Version 1.0"), 5, 15);
    GroupBox4 = new QGroupBox(QCoreApplication::translate("TformOptions", "Contact us"), pageAbout);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(5, 225, 341, 91);
    Label5 = label(GroupBox4, "Label5",
        QCoreApplication::translate(
            "TformOptions", "Questions, wishes and bug-reports are welcome"),
        5, 15);
    Label4 = label(
        GroupBox4, "Label4", QStringLiteral("mailto:") + QStringLiteral(HV_SUPPORT_MAIL), 5, 30);
    Label6 = label(GroupBox4, "Label6",
        QCoreApplication::translate(
            "TformOptions", "For more information about this and other tools, visit our home page"),
        5, 55);
    Label3 = label(GroupBox4, "Label3", QStringLiteral(HV_HOME_PAGE), 5, 70);
    for (QLabel* link : { Label3, Label4 }) {
        QFont lf = link->font();
        lf.setUnderline(true);
        link->setFont(lf);
        // Blue where blue reads; on a dark theme the theme's own link colour.
        Colours::keepReadable(link, Qt::blue, QPalette::Link);
        link->setCursor(Qt::PointingHandCursor);
        link->adjustSize();
        link->installEventFilter(this);
    }
    fitAboutPage(Memo1, GroupBox3, Label8, GroupBox4, Label5, Label4, Label6, Label3);
    Notebook->addWidget(pageAbout);

    // --- The button column -------------------------------------------------------------------
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(ClientWidth - PanelWidth, 0, PanelWidth, ClientHeight - StatusHeight);
    auto button = [this](const char* name, const QString& text, int y) {
        auto* b = new QPushButton(text, Panel1);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(5, y, 75, 25);
        return b;
    };
    Button1 = button("Button1", QCoreApplication::translate("TformOptions", "OK"), 10);
    Button1->setDefault(true);
    Button2 = button("Button2", QCoreApplication::translate("TformOptions", "Cancel"), 40);
    btApply = button("btApply", QCoreApplication::translate("TformOptions", "Apply"), 85);

    StatusBar = new TStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setGeometry(0, ClientHeight - StatusHeight, ClientWidth, StatusHeight);
    StatusBar->addPanel(90, Qt::AlignCenter);
    StatusBar->addPanel(-1);
    {
        QStringList captions;
        for (int i = 0; i < ListView->count(); ++i)
            captions << ListView->item(i)->text();
        QStringList hints;
        for (const QWidget* child : findChildren<QWidget*>())
            if (!child->statusTip().isEmpty())
                hints << longHint(child->statusTip());
        StatusBar->fitFont(font(), { captions, hints });
    }

    // --- The options: each control shows the option of its name and puts every edit into the
    // options object at once, then the change handler runs (connected after the start
    // values: the rules take hold with a change).
    m_controls
        = std::make_unique<OptionControls>(FormStorage1->options(), [this] { cbAutoHideClick(); });
    m_controls->bindChildren(this);
    for (QLineEdit* e : std::initializer_list<QLineEdit*> {
             edRemindEverySound, edRemindEveryMessage, edRemindDoneSound, edRemindDoneMessage })
        e->setCursorPosition(0);
    // Before the first change every control stands enabled; a restore that changed an option
    // before the dialog was built was such a change.
    if (options() != Options())
        updateEnabling();

    auto guarded = [](std::function<void()> handler) {
        return [handler = std::move(handler)] { runGuarded(handler); };
    };
    connect(ListView, &QListWidget::currentRowChanged, this,
        [this](int row) { runGuarded([this, row] { ListViewChange(row); }); });
    connect(btApply, &QPushButton::clicked, this, guarded([this] { btApplyClick(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(btPlay, &QToolButton::clicked, this, guarded([this] { btPlayClick(btPlay); }));
    connect(btPlay1, &QToolButton::clicked, this, guarded([this] { btPlayClick(btPlay1); }));
    connect(btStop, &QToolButton::clicked, this, guarded([this] { btStopClick(); }));
    connect(btStop1, &QToolButton::clicked, this, guarded([this] { btStopClick(); }));

    // A click between the items must not leave the list without a selected item.
    connect(ListView, &QListWidget::itemSelectionChanged, this, [this] {
        if (ListView->selectedItems().isEmpty() && ListView->currentItem())
            ListView->currentItem()->setSelected(true);
    });

    ListView->setCurrentRow(0);
}

TformOptions::~TformOptions() = default;

void TformOptions::RestoreOptions()
{
    FormStorage1->RestoreStorage();
    m_controls->load();
}

void TformOptions::OpenDialog()
{
    if (isVisible()) {
        // Opened again from the tray menu while open: the dialog keeps its edits.
        raise();
        activateWindow();
        return;
    }
    btApply->setEnabled(false);
    ListView->setCurrentRow(0);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QRect frame = frameGeometry();
        move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    execModal(this);
}

void TformOptions::cbAutoHideClick()
{
    btApply->setEnabled(true);
    updateEnabling();
}

bool TformOptions::holdsUnappliedChanges() const { return isVisible() && btApply->isEnabled(); }

void TformOptions::updateEnabling()
{
    const bool every = cbRemindEvery->isChecked();
    edRemindEvery->setEnabled(every);
    edRemindEveryMessage->setEnabled(every);
    edRemindEverySound->setEnabled(every);
    const bool done = cbRemindDone->isChecked();
    edRemindDone->setEnabled(done);
    edRemindDoneMessage->setEnabled(done);
    edRemindDoneSound->setEnabled(done);
    cbRemindDoneAgain->setEnabled(done);
    edRemindDoneAgain->setEnabled(done && cbRemindDoneAgain->isChecked());
    edPauseIdle->setEnabled(cbPauseIdle->isChecked());
}

void TformOptions::btApplyClick()
{
    FormStorage1->SaveStorage();
    btApply->setEnabled(false);
}

void TformOptions::Button1Click()
{
    btApplyClick();
    accept();
}

void TformOptions::ListViewChange(int index)
{
    if (index < 0 || index >= ListView->count())
        return;
    Notebook->setCurrentIndex(index);
    StatusBar->setPanelText(0, ListView->item(index)->text());
}

void TformOptions::ShowHintInStatus(const QString& hint)
{
    StatusBar->setPanelText(1, longHint(hint));
}

void TformOptions::btPlayClick(QObject* sender)
{
    const QString text = sender && sender->objectName() == QLatin1String("btPlay")
        ? edRemindEverySound->text()
        : edRemindDoneSound->text();
    PlaySoundFile(text);
}

void TformOptions::btStopClick() { m_player.stop(); }

void TformOptions::PlaySoundFile(const QString& FileName) { m_player.play(FileName); }

void TformOptions::Label3Click()
{
    if (m_services.shell)
        m_services.shell->openUrl(Label3->text());
}

void TformOptions::Label4Click()
{
    if (m_services.shell)
        m_services.shell->openUrl(Label4->text());
}

bool TformOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label3) {
            runGuarded([this] { Label3Click(); });
            return true;
        }
        if (watched == Label4) {
            runGuarded([this] { Label4Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TformOptions::event(QEvent* event)
{
    // The controls' hints reach the dialog as status tips (never as pop-up tips) and go to
    // the status line's second panel.
    if (event->type() == QEvent::StatusTip) {
        ShowHintInStatus(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}
