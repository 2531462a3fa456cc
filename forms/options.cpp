#include "forms/options.h"

#include "core/formstorage.h"
#include "core/hverror.h"
#include "core/reminders.h"
#include "core/settings.h"
#include "forms/errorbox.h"
#include "forms/filenameedit.h"
#include "forms/forms.h"
#include "forms/modal.h"
#include "forms/spinedit.h"
#include "forms/statusbar.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int ClientWidth = 528;
constexpr int ClientHeight = 341;
constexpr int StatusHeight = 19;
constexpr int ListWidth = 91;
constexpr int PanelWidth = 85;

enum class Picture { Hourvane, HealthAlarm, About, Play, Stop };

void paintPicture(QPainter& p, Picture picture)
{
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::Hourvane: {
        // An hourglass: the working day running out.
        p.setPen(QPen(QColor(90, 60, 20), 2));
        p.drawLine(QPointF(7, 4), QPointF(25, 4));
        p.drawLine(QPointF(7, 28), QPointF(25, 28));
        QPainterPath glass;
        glass.moveTo(9, 5);
        glass.lineTo(23, 5);
        glass.cubicTo(23, 12, 17, 14, 17, 16);
        glass.cubicTo(17, 18, 23, 20, 23, 27);
        glass.lineTo(9, 27);
        glass.cubicTo(9, 20, 15, 18, 15, 16);
        glass.cubicTo(15, 14, 9, 12, 9, 5);
        p.setPen(QPen(QColor(40, 70, 140), 1.2));
        p.setBrush(QColor(220, 235, 255));
        p.drawPath(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 180, 60));
        QPolygonF top;
        top << QPointF(11.5, 9) << QPointF(20.5, 9) << QPointF(16, 14.5);
        p.drawPolygon(top);
        QPolygonF bottom;
        bottom << QPointF(10.5, 26) << QPointF(21.5, 26) << QPointF(16, 21);
        p.drawPolygon(bottom);
        break;
    }
    case Picture::HealthAlarm: {
        // A bell with a red cross: the reminder to rest.
        QPainterPath bell;
        bell.moveTo(6, 23);
        bell.cubicTo(9, 20, 9, 16, 9, 13);
        bell.cubicTo(9, 7, 12, 5, 16, 5);
        bell.cubicTo(20, 5, 23, 7, 23, 13);
        bell.cubicTo(23, 16, 23, 20, 26, 23);
        bell.closeSubpath();
        p.setPen(QPen(QColor(120, 90, 10), 1.2));
        p.setBrush(QColor(250, 210, 70));
        p.drawPath(bell);
        p.drawEllipse(QPointF(16, 26), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(14.5, 10, 3, 9));
        p.drawRect(QRectF(11.5, 13, 9, 3));
        break;
    }
    case Picture::About: {
        p.setPen(QPen(QColor(30, 60, 150), 1.5));
        p.setBrush(QColor(70, 120, 210));
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
        p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
        break;
    }
    case Picture::Play: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 128, 0));
        QPolygonF tri;
        tri << QPointF(2, 1) << QPointF(9, 5.5) << QPointF(2, 10);
        p.drawPolygon(tri);
        break;
    }
    case Picture::Stop:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawRect(QRectF(1.5, 1.5, 8, 8));
        break;
    }
}

// Drawn at several densities so that the pictures stay crisp on high-density screens.
QIcon pictureIcon(Picture picture, const QSize& size, const QColor& background = Qt::transparent)
{
    QIcon icon;
    for (int scale : { 1, 2, 3 }) {
        QPixmap pm(size * scale);
        pm.fill(background);
        QPainter p(&pm);
        p.scale(scale, scale);
        paintPicture(p, picture);
        p.end();
        pm.setDevicePixelRatio(scale);
        icon.addPixmap(pm);
    }
    return icon;
}

QPixmap logoPixmap(qreal dpr)
{
    const QSize size(197, 40);
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(2, 4);
    paintPicture(p, Picture::Hourvane);
    p.restore();
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(24);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    const QRectF textRect(40, 0, 157, 40);
    p.setPen(QColor(160, 160, 160));
    p.drawText(textRect.translated(1.5, 1.5), Qt::AlignVCenter | Qt::AlignLeft,
        QStringLiteral("HOURVANE"));
    p.setPen(QColor(0, 0, 128));
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("HOURVANE"));
    return pm;
}

