#include "forms/statistic.h"

#include "controls/colours.h"
#include "controls/drawgrid.h"
#include "controls/spinedit.h"
#include "core/formstorage.h"
#include "core/localetexts.h"
#include "core/settings.h"
#include "core/statisticsexport.h"
#include "core/timelog.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/modal.h"
#include "forms/settingbinding.h"
#include "ui_statistic.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <array>
#include <exception>

namespace {

constexpr int ClientWidth = 538;
constexpr int ClientHeight = 350;
constexpr int GridColumns = 8;
constexpr int WeekColumn = 7;
constexpr int DefaultColumnWidth = 64;
constexpr int HeaderRowHeight = 23;
constexpr int CalendarRowHeight = 35;
constexpr int GridLineWidth = 1;
// The date sits in the upper band (top to bottom - 15), the value in the lower band
// (top + 15 to bottom); the lower band is drawn second.
constexpr int BandInset = 15;

QString markHint()
{
    return QCoreApplication::translate("TformStatistic", "Click for choose color");
}

// A colour sample (marked so in the Designer file) is a button to assistive technology: its
// press is the key that chooses its colour, which the window's filter on the sample handles.
const char* const ColourSampleProperty = "colourSample";

class ColourSampleAccessible : public QAccessibleWidget
{
public:
    explicit ColourSampleAccessible(QWidget* sample)
        : QAccessibleWidget(sample, QAccessible::Button)
    {
    }
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Posted: the colour dialog must not open inside the reader's call.
        QCoreApplication::postEvent(
            widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    }
};

QAccessibleInterface* colourSampleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object
        && object->property(ColourSampleProperty).toBool())
        return new ColourSampleAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

// --- TformStatistic ----------------------------------------------------------------------

const QColor TformStatistic::weekColumnColour(255, 128, 192);

