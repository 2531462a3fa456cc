#include "forms/inputstrings.h"

#include "controls/catctl97.h"
#include "controls/pictures.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/frameplacer.h"
#include "forms/main.h"
#include "forms/modal.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int DeleteStripHeight = 11;
constexpr int PanelHeight = 77;
// Gap between the dialog's and the anchor window's bottom-right corners.
constexpr int CornerGap = 10;

QToolButton* makeButton(QWidget* parent, const QString& name, const QString& text,
    const QIcon& icon, const QRect& place)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(icon);
    button->setIconSize(icon.availableSizes().value(0));
    button->setToolButtonStyle(
        text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // Tab reaches the buttons, a click leaves the focus where it was: what Ok does depends on
    // whether the list or the input line had it last.
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(place);
    return button;
}

} // namespace

TformInputStrings::TformInputStrings(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("formInputStrings"));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    pCanEdit = new QFrame(this);
    pCanEdit->setObjectName(QStringLiteral("pCanEdit"));
    pCanEdit->setFrameShape(QFrame::NoFrame);
    pCanEdit->setGeometry(0, 0, m_clientWidth, DeleteStripHeight);
    btDelete = makeButton(pCanEdit, QStringLiteral("btDelete"), QString(), Pictures::pickerDelete(),
        QRect(1, 0, 13, 11));
    btDelete->setToolTip(QCoreApplication::translate("TformInputStrings", "Delete"));
    btDelete->setAccessibleName(btDelete->toolTip());

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(0, DeleteStripHeight, m_clientWidth, PanelHeight);

    lbUsers = new QListWidget(Panel1);
    lbUsers->setObjectName(QStringLiteral("lbUsers"));
    lbUsers->setGeometry(0, 0, 121, 56);
    lbUsers->setSelectionMode(QAbstractItemView::SingleSelection);
    lbUsers->setUniformItemSizes(true);
    lbUsers->setStyleSheet(QStringLiteral("QListWidget::item { height: 13px; }"));

    Label1 = new QLabel(QCoreApplication::translate("TformInputStrings", "&New:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(1, 59);
    Label1->adjustSize();

    edUser = new TCatEdit97(Panel1);
    edUser->setObjectName(QStringLiteral("edUser"));
    edUser->setStyle97(false);
    edUser->setGeometry(28, 56, 93, 21);
    Label1->setBuddy(edUser);

    btOk = makeButton(Panel1, QStringLiteral("btOk"),
        QCoreApplication::translate("TformInputStrings", "&Ok"), Pictures::pickerOk(),
        QRect(123, 1, 60, 21));
    btStop = makeButton(Panel1, QStringLiteral("btStop"),
        QCoreApplication::translate("TformInputStrings", "&Cancel"), Pictures::pickerCancel(),
        QRect(123, 26, 60, 21));

    // A longer caption in another language widens the buttons and the window, and a longer
    // label narrows the input line after it; in English everything keeps its place.
    const auto captionWidth = [](const QToolButton* b) {
        // The mnemonic's marker is not drawn. But the button measures its caption with the
        // marker, and a caption that seems too wide is laid out in lines and elided: one that
        // can break (Japanese, Chinese, blanks) would lose its middle, so it gets that room.
        const QString shown = b->text().remove(QLatin1Char('&'));
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
        const int firstBreak = breaks.toNextBoundary();
        const bool canBreak = firstBreak > 0 && firstBreak < shown.size();
        const QString measured = canBreak ? b->text() : shown;
        return b->iconSize().width() + 3 + b->fontMetrics().horizontalAdvance(measured) + 6;
    };
    const int buttonWidth = qMax(60, qMax(captionWidth(btOk), captionWidth(btStop)));
    btOk->resize(buttonWidth, btOk->height());
    btStop->resize(buttonWidth, btStop->height());
    m_clientWidth = btOk->x() + buttonWidth + 2;
    pCanEdit->resize(m_clientWidth, DeleteStripHeight);
    Panel1->resize(m_clientWidth, PanelHeight);
    const int editLeft = qMax(28, Label1->geometry().right() + 3);
    edUser->setGeometry(editLeft, 56, 121 - editLeft, 21);

    setTabOrder(lbUsers, edUser);
    setTabOrder(edUser, btOk);
    setTabOrder(btOk, btStop);
    setTabOrder(btStop, btDelete);
    // Before the first showing the list is the control that will get the focus.
    lbUsers->setFocus();
    // Tab, a mnemonic or a click may take the focus away: what Ok takes is decided by the
    // one of these two that had it last.
    lbUsers->installEventFilter(this);
    edUser->installEventFilter(this);

    connect(btOk, &QToolButton::clicked, this, [this] { runGuarded([this] { btOkClick(); }); });
    connect(btStop, &QToolButton::clicked, this, [this] { runGuarded([this] { btStopClick(); }); });
    connect(
        btDelete, &QToolButton::clicked, this, [this] { runGuarded([this] { btDeleteClick(); }); });
    // A click on an entry and a selection moved by the keys both count as a click.
    connect(
        lbUsers, &QListWidget::clicked, this, [this] { runGuarded([this] { lbUsersClick(); }); });
    connect(lbUsers, &QListWidget::itemSelectionChanged, this,
        [this] { runGuarded([this] { lbUsersClick(); }); });
    connect(lbUsers, &QListWidget::doubleClicked, this,
        [this] { runGuarded([this] { btOkClick(); }); });

    setFixedSize(m_clientWidth, PanelHeight + DeleteStripHeight);
    m_placer = new FramePlacer(this, [this](const QSize& outer) { return framePlace(outer); });
}

QWidget* TformInputStrings::anchorWindow() const
{
    if (m_anchor)
        return m_anchor;
    return mainWindow();
}

QStringList TformInputStrings::items() const
{
    QStringList list;
    list.reserve(lbUsers->count());
    for (int i = 0; i < lbUsers->count(); ++i)
        list.append(lbUsers->item(i)->text());
    return list;
}

QString TformInputStrings::PickString(const QString& Caption, const QStringList& List, bool CanEdit)
{
    try {
        setWindowTitle(Caption);
        // A reader names the list after what is being chosen, not after its first entry.
        lbUsers->setAccessibleName(Caption);
        int clientHeight = PanelHeight;
        pCanEdit->setHidden(!CanEdit);
        Panel1->move(0, CanEdit ? DeleteStripHeight : 0);
        if (CanEdit)
            clientHeight += DeleteStripHeight;
        setFixedSize(m_clientWidth, clientHeight);
        placeAtAnchor();

        edUser->setText(QString());
        lbUsers->clear();
        lbUsers->addItems(List);
        if (lbUsers->count() > 0)
            selectFirst();

        if (m_lastFocus)
            m_lastFocus->setFocus();
        if (execModal(this) == QDialog::Accepted)
            return edUser->text();
    } catch (...) {
        // Whatever went wrong, the caller gets no text and goes on.
    }
    return QString();
}

void TformInputStrings::placeAtAnchor()
{
    if (!anchorWindow())
        return;
    // The rule is for the dialog's frame; a window manager adds it after showing, and the
    // placer moves the dialog again then.
    m_placer->place();
}

QPoint TformInputStrings::framePlace(const QSize& outer) const
{
    const QWidget* anchor = anchorWindow();
    if (!anchor)
        return pos();
    const QRect a = anchor->frameGeometry();
    int top = a.top() + a.height() - outer.height() - CornerGap;
    int left = a.left() + a.width() - outer.width() - CornerGap;
    // Within the work area of the screen that holds the main window, not the primary one.
    const QScreen* screen = QGuiApplication::screenAt(a.center());
    if (!screen)
        screen = anchor->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, a.right(), a.bottom());
    if (top < area.top())
        top = area.top();
    if (left < area.left())
        left = area.left();
    return QPoint(left, top);
}

