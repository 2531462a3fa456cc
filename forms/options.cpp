#include "forms/options.h"

#include "controls/colours.h"
#include "controls/linklabel.h"
#include "controls/pictures.h"
#include "controls/spinedit.h"
#include "controls/statusline.h"
#include "core/hverror.h"
#include "core/reminders.h"
#include "forms/errorbox.h"
#include "forms/filenameedit.h"
#include "forms/forms.h"
#include "forms/modal.h"
#include "forms/settingbinding.h"
#include "ui_options.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QToolButton>

namespace {

// The part of a hint that the status line shows: after "|" when there is one.
// A caption as a reader speaks it: without the "&" that marks its mnemonic ("&&" is an "&").
QString spoken(const QString& caption)
{
    QString text;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
            break;
        text += caption.at(i);
    }
    return text;
}

QString longHint(const QString& hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace

TformOptions::TformOptions(
    const Services& services, OptionsStorage& storage, SoundFilePlayer& player, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_formStorage(&storage)
    , m_services(services)
    , m_player(player)
    , m_ui(std::make_unique<Ui::TformOptions>())
{
    setObjectName(QStringLiteral("formOptions"));
    QFont f = font();
    // The dialog is sized for a narrow 8-point font; its layouts make room for wider ones.
    f.setPixelSize(11);
    setFont(f);
    m_ui->setupUi(this);
    setHelpContext(this, HelpContext::Options);
    // The dialog keeps its size, unless a translation's texts need more room than it has.
    layout()->activate();
    setFixedSize(size().expandedTo(minimumSizeHint()));

    cbAutoStart = m_ui->cbAutoStart;
    cbAutoStartTimer = m_ui->cbAutoStartTimer;
    cbPauseScreenSaver = m_ui->cbPauseScreenSaver;
    cbAutoHide = m_ui->cbAutoHide;
    edSaveTime = m_ui->edSaveTime;
    cbRemindDone = m_ui->cbRemindDone;
    cbRemindDoneAgain = m_ui->cbRemindDoneAgain;
    cbRemindEvery = m_ui->cbRemindEvery;
    edRemindDone = m_ui->edRemindDone;
    edRemindDoneAgain = m_ui->edRemindDoneAgain;
    edRemindEvery = m_ui->edRemindEvery;
    cbPauseIdle = m_ui->cbPauseIdle;
    edPauseIdle = m_ui->edPauseIdle;
    lPauseIdleMinutes = m_ui->lPauseIdleMinutes;
    cbHoldInFullScreen = m_ui->cbHoldInFullScreen;
    edRemindEverySound = m_ui->edRemindEverySound;
    edRemindEveryMessage = m_ui->edRemindEveryMessage;
    edRemindDoneSound = m_ui->edRemindDoneSound;
    edRemindDoneMessage = m_ui->edRemindDoneMessage;
    ListView = m_ui->ListView;
    Notebook = m_ui->Notebook;
    Panel1 = m_ui->Panel1;
    Button1 = m_ui->Button1;
    Button2 = m_ui->Button2;
    btApply = m_ui->btApply;
    StatusBar = m_ui->StatusBar;
    GroupBox1 = m_ui->GroupBox1;
    Label1 = m_ui->Label1;
    Label2 = m_ui->Label2;
    GroupBox2 = m_ui->GroupBox2;
    Label11 = m_ui->Label11;
    Label12 = m_ui->Label12;
    Label13 = m_ui->Label13;
    Label14 = m_ui->Label14;
    Label15 = m_ui->Label15;
    Label16 = m_ui->Label16;
    Label17 = m_ui->Label17;
    btPlay = m_ui->btPlay;
    btStop = m_ui->btStop;
    btPlay1 = m_ui->btPlay1;
    btStop1 = m_ui->btStop1;
    Image1 = m_ui->Image1;
    Memo1 = m_ui->Memo1;
    GroupBox3 = m_ui->GroupBox3;
    GroupBox4 = m_ui->GroupBox4;
    Label3 = m_ui->Label3;
    Label4 = m_ui->Label4;
    Label5 = m_ui->Label5;
    Label6 = m_ui->Label6;
    Label8 = m_ui->Label8;

    // --- The icon list ---------------------------------------------------------------------
    {
        // The selection stays visible while another control has the focus.
        QPalette pal = ListView->palette();
        pal.setColor(QPalette::Inactive, QPalette::Highlight,
            pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
            pal.color(QPalette::Active, QPalette::HighlightedText));
        ListView->setPalette(pal);
    }
    const QIcon pagePictures[]
        = { Pictures::pageHourvane(), Pictures::pageHealthAlarm(), Pictures::pageAbout() };
    for (int i = 0; i < ListView->count(); ++i)
        ListView->item(i)->setIcon(pagePictures[i]);

    // --- Page "Shedule" ---------------------------------------------------------------------
    btPlay->setIcon(Pictures::play());
    btPlay1->setIcon(Pictures::play());
    btStop->setIcon(Pictures::stopSound());
    btStop1->setIcon(Pictures::stopSound());
    // A screen reader names each field after the captions around it, not after its value, and
    // tells the two sounds' buttons apart by their reminder.
    const auto nameAfter = [](QWidget* field, const QString& caption, const QLabel* unit) {
        field->setAccessibleName(spoken(caption) + QLatin1Char(' ') + unit->text());
    };
    nameAfter(edSaveTime, Label1->text(), Label2);
    nameAfter(edPauseIdle, cbPauseIdle->text(), lPauseIdleMinutes);
    nameAfter(edRemindEvery, cbRemindEvery->text(), Label15);
    nameAfter(edRemindDone, cbRemindDone->text(), Label11);
    nameAfter(edRemindDoneAgain, cbRemindDoneAgain->text(), Label13);
    // Each sound's browse, Play and Stop follow its field in the Tab order.
    const struct
    {
        TFilenameEdit* sound;
        QToolButton* play;
        QToolButton* stop;
        QCheckBox* reminder;
    } sounds[] = { { edRemindEverySound, btPlay, btStop, cbRemindEvery },
        { edRemindDoneSound, btPlay1, btStop1, cbRemindDone } };
    for (const auto& row : sounds) {
        QToolButton* browse = row.sound->browseButton();
        browse->setFocusPolicy(Qt::TabFocus);
        for (QToolButton* b : { browse, row.play, row.stop })
            b->setAccessibleDescription(spoken(row.reminder->text()));
        setTabOrder(row.sound, browse);
        setTabOrder(browse, row.play);
    }

    // --- Page "About" -----------------------------------------------------------------------
    static_cast<PictureLabel*>(Image1)->setIcon(Pictures::logo());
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
    Label4->setText(QStringLiteral("mailto:") + QStringLiteral(HV_SUPPORT_MAIL));
    Label3->setText(QStringLiteral(HV_HOME_PAGE));
    for (QLabel* link : { Label3, Label4 }) {
        QFont lf = link->font();
        lf.setUnderline(true);
        link->setFont(lf);
        // Blue where blue reads; on a dark theme the theme's own link colour.
        Colours::keepReadable(link, Qt::blue, QPalette::Link);
    }
    // A reader names each link by its address and describes it by the caption above it.
    Label4->setAccessibleDescription(Label5->text());
    Label3->setAccessibleDescription(Label6->text());

    // --- The status line: its panels and a font in which every hint fits ----------------------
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
        = std::make_unique<OptionControls>(m_formStorage->options(), [this] { cbAutoHideClick(); });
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
    connect(m_ui->Label3, &LinkLabel::activated, this, guarded([this] { Label3Click(); }));
    connect(m_ui->Label4, &LinkLabel::activated, this, guarded([this] { Label4Click(); }));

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
    m_formStorage->RestoreStorage();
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
    m_formStorage->SaveStorage();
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
