#include "forms/statistic.h"

#include "core/formstorage.h"
#include "core/localetexts.h"
#include "core/settings.h"
#include "core/statisticsexport.h"
#include "core/timelog.h"
#include "forms/colours.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/modal.h"
#include "forms/settingbinding.h"
#include "forms/spinedit.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>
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
constexpr int OptionsPanelHeight = 80;

QString markHint()
{
    return QCoreApplication::translate("TformStatistic", "Click for choose color");
}

} // namespace

// --- TDrawGrid ---------------------------------------------------------------------------

const QColor TDrawGrid::gridLineColor(192, 192, 192);

TDrawGrid::TDrawGrid(int columns, int rows, int columnWidth, int rowHeight, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_columns(columns)
    , m_rows(rows)
    , m_columnWidth(columnWidth)
    , m_rowHeight(rowHeight)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(rowHeight + GridLineWidth);
    // The window background colour of the cells: the palette's base (white in a light theme).
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateScrollRange();
}

void TDrawGrid::setRowCount(int rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    updateScrollRange();
    invalidate();
}

QRect TDrawGrid::cellRect(int column, int row) const
{
    return QRect(column * (m_columnWidth + GridLineWidth),
        row * (m_rowHeight + GridLineWidth) - verticalScrollBar()->value(), m_columnWidth,
        m_rowHeight);
}

void TDrawGrid::invalidate()
{
    viewport()->update();
    updateAccessibleText();
}

void TDrawGrid::updateAccessibleText()
{
    if (!cellText)
        return;
    QStringList lines;
    for (int r = 0; r < m_rows; ++r) {
        QStringList cells;
        for (int c = 0; c < m_columns; ++c)
            cells.append(cellText(c, r));
        lines.append(cells.join(QStringLiteral(", ")));
    }
    const QString text = lines.join(QLatin1Char('\n'));
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const QRect cell = cellRect(c, r);
            const QRect withLines = cell.adjusted(0, 0, GridLineWidth, GridLineWidth);
            if (!withLines.intersects(dirty))
                continue;
            if (onDrawCell) {
                painter.save();
                painter.setClipRect(cell);
                onDrawCell(c, r, cell, painter);
                painter.restore();
            }
            painter.fillRect(
                QRect(cell.right() + 1, cell.top(), GridLineWidth, cell.height()), gridLineColor);
            painter.fillRect(
                QRect(cell.left(), cell.bottom() + 1, cell.width() + GridLineWidth, GridLineWidth),
                gridLineColor);
        }
    }
}

void TDrawGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