int TformInputStrings::selectedRow() const
{
    const QModelIndexList rows = lbUsers->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TformInputStrings::selectFirst()
{
    lbUsers->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    lbUsersClick();
}

QWidget* TformInputStrings::entrySource() const
{
    QWidget* focused = focusWidget();
    if (focused == lbUsers || focused == edUser)
        return focused;
    return m_entrySource ? m_entrySource.data() : lbUsers;
}

void TformInputStrings::btOkClick()
{
    if (entrySource() == lbUsers) {
        const int row = selectedRow();
        if (row < 0)
            return;
        edUser->setText(lbUsers->item(row)->text());
    } else {
        lbUsers->addItem(edUser->text());
    }
    accept();
}

void TformInputStrings::btStopClick() { reject(); }

void TformInputStrings::btDeleteClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    QMessageBox box(QMessageBox::Question,
        QCoreApplication::translate("TformInputStrings", "Delete this comment?"),
        lbUsers->item(row)->text(), QMessageBox::Yes | QMessageBox::No, this);
    // The entry is the user's own text: never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (execModal(&box) == QMessageBox::Yes)
        delete lbUsers->takeItem(row);
    if (lbUsers->count() > 0)
        selectFirst();
}

void TformInputStrings::lbUsersClick()
{
    if (pCanEdit->isHidden())
        return;
    const int row = selectedRow();
    if (row >= 0)
        edUser->setText(lbUsers->item(row)->text());
}

void TformInputStrings::keyPressEvent(QKeyEvent* event)
{
    // Handled here rather than through a default button, so that it works the same whether a
    // window manager gave the dialog its focus or not. Enter on Cancel cancels; elsewhere it is Ok.
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        runGuarded([this] { btStopClick(); });
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        runGuarded([this] {
            if (focusWidget() == btStop)
                btStopClick();
            else if (focusWidget() == btDelete)
                btDeleteClick();
            else
                btOkClick();
        });
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool TformInputStrings::focusNextPrevChild(bool next)
{
    // Tab from the list or the input line: remember where it came from (also while the dialog
    // is not the active window, when no focus event comes).
    QWidget* focused = focusWidget();
    if (focused == lbUsers || focused == edUser)
        m_entrySource = focused;
    return QDialog::focusNextPrevChild(next);
}

bool TformInputStrings::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == lbUsers || watched == edUser))
        m_entrySource = static_cast<QWidget*>(watched);
    return QDialog::eventFilter(watched, event);
}

void TformInputStrings::done(int result)
{
    m_lastFocus = entrySource();
    QDialog::done(result);
    // Without a window manager nobody hands the keyboard back to the window the picker opened
    // over: the keys typed next would go nowhere.
    QWidget* anchor = anchorWindow();
    if (anchor && anchor->isVisible())
        anchor->activateWindow();
}