QString storedProperty(const QObject* control, const char* name)
{
    return control->objectName() + QLatin1Char('.') + QLatin1String(name);
}

// The part of a hint that the status line shows: after "|" when there is one.
QString longHint(const QString& hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace

TformOptions::TformOptions(const Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("formOptions"));
    setWindowTitle(QStringLiteral("Options"));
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
        const int needed = cb->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, cb)
            + cb->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, cb)
            + cb->fontMetrics().horizontalAdvance(text) + 2;
        cb->setGeometry(r.x(), r.y(), qMax(r.width(), needed), r.height());
        cb->setStatusTip(hint);
        return cb;
    };
    auto spin = [](QWidget* parent, const char* name, const QRect& r) {
        auto* s = new TSpinEdit(parent);
        s->setObjectName(QLatin1String(name));
        s->setGeometry(r);
        return s;
    };
    auto toolButton = [](QWidget* parent, const char* name, Picture picture, const QRect& r,
                          const QString& hint) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        b->setIcon(pictureIcon(picture, QSize(11, 11)));
        b->setIconSize(QSize(11, 11));
        b->setStatusTip(hint);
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
        pal.setColor(QPalette::Base, Qt::white);
        ListView->setPalette(pal);
    }
    const struct
    {
        const char* caption;
        Picture picture;
    } items[] = { { "Hourvane", Picture::Hourvane }, { "Health Alarm", Picture::HealthAlarm },
        { "About", Picture::About } };
    for (const auto& item : items) {
        auto* it = new QListWidgetItem(
            pictureIcon(item.picture, QSize(32, 32), Qt::white), QLatin1String(item.caption));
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
    cbAutoStart = checkBox(GroupBox1, "cbAutoStart", QStringLiteral("Auto start Hourvane"),
        QRect(10, 25, 116, 17), QStringLiteral("Auto start Hourvane when Windows started"));
    cbAutoStartTimer = checkBox(GroupBox1, "cbAutoStartTimer",
        QStringLiteral("Auto start calculating time"), QRect(10, 59, 146, 17),
        QStringLiteral("Auto start calculating time when Hourvane started"));
    cbPauseScreenSaver = checkBox(GroupBox1, "cbPauseScreenSaver",
        QStringLiteral("Pause when screen saving in process"), QRect(10, 93, 201, 17),
        QStringLiteral("(may be you fall asleep for a while)"));
    cbAutoHide = checkBox(GroupBox1, "cbAutoHide", QStringLiteral("Auto Hide Hourvane"),
        QRect(10, 127, 121, 17),
        QStringLiteral("Auto minimize Hourvane to system tray when you press \"Start\""));
    Label1 = label(GroupBox1, "Label1", QStringLiteral("Auto save statistic every"), 10, 170);
    Label1->setStatusTip(QStringLiteral("For preventing lose statistic when system crashes"));
    edSaveTime = spin(
        GroupBox1, "edSaveTime", QRect(qMax(130, Label1->geometry().right() + 4), 165, 46, 21));
    Label2 = label(
        GroupBox1, "Label2", QStringLiteral("min."), edSaveTime->geometry().right() + 3, 170);
    Notebook->addWidget(pageGeneral);

    auto* pageShedule = new QWidget(Notebook);
    pageShedule->setObjectName(QStringLiteral("Shedule"));
    GroupBox2 = new QGroupBox(QStringLiteral("Health alarm"), pageShedule);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(5, 5, 341, 311);
    cbRemindEvery = checkBox(GroupBox2, "cbRemindEvery", QStringLiteral("Remind me to break every"),
        QRect(10, 24, 146, 17), QStringLiteral("Every specified value you will receive message"));
    edRemindEvery = spin(GroupBox2, "edRemindEvery", QRect(157, 20, 49, 21));
    Label15 = label(GroupBox2, "Label15", QStringLiteral("minutes"), 210, 25);
    Label16 = label(GroupBox2, "Label16", QStringLiteral("Warning"), 30, 63);
    edRemindEveryMessage = new QLineEdit(GroupBox2);
    edRemindEveryMessage->setObjectName(QStringLiteral("edRemindEveryMessage"));
    edRemindEveryMessage->setGeometry(75, 57, 258, 21);
    Label17 = label(GroupBox2, "Label17", QStringLiteral("Play sound"), 30, 98);
    edRemindEverySound = new TFilenameEdit(GroupBox2);
    edRemindEverySound->setObjectName(QStringLiteral("edRemindEverySound"));
    edRemindEverySound->setGeometry(85, 93, 209, 21);
    btPlay = toolButton(
        GroupBox2, "btPlay", Picture::Play, QRect(296, 93, 19, 21), QStringLiteral("Play"));
    btStop = toolButton(
        GroupBox2, "btStop", Picture::Stop, QRect(315, 93, 18, 21), QStringLiteral("Stop"));
    cbRemindDone = checkBox(GroupBox2, "cbRemindDone",
        QStringLiteral("Remind me not to work more than"), QRect(10, 165, 181, 17),
        QStringLiteral("When you work more then specified value you will receive warning message"));
    edRemindDone = spin(GroupBox2, "edRemindDone", QRect(192, 161, 39, 21));
    Label11 = label(GroupBox2, "Label11", QStringLiteral("hours per day"), 236, 166);
    cbRemindDoneAgain = checkBox(GroupBox2, "cbRemindDoneAgain",
        QStringLiteral("If more, display warning every"), QRect(30, 201, 161, 17),
        QStringLiteral("Show warning message again every specified minutes"));
    edRemindDoneAgain = spin(GroupBox2, "edRemindDoneAgain", QRect(192, 197, 49, 21));
    Label13 = label(GroupBox2, "Label13", QStringLiteral("minutes"), 245, 202);
    Label12 = label(GroupBox2, "Label12", QStringLiteral("Warning"), 30, 240);
    edRemindDoneMessage = new QLineEdit(GroupBox2);
    edRemindDoneMessage->setObjectName(QStringLiteral("edRemindDoneMessage"));
    edRemindDoneMessage->setGeometry(75, 234, 258, 21);
    Label14 = label(GroupBox2, "Label14", QStringLiteral("Play sound"), 30, 273);
    edRemindDoneSound = new TFilenameEdit(GroupBox2);
    edRemindDoneSound->setObjectName(QStringLiteral("edRemindDoneSound"));
    edRemindDoneSound->setGeometry(85, 268, 209, 21);
    btPlay1 = toolButton(
        GroupBox2, "btPlay1", Picture::Play, QRect(296, 268, 19, 21), QStringLiteral("Play"));
    btStop1 = toolButton(
        GroupBox2, "btStop1", Picture::Stop, QRect(315, 268, 18, 21), QStringLiteral("Stop"));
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
    Notebook->addWidget(pageShedule);

    auto* pageAbout = new QWidget(Notebook);
    pageAbout->setObjectName(QStringLiteral("About"));
    Image1 = new QLabel(pageAbout);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(80, 1, 197, 40);
    Image1->setPixmap(logoPixmap(qMax<qreal>(1, devicePixelRatioF())));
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
    Memo1->setPlainText(
        QStringList { QStringLiteral("HOURVANE is intended for calculating how much time "
                                     "you spent with "),
            QStringLiteral("your computer. "),
            QStringLiteral("HOURVANE will help prevent you getting computer related injuries by "),
            QStringLiteral("reminding you to take regular breaks"),
            QStringLiteral("HOURVANE can work with several users and produces statistic about "),
            QStringLiteral("spent time for day, week, month, etc."), QString(),
            QStringLiteral("Also it has alarm and count-down alarm.") }
            .join(QLatin1Char('\n')));
    GroupBox3 = new QGroupBox(QStringLiteral("About"), pageAbout);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(5, 155, 341, 69);
    GroupBox3->setAutoFillBackground(true); // drawn over the memo's lower part
    Label8 = label(GroupBox3, "Label8", QStringLiteral("Version 1.0"), 5, 15);
    GroupBox4 = new QGroupBox(QStringLiteral("Contact us"), pageAbout);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(5, 225, 341, 91);
    Label5 = label(GroupBox4, "Label5",
        QStringLiteral("Questions, wishes and bug-reports are welcome"), 5, 15);
    Label4 = label(
        GroupBox4, "Label4", QStringLiteral("mailto:") + QStringLiteral(HV_SUPPORT_MAIL), 5, 30);
    Label6 = label(GroupBox4, "Label6",
        QStringLiteral("For more information about this and other tools, visit our home page"), 5,
        55);
    Label3 = label(GroupBox4, "Label3", QStringLiteral(HV_HOME_PAGE), 5, 70);
    for (QLabel* link : { Label3, Label4 }) {
        QFont lf = link->font();
        lf.setUnderline(true);
        link->setFont(lf);
        QPalette pal = link->palette();
        pal.setColor(QPalette::WindowText, Qt::blue);
        link->setPalette(pal);
        link->setCursor(Qt::PointingHandCursor);
        link->adjustSize();
        link->installEventFilter(this);
    }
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
    Button1 = button("Button1", QStringLiteral("OK"), 10);
    Button1->setDefault(true);
    Button2 = button("Button2", QStringLiteral("Cancel"), 40);
    btApply = button("btApply", QStringLiteral("Apply"), 85);

    StatusBar = new TStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setGeometry(0, ClientHeight - StatusHeight, ClientWidth, StatusHeight);
    StatusBar->addPanel(90, Qt::AlignCenter);
    StatusBar->addPanel(-1);

    // --- Start values and the storage ------------------------------------------------------
    FormStorage1 = std::make_unique<FormStorage>(
        m_services.settings, Settings::sectionOptions, false, false);
    FormStorage1->OnSavePlacement = [this] { FormStorageSavePlacement(); };
    for (QCheckBox* cb : { cbAutoStart, cbAutoStartTimer, cbPauseScreenSaver, cbAutoHide,
             cbRemindDone, cbRemindDoneAgain, cbRemindEvery }) {
        const QString prop = storedProperty(cb, "Checked");
        cb->setChecked(settingDefaultBool(prop));
        FormStorage1->bindBool(
            prop, [cb] { return cb->isChecked(); }, [cb](bool v) { cb->setChecked(v); });
    }
    for (TSpinEdit* s : { edSaveTime, edRemindDone, edRemindDoneAgain, edRemindEvery }) {
        const QString prop = storedProperty(s, "Value");
        const SpinRange range = settingRange(prop);
        s->setRange(range.minimum, range.maximum);
        s->setSingleStep(range.step);
        s->setValue(settingDefaultSpin(prop));
        FormStorage1->bindSpin(
            prop, [s] { return s->value(); }, [s](int v) { s->setValue(v); });
    }
    for (QLineEdit* e : std::initializer_list<QLineEdit*> {
             edRemindEverySound, edRemindEveryMessage, edRemindDoneSound, edRemindDoneMessage }) {
        const QString prop = storedProperty(e, "Text");
        e->setText(settingDefaultText(prop));
        e->setCursorPosition(0);
        FormStorage1->bindText(
            prop, [e] { return e->text(); }, [e](const QString& v) { e->setText(v); });
    }

    // --- Handlers (connected after the start values: the rules take hold with a change) ---
    auto guarded = [](std::function<void()> handler) {
        return [handler = std::move(handler)] { runGuarded(handler); };
    };
    for (QCheckBox* cb : { cbAutoStart, cbAutoStartTimer, cbPauseScreenSaver, cbAutoHide,
             cbRemindDone, cbRemindDoneAgain, cbRemindEvery })
        connect(cb, &QCheckBox::toggled, this, guarded([this] { cbAutoHideClick(); }));
    for (TSpinEdit* s : { edSaveTime, edRemindDone, edRemindDoneAgain, edRemindEvery })
        connect(s, &TSpinEdit::changed, this, guarded([this] { cbAutoHideClick(); }));
    for (QLineEdit* e : std::initializer_list<QLineEdit*> {
             edRemindEverySound, edRemindEveryMessage, edRemindDoneSound, edRemindDoneMessage })
        connect(e, &QLineEdit::textChanged, this, guarded([this] { cbAutoHideClick(); }));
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

void TformOptions::RestoreOptions() { FormStorage1->RestoreStorage(); }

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

void TformOptions::btStopClick()
{
    if (m_soundGiven && m_services.sound)
        m_services.sound->stop();
}

void TformOptions::PlaySoundFile(const QString& FileName)
{
    const QString name = hv::soundFileName(FileName);
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return;
    m_soundGiven = true;
    if (m_services.sound)
        m_services.sound->play(name);
}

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

void TformOptions::FormStorageSavePlacement()
{
    if (m_services.autoStart)
        m_services.autoStart->setEnabled(cbAutoStart->isChecked(), m_services.executablePath);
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