bool TDrawGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && cellText) {
        auto* help = static_cast<QHelpEvent*>(event);
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_columns; ++c) {
                if (cellRect(c, r).contains(help->pos())) {
                    const QString text = cellText(c, r);
                    if (text.isEmpty())
                        QToolTip::hideText();
                    else
                        QToolTip::showText(help->globalPos(), text, viewport());
                    return true;
                }
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TDrawGrid::scrollContentsBy(int, int) { viewport()->update(); }

void TDrawGrid::updateScrollRange()
{
    const int content = m_rows * (m_rowHeight + GridLineWidth);
    verticalScrollBar()->setRange(0, qMax(0, content - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

// --- TformStatistic ----------------------------------------------------------------------

const QColor TformStatistic::weekColumnColor(255, 128, 192);

TformStatistic::TformStatistic(const Services& services, const TimeLog* timeLog, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_timeLog(timeLog)
{
    setObjectName(QStringLiteral("formStatistic"));
    setWindowTitle(QCoreApplication::translate("TformStatistic", "Statistic"));
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    setHelpContext(this, HelpContext::Statistic);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);

    chooseColor = [](const QColor& initial, QWidget* parent) {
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Top strip: user, period and the period total at its right end.
    pTop = new QWidget(this);
    pTop->setObjectName(QStringLiteral("pTop"));
    pTop->setFixedHeight(32);
    lUser = new QLabel(QCoreApplication::translate("TformStatistic", "User"), pTop);
    lUser->setObjectName(QStringLiteral("lUser"));
    lUser->setGeometry(8, 8, 30, 16);
    cbUser = new QComboBox(pTop);
    cbUser->setObjectName(QStringLiteral("cbUser"));
    cbUser->setEditable(false);
    cbUser->setGeometry(40, 5, 150, 22);
    lUser->setBuddy(cbUser);
    lPeriod = new QLabel(QCoreApplication::translate("TformStatistic", "Period"), pTop);
    lPeriod->setObjectName(QStringLiteral("lPeriod"));
    lPeriod->setGeometry(204, 8, 40, 16);
    cbPeriod = new QComboBox(pTop);
    cbPeriod->setObjectName(QStringLiteral("cbPeriod"));
    cbPeriod->setEditable(false);
    cbPeriod->addItems({ QCoreApplication::translate("TformStatistic", "Day"),
        QCoreApplication::translate("TformStatistic", "Week"),
        QCoreApplication::translate("TformStatistic", "Two Week"),
        QCoreApplication::translate("TformStatistic", "Month") });
    cbPeriod->setGeometry(246, 5, 110, 22);
    lPeriod->setBuddy(cbPeriod);
    lTotal = new QLabel(pTop);
    lTotal->setObjectName(QStringLiteral("lTotal"));
    lTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lTotal->setGeometry(ClientWidth - 8 - 170, 5, 170, 22);
    // Longer labels in another language push the fields after them right, the user field
    // giving up width first; in English everything keeps its place.
    lUser->resize(qMax(30, lUser->sizeHint().width()), 16);
    const int userLeft = qMax(40, lUser->geometry().right() + 3);
    cbUser->setGeometry(userLeft, 5, qMax(110, 190 - userLeft), 22);
    const int periodLabelLeft = qMax(204, cbUser->geometry().right() + 15);
    lPeriod->setGeometry(periodLabelLeft, 8, qMax(40, lPeriod->sizeHint().width()), 16);
    const int periodLeft = qMax(246, lPeriod->geometry().right() + 3);
    cbPeriod->move(periodLeft, 5);
    const int totalLeft = qMax(ClientWidth - 8 - 170, cbPeriod->geometry().right() + 5);
    lTotal->setGeometry(totalLeft, 5, ClientWidth - 8 - totalLeft, 22);
    layout->addWidget(pTop);

    // Weekday header above the calendar, columns aligned with it.
    gridWeek = new TDrawGrid(GridColumns, 1, DefaultColumnWidth, HeaderRowHeight, this);
    gridWeek->setObjectName(QStringLiteral("gridWeek"));
    gridWeek->setAccessibleName(QCoreApplication::translate("TformStatistic", "Weekdays"));
    // A header that does nothing: not a Tab stop.
    gridWeek->setFocusPolicy(Qt::NoFocus);
    gridWeek->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridWeek->setFixedHeight(HeaderRowHeight + GridLineWidth);
    gridWeek->onDrawCell = [this](int c, int r, const QRect& rect, QPainter& painter) {
        gridWeekDrawCell(c, r, rect, painter);
    };
    gridWeek->cellText = [this](int c, int) { return headerCell(c).text; };
    layout->addWidget(gridWeek);

    RxDrawGrid = new TDrawGrid(GridColumns, 1, DefaultColumnWidth, CalendarRowHeight, this);
    RxDrawGrid->setObjectName(QStringLiteral("RxDrawGrid"));
    RxDrawGrid->setAccessibleName(QCoreApplication::translate("TformStatistic", "Calendar"));
    RxDrawGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RxDrawGrid->setFocusPolicy(Qt::StrongFocus);
    RxDrawGrid->onDrawCell = [this](int c, int r, const QRect& rect, QPainter& painter) {
        RxDrawGridDrawCell(c, r, rect, painter);
    };
    RxDrawGrid->cellText = [this](int c, int r) {
        const CalendarCellContent cell = calendarCell(c, r);
        if (cell.kind == CalendarCellContent::Kind::Day && !cell.value.isEmpty())
            return cell.text + QLatin1Char(' ') + cell.value;
        return cell.text;
    };
    layout->addWidget(RxDrawGrid, 1);

    // Options panel: week layout, mark colours and thresholds.
    pOptions = new QWidget(this);
    pOptions->setObjectName(QStringLiteral("pOptions"));
    pOptions->setFixedHeight(OptionsPanelHeight);
    pOptions->setVisible(false);
    gbFormat = new QGroupBox(QCoreApplication::translate("TformStatistic", "Format"), pOptions);
    gbFormat->setObjectName(QStringLiteral("gbFormat"));
    gbFormat->setGeometry(4, 2, 120, 76);
    rbAmer = new QRadioButton(QCoreApplication::translate("TformStatistic", "Sun - Sat"), gbFormat);
    rbAmer->setObjectName(QStringLiteral("rbAmer"));
    rbAmer->setGeometry(10, 20, 100, 20);
    rbEuro = new QRadioButton(QCoreApplication::translate("TformStatistic", "Mon - Sun"), gbFormat);
    rbEuro->setObjectName(QStringLiteral("rbEuro"));
    rbEuro->setGeometry(10, 46, 100, 20);

    gbMarks = new QGroupBox(QCoreApplication::translate("TformStatistic", "Mark days"), pOptions);
    gbMarks->setObjectName(QStringLiteral("gbMarks"));
    gbMarks->setGeometry(130, 2, ClientWidth - 134, 76);
    auto addLabel = [this](const QString& name, const QString& text, const QRect& geometry) {
        auto* label = new QLabel(text, gbMarks);
        label->setObjectName(name);
        label->setGeometry(geometry);
        return label;
    };
    auto addSample = [&](const QString& name, int y) {
        QLabel* sample = addLabel(name, QStringLiteral("01.01"), QRect(10, y, 40, 16));
        sample->setAlignment(Qt::AlignCenter);
        // On the calendar's background, as the calendar draws the marks; the text keeps the
        // mark colour (a base background would make it take the palette's text colour).
        sample->setBackgroundRole(QPalette::Base);
        sample->setForegroundRole(QPalette::WindowText);
        sample->setAutoFillBackground(true);
        sample->setToolTip(markHint());
        sample->setCursor(Qt::PointingHandCursor);
        sample->installEventFilter(this);
        return sample;
    };
    auto addSpin = [&](const QString& name, int y) {
        auto* spin = new TSpinEdit(gbMarks);
        spin->setObjectName(name);
        spin->setGeometry(164, y - 2, 50, 20);
        return spin;
    };
    lMark1 = addSample(QStringLiteral("lMark1"), 17);
    addLabel(QStringLiteral("lNotWorked"),
        QCoreApplication::translate("TformStatistic", "not worked"), QRect(58, 17, 150, 16));
    lMark2 = addSample(QStringLiteral("lMark2"), 37);
    addLabel(QStringLiteral("lMoreThen2"),
        QCoreApplication::translate("TformStatistic", "worked more then"), QRect(58, 37, 104, 16));
    edMark2 = addSpin(QStringLiteral("edMark2"), 37);
    addLabel(QStringLiteral("lHours2"), QCoreApplication::translate("TformStatistic", "hours"),
        QRect(220, 37, 50, 16));
    lMark3 = addSample(QStringLiteral("lMark3"), 57);
    addLabel(QStringLiteral("lMoreThen3"),
        QCoreApplication::translate("TformStatistic", "worked more then"), QRect(58, 57, 104, 16));
    edMark3 = addSpin(QStringLiteral("edMark3"), 57);
    addLabel(QStringLiteral("lHours3"), QCoreApplication::translate("TformStatistic", "hours"),
        QRect(220, 57, 50, 16));
    layout->addWidget(pOptions);

    // Bottom strip.
    pBottom = new QWidget(this);
    pBottom->setObjectName(QStringLiteral("pBottom"));
    pBottom->setFixedHeight(36);
    btOptions = new QPushButton(QCoreApplication::translate("TformStatistic", "Options"), pBottom);
    btOptions->setObjectName(QStringLiteral("btOptions"));
    btOptions->setCheckable(true);
    btOptions->setAutoDefault(false);
    btOptions->setGeometry(8, 6, 80, 25);
    // Between Options and Close, clear of both.
    btExport = new QPushButton(QCoreApplication::translate("TformStatistic", "Export..."), pBottom);
    btExport->setObjectName(QStringLiteral("btExport"));
    btExport->setToolTip(
        QCoreApplication::translate("TformStatistic", "Save the period shown as a CSV file"));
    btExport->setAutoDefault(false);
    btExport->setGeometry(96, 6, 80, 25);
    btClose = new QPushButton(QCoreApplication::translate("TformStatistic", "Close"), pBottom);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setGeometry(ClientWidth - 8 - 80, 6, 80, 25);
    layout->addWidget(pBottom);
    // The stored controls take their defaults before their change handlers are connected.
    bindStorage();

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
    for (TSpinEdit* spin : { edMark2, edMark3 }) {
        connect(
            spin, &TSpinEdit::changed, this, [this] { runGuarded([this] { edMark2Change(); }); });
    }
    connect(
        btExport, &QPushButton::clicked, this, [this] { runGuarded([this] { btExportClick(); }); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    QWidget::setTabOrder(btOptions, btExport);
    QWidget::setTabOrder(btExport, btClose);
    btClose->setDefault(true);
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

QLabel* TformStatistic::markLabel(int index) const
{
    switch (index) {
    case 0:
        return lMark1;
    case 1:
        return lMark2;
    default:
        return lMark3;
    }
}

QColor TformStatistic::markColorOf(const QLabel* label)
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
    const QColor chosen = chooseColor(markColorOf(sender), this);
    if (!chosen.isValid())
        return;
    QPalette p = sender->palette();
    p.setColor(QPalette::WindowText, chosen);
    sender->setPalette(p);
    RxDrawGrid->invalidate();
}

void TformStatistic::edMark2Change() { RxDrawGrid->invalidate(); }

void TformStatistic::RepaintCalendar() { RxDrawGrid->invalidate(); }

CalendarCellContent TformStatistic::calendarCell(int column, int row) const
{
    CalendarCellContent cell;
    if (column == WeekColumn) {
        if (row >= 0 && row < Statistics::WeekTotalsSize && WeekTotals[size_t(row)] > 0) {
            cell.kind = CalendarCellContent::Kind::WeekTotal;
            cell.text = Statistics::FormatDuration(WeekTotals[size_t(row)]);
            cell.textColor = calendarText();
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
        cell.textColor = calendarText();
        break;
    case Statistics::DateMark::NotWorked:
        cell.textColor = markColorOf(lMark1);
        break;
    case Statistics::DateMark::First:
        cell.textColor = markColorOf(lMark2);
        break;
    case Statistics::DateMark::Second:
        cell.textColor = markColorOf(lMark3);
        break;
    }
    return cell;
}

HeaderCellContent TformStatistic::headerCell(int column) const
{
    HeaderCellContent cell;
    if (column == WeekColumn) {
        cell.text = QCoreApplication::translate("TformStatistic", "Week");
        cell.background = weekColumnColor;
        cell.textColor = readableText(cell.background);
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
    cell.textColor = readableText(cell.background);
    return cell;
}

void TformStatistic::drawCellText(QPainter& painter, const QRect& rect, const QString& text,
    const QColor& textColor, const QColor& background, bool bold) const
{
    QFont f = font();
    f.setBold(bold);
    const QFontMetrics metrics(f);
    const int top = (rect.height() - metrics.height()) / 2;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, background);
    painter.setFont(f);
    painter.setPen(textColor);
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
        drawCellText(painter, Rect, cell.text, cell.textColor, background, cell.bold);
        break;
    case CalendarCellContent::Kind::Day: {
        const QRect upper(Rect.left(), Rect.top(), Rect.width(), Rect.height() - BandInset);
        const QRect lower(
            Rect.left(), Rect.top() + BandInset, Rect.width(), Rect.height() - BandInset);
        drawCellText(painter, upper, cell.text, cell.textColor, background, false);
        drawCellText(painter, lower, cell.value, calendarText(), background, false);
        break;
    }
    }
}

void TformStatistic::gridWeekDrawCell(int ACol, int, const QRect& Rect, QPainter& painter)
{
    const HeaderCellContent cell = headerCell(ACol);
    painter.fillRect(Rect, cell.background);
    drawCellText(painter, Rect, cell.text, cell.textColor, cell.background, true);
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