TformStatistic::TformStatistic(const Services& services, const TimeLog* timeLog, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TformStatistic>())
    , m_services(services)
    , m_timeLog(timeLog)
{
    setFixedSize(ClientWidth, ClientHeight);
    setHelpContext(this, HelpContext::Statistic);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);

    chooseColour = [](const QColor& initial, QWidget* parent) {
        QColorDialog dialog(initial, parent);
        return execModal(&dialog) == QDialog::Accepted ? dialog.selectedColor() : QColor();
    };
    chooseExportFile = [](const QString& proposedPath, QWidget* parent) {
        QFileDialog dialog(parent, QCoreApplication::translate("TformStatistic", "Export"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({ QCoreApplication::translate("TformStatistic", "CSV files (*.csv)"),
            QCoreApplication::translate("TformStatistic", "All files (*)") });
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.selectFile(proposedPath);
        if (execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };

    buildControls();

    // The client area is centred exactly; Qt's own centring of a dialog without a parent
    // guesses a window frame of 10 x 40 pixels where none is known yet.
    if (QScreen* s = screen())
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
}

TformStatistic::~TformStatistic()
{
    // Destroyed without closing (the program ends while the window is open): the settings
    // are saved all the same, but no error box may open now.
    if (storage && storage->restoredOnce() && !storage->savedSinceRestore()) {
        try {
            storage->SaveStorage();
        } catch (const std::exception&) {
            // Nothing can be shown while the window is being destroyed.
        }
    }
}

void TformStatistic::buildControls()
{
    // Before the samples exist: a widget's accessible interface is made once, at the first
    // question.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(colourSampleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    m_ui->setupUi(this);
    pTop = m_ui->pTop;
    lUser = m_ui->lUser;
    cbUser = m_ui->cbUser;
    lPeriod = m_ui->lPeriod;
    cbPeriod = m_ui->cbPeriod;
    lTotal = m_ui->lTotal;
    gridWeek = m_ui->gridWeek;
    RxDrawGrid = m_ui->RxDrawGrid;
    pOptions = m_ui->pOptions;
    gbFormat = m_ui->gbFormat;
    rbAmer = m_ui->rbAmer;
    rbEuro = m_ui->rbEuro;
    gbMarks = m_ui->gbMarks;
    lMark1 = m_ui->lMark1;
    lMark2 = m_ui->lMark2;
    lMark3 = m_ui->lMark3;
    edMark2 = m_ui->edMark2;
    edMark3 = m_ui->edMark3;
    pBottom = m_ui->pBottom;
    btOptions = m_ui->btOptions;
    btExport = m_ui->btExport;
    btClose = m_ui->btClose;

    // Weekday header above the calendar, columns aligned with it; a header that does
    // nothing, so no Tab stop.
    gridWeek->setCells(GridColumns, 1, DefaultColumnWidth, HeaderRowHeight);
    gridWeek->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridWeek->setFixedHeight(HeaderRowHeight + GridLineWidth);
    gridWeek->onDrawCell = [this](int c, int r, const QRect& rect, QPainter& painter) {
        gridWeekDrawCell(c, r, rect, painter);
    };
    gridWeek->cellText = [this](int c, int) { return headerCell(c).text; };

    RxDrawGrid->setCells(GridColumns, 1, DefaultColumnWidth, CalendarRowHeight);
    RxDrawGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RxDrawGrid->onDrawCell = [this](int c, int r, const QRect& rect, QPainter& painter) {
        RxDrawGridDrawCell(c, r, rect, painter);
    };
    RxDrawGrid->cellText = [this](int c, int r) {
        const CalendarCellContent cell = calendarCell(c, r);
        if (cell.kind == CalendarCellContent::Kind::Day && !cell.value.isEmpty())
            return cell.text + QLatin1Char(' ') + cell.value;
        return cell.text;
    };
    // Read out as a table: each column is its weekday, each row its week's total.
    RxDrawGrid->columnText = [this](int c) { return headerCell(c).text; };
    RxDrawGrid->rowText = [this](int r) {
        const CalendarCellContent total = calendarCell(WeekColumn, r);
        if (total.kind != CalendarCellContent::Kind::WeekTotal)
            return QString();
        return headerCell(WeekColumn).text + QStringLiteral(": ") + total.text;
    };

    pOptions->setVisible(false);
    for (QLabel* sample : { lMark1, lMark2, lMark3 }) {
        // On the calendar's background, as the calendar draws the marks; the text keeps the
        // mark colour (a base background would make it take the palette's text colour).
        sample->setBackgroundRole(QPalette::Base);
        sample->setForegroundRole(QPalette::WindowText);
        sample->setAutoFillBackground(true);
        sample->setToolTip(markHint());
        sample->setCursor(Qt::PointingHandCursor);
        sample->installEventFilter(this);
    }

    // The stored controls take their defaults before their change handlers are connected.
    bindStorage();
    updateMarkNames();

    connect(cbUser, &QComboBox::currentIndexChanged, this,
        [this] { runGuarded([this] { cbPeriodChange(); }); });
    connect(cbPeriod, &QComboBox::currentIndexChanged, this,
        [this] { runGuarded([this] { cbPeriodChange(); }); });
    // A radio button recomputes when it becomes selected (also when a restore selects it);
    // clicking the one already selected changes nothing.
    for (QRadioButton* rb : { rbAmer, rbEuro }) {
        connect(rb, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                runGuarded([this] { cbPeriodChange(); });
        });
    }
    connect(btOptions, &QPushButton::clicked, this,
        [this] { runGuarded([this] { btOptionsClick(); }); });
    for (SpinEdit* spin : { edMark2, edMark3 }) {
        connect(
            spin, &SpinEdit::changed, this, [this] { runGuarded([this] { edMark2Change(); }); });
    }
    connect(
        btExport, &QPushButton::clicked, this, [this] { runGuarded([this] { btExportClick(); }); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    btClose->setFocus();
}

void TformStatistic::bindStorage()
{
    // Without a settings store the controls still take their declared defaults, from a
    // storage that is never restored or saved.
    FormStorage unstored(nullptr, Settings::sectionStatistic, true, false);
    FormStorage* target = &unstored;
    if (m_services.settings) {
        storage = std::make_unique<FormStorage>(m_services.settings, Settings::sectionStatistic,
            /*active=*/true, /*hasPosition=*/false);
        target = storage.get();
    }
    bind(*target, rbAmer, Settings::rbAmer);
    bind(*target, rbEuro, Settings::rbEuro);
    bind(*target, lMark1, Settings::lMark1);
    bind(*target, lMark2, Settings::lMark2);
    bind(*target, lMark3, Settings::lMark3);
    bind(*target, edMark2, Settings::edMark2);
    bind(*target, edMark3, Settings::edMark3);
}

QColor TformStatistic::markColourOf(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

void TformStatistic::prepareOpening(const QStringList& users, const QString& currentUser)
{
    {
        const QSignalBlocker blockPeriod(cbPeriod);
        const QSignalBlocker blockUser(cbUser);
        cbPeriod->setCurrentIndex(Statistics::PeriodWeek);
        cbUser->clear();
        cbUser->addItems(users);
        // Exact and case-sensitive: a name that differs in letter case selects nothing.
        cbUser->setCurrentIndex(int(users.indexOf(currentUser)));
    }
    cbPeriodChange();
}

QDate TformStatistic::today() const
{
    return (m_services.clock ? m_services.clock->now() : QDateTime::currentDateTime()).date();
}

WeekLayout TformStatistic::weekLayout() const
{
    return rbEuro->isChecked() ? WeekLayout::MonSun : WeekLayout::SunSat;
}

QString TformStatistic::storedValue(TDateTime day) const
{
    if (!m_timeLog)
        return QString();
    return m_timeLog->readValue(hv::dayKey(cbUser->currentText(), day));
}

void TformStatistic::cbPeriodChange()
{
    const Statistics::Recomputation r = Statistics::Recompute(cbPeriod->currentIndex(), today(),
        weekLayout(), cbUser->currentText(),
        [this](const QString& key) { return m_timeLog ? m_timeLog->readValue(key) : QString(); });
    PeriodDays = r.PeriodDays;
    PeriodBase = r.PeriodBase;
    FirstColumn = r.FirstColumn;
    WeekTotals = r.WeekTotals;
    RxDrawGrid->setRowCount(r.RowCount);
    RxDrawGrid->invalidate();
    gridWeek->invalidate();
    lTotal->setText(QCoreApplication::translate("TformStatistic", "Total: %1")
                        .arg(Statistics::FormatDuration(r.PeriodTotal)));
    m_shown = r;
    m_shownUser = cbUser->currentText();
}

QString TformStatistic::proposedExportPath() const
{
    const QDate first = hv::dateOf(m_shown.PeriodBase + 1);
    const QDate last = hv::dateOf(m_shown.PeriodBase + m_shown.PeriodDays);
    return QDir(StatisticsExport::defaultFolder())
        .filePath(StatisticsExport::fileName(m_shownUser, first, last));
}

void TformStatistic::btExportClick()
{
    const QString path = chooseExportFile(proposedExportPath(), this);
    if (path.isEmpty())
        return;
    // The recomputation the totals show, not the time log as it is now: the file's totals
    // are the window's.
    StatisticsExport::writeFile(path, StatisticsExport::csv(m_shown, m_shownUser));
}

void TformStatistic::btOptionsClick() { pOptions->setVisible(btOptions->isChecked()); }

void TformStatistic::lMark2Click(QLabel* sender)
{
    const QColor chosen = chooseColour(markColourOf(sender), this);
    if (!chosen.isValid())
        return;
    QPalette p = sender->palette();
    p.setColor(QPalette::WindowText, chosen);
    sender->setPalette(p);
    RxDrawGrid->invalidate();
}

void TformStatistic::edMark2Change()
{
    RxDrawGrid->invalidate();
    updateMarkNames();
}

void TformStatistic::updateMarkNames()
{
    // A sample reads as the days it marks, as its row says; its colour is what it sets.
    const auto plain = [](const QLabel* label) {
        QString text = label->text();
        text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)")));
        return text.remove(QLatin1Char('&')).simplified();
    };
    lMark1->setAccessibleName(plain(m_ui->lNotWorked));
    lMark2->setAccessibleName(QStringLiteral("%1 %2 %3")
                                  .arg(plain(m_ui->lMoreThen2))
                                  .arg(edMark2->value())
                                  .arg(plain(m_ui->lHours2)));
    lMark3->setAccessibleName(QStringLiteral("%1 %2 %3")
                                  .arg(plain(m_ui->lMoreThen3))
                                  .arg(edMark3->value())
                                  .arg(plain(m_ui->lHours3)));
    for (QLabel* sample : { lMark1, lMark2, lMark3 })
        sample->setAccessibleDescription(markHint());
}

void TformStatistic::RepaintCalendar() { RxDrawGrid->invalidate(); }

CalendarCellContent TformStatistic::calendarCell(int column, int row) const
{
    CalendarCellContent cell;
    if (column == WeekColumn) {
        if (row >= 0 && row < Statistics::WeekTotalsSize && WeekTotals[size_t(row)] > 0) {
            cell.kind = CalendarCellContent::Kind::WeekTotal;
            cell.text = Statistics::FormatDuration(WeekTotals[size_t(row)]);
            cell.textColour = calendarText();
            cell.bold = true;
        }
        return cell;
    }
    const int k = 7 * row + column - FirstColumn;
    if (k < 0 || k >= PeriodDays)
        return cell;
    const TDateTime day = PeriodBase + k + 1;
    cell.kind = CalendarCellContent::Kind::Day;
    cell.value = storedValue(day);
    cell.text = hv::dateOf(day).toString(QStringLiteral("dd.MM"));
    switch (Statistics::dateMark(cell.value, edMark2->value(), edMark3->value())) {
    case Statistics::DateMark::Plain:
        cell.textColour = calendarText();
        break;
    case Statistics::DateMark::NotWorked:
        cell.textColour = markColourOf(lMark1);
        break;
    case Statistics::DateMark::First:
        cell.textColour = markColourOf(lMark2);
        break;
    case Statistics::DateMark::Second:
        cell.textColour = markColourOf(lMark3);
        break;
    }
    return cell;
}

HeaderCellContent TformStatistic::headerCell(int column) const
{
    HeaderCellContent cell;
    if (column == WeekColumn) {
        cell.text = QCoreApplication::translate("TformStatistic", "Week");
        cell.background = weekColumnColour;
        cell.textColour = readableText(cell.background);
        return cell;
    }
    const bool amer = weekLayout() == WeekLayout::SunSat;
    // Qt numbers weekdays 1 (Monday) to 7 (Sunday).
    const int qtDay = amer ? (column == 0 ? 7 : column) : column + 1;
    cell.text = QLocale::system().dayName(qtDay, QLocale::ShortFormat);
    const QColor base = palette().color(QPalette::Base);
    // Silver on a white base: a quarter of the way from the base to the text colour.
    cell.background
        = qtDay >= 6 ? Colours::mix(base, palette().color(QPalette::Text), 63 / 255.0) : base;
    cell.textColour = readableText(cell.background);
    return cell;
}

void TformStatistic::drawCellText(QPainter& painter, const QRect& rect, const QString& text,
    const QColor& textColour, const QColor& background, bool bold) const
{
    QFont f = font();
    f.setBold(bold);
    const QFontMetrics metrics(f);
    const int top = (rect.height() - metrics.height()) / 2;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, background);
    painter.setFont(f);
    painter.setPen(textColour);
    // Centred between 2 pixels inside the left edge and 1 pixel inside the right edge.
    const QRect textRect(rect.left() + 2, rect.top() + top, rect.width() - 3, rect.height() - top);
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.restore();
}

QColor TformStatistic::readableText(const QColor& background) const
{
    return Colours::readable(Qt::black, background, palette().color(QPalette::Text));
}

QColor TformStatistic::calendarText() const
{
    return readableText(palette().color(QPalette::Base));
}

void TformStatistic::RxDrawGridDrawCell(int ACol, int ARow, const QRect& Rect, QPainter& painter)
{
    const QColor background = palette().color(QPalette::Base);
    painter.fillRect(Rect, background);
    const CalendarCellContent cell = calendarCell(ACol, ARow);
    switch (cell.kind) {
    case CalendarCellContent::Kind::Empty:
        break;
    case CalendarCellContent::Kind::WeekTotal:
        drawCellText(painter, Rect, cell.text, cell.textColour, background, cell.bold);
        break;
    case CalendarCellContent::Kind::Day: {
        const QRect upper(Rect.left(), Rect.top(), Rect.width(), Rect.height() - BandInset);
        const QRect lower(
            Rect.left(), Rect.top() + BandInset, Rect.width(), Rect.height() - BandInset);
        drawCellText(painter, upper, cell.text, cell.textColour, background, false);
        drawCellText(painter, lower, cell.value, calendarText(), background, false);
        break;
    }
    }
}

void TformStatistic::gridWeekDrawCell(int ACol, int, const QRect& Rect, QPainter& painter)
{
    const HeaderCellContent cell = headerCell(ACol);
    painter.fillRect(Rect, cell.background);
    drawCellText(painter, Rect, cell.text, cell.textColour, cell.background, true);
}

void TformStatistic::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    pOptions->setVisible(btOptions->isChecked());
    // The stored layout, colours and thresholds apply at each showing, after the opener's
    // first recomputation; a restored "Mon - Sun" recomputes through its toggle.
    if (storage)
        runGuarded([this] { storage->RestoreStorage(); });
    btClose->setFocus();
}

void TformStatistic::done(int result)
{
    // The window closes even when the settings cannot be written; the error is shown.
    if (storage)
        runGuarded([this] { storage->SaveStorage(); });
    QDialog::done(result);
}

bool TformStatistic::eventFilter(QObject* watched, QEvent* event)
{
    auto* sample = qobject_cast<QLabel*>(watched);
    if (sample && (sample == lMark1 || sample == lMark2 || sample == lMark3)) {
        // From the keyboard a sample is a button: a frame in its colour while it has the
        // focus, Space or Enter to choose its colour.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            sample->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                runGuarded([this, sample] { lMark2Click(sample); });
                return true;
            }
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (label && (label == lMark1 || label == lMark2 || label == lMark3)
            && mouse->button() == Qt::LeftButton
            && label->rect().contains(mouse->position().toPoint())) {
            runGuarded([this, label] { lMark2Click(label); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
