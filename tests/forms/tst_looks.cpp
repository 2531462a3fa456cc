// How the windows look on a Linux desktop: every text readable whole in the fonts Debian
// installs, the status lines' fonts, the main window's flat buttons, and a dark palette
// followed by texts, pictures and the calendar.

#include "controls/catctl97.h"
#include "controls/colours.h"
#include "controls/drawgrid.h"
#include "controls/pictures.h"
#include "controls/statusline.h"
#include "core/localetexts.h"
#include "core/settings.h"
#include "core/timelog.h"
#include "forms/filenameedit.h"
#include "forms/inputstrings.h"
#include "forms/main.h"
#include "forms/messg.h"
#include "forms/options.h"
#include "forms/statistic.h"
#include "tests/forms/mainwindowfixture.h"
#include "tests/forms/textfit.h"
#include "translations/languages.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {

// Checks windows by rendering or measuring them off a real widget tree: pixel counts on grabbed
// images, contrast ratios of palette colours, and text widths. The helpers at the top turn an
// image or a widget into a number or a list of complaints, and the test methods compare these with
// limits. Each row runs between init and cleanup. Palette and translators have to be set before
// openWindow builds the windows, and cleanup takes everything down again so that the next row
// starts from the standard colours and English.
const QColor navy(0, 0, 128);

// A dark theme's colours (KDE's Breeze Dark).
QPalette darkPalette()
{
    // The two-colour constructor takes the button colour first and the window colour second, and
    // derives the remaining roles from them. The roles set below replace derived ones.
    QPalette p(QColor(49, 54, 59), QColor(42, 46, 50));
    const QColor text(239, 240, 241);
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
             QPalette::BrightText, QPalette::ToolTipText })
        p.setColor(role, text);
    p.setColor(QPalette::Base, QColor(27, 30, 32));
    p.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::Link, QColor(29, 153, 243));
    p.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    // setColor without a group writes the active, inactive and disabled groups at once, so the
    // disabled greys have to come after the loop above or it would overwrite them.
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, QColor(110, 115, 120));
    return p;
}

// The tolerance applies to each channel separately and includes its limit. With 8, (8, 0, 128) is
// still near navy (0, 0, 128), while (9, 0, 128) is not. Alpha is not compared.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Coordinates are those of the image's own pixels, whatever its device pixel ratio, and the
// rectangle has to lie inside the image. An empty rectangle gives 0.
int countPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
    int n = 0;
    // QRect's bottom and right are the last row and column inside the rectangle (top + height -
    // 1), hence <= and not <.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// The colour a control's text stands on: its own filled background or the nearest filled
// ancestor's, up to the window.
QColor backgroundOf(const QWidget* w)
{
    // Starts with the widget itself, so a label that fills its own background is judged on that
    // and not on its parent's. A widget without a parent is a window, so the walk ends there at
    // the latest.
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        // A line edit's field is painted in the Base colour without autoFillBackground being set,
        // so the test below would pass over it and take the colour of the panel behind.
        if (qobject_cast<const QLineEdit*>(p))
            return p->palette().color(QPalette::Base);
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    }
    return w->palette().color(QPalette::Window);
}

// The counterpart of backgroundOf. Line edits and buttons are given the role their text is painted
// with, and other widgets such as labels name it themselves through foregroundRole.
QColor foregroundOf(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return w->palette().color(QPalette::Text);
    if (qobject_cast<const QAbstractButton*>(w))
        return w->palette().color(QPalette::ButtonText);
    return w->palette().color(w->foregroundRole());
}

// The visible, enabled texts of a window whose colour does not stand out from its background.
// The calendar's mark samples show the colours the user chose, whatever the theme.
QStringList unreadableTexts(QWidget* window)
{
    const QStringList userColours { QStringLiteral("lMark1"), QStringLiteral("lMark2"),
        QStringLiteral("lMark3") };
    QStringList bad;
    // Only descendants are looked at, and only labels, buttons and line edits yield a text. Items
    // of a list or cells of a grid are not covered here, which is why the calendar has a test of
    // its own.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show together with the window, so the hidden
        // pages of a stack are left out. Disabled texts are meant to be faint and would fail the
        // limit.
        if (!w->isVisibleTo(window) || !w->isEnabled() || userColours.contains(w->objectName()))
            continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text();
        // Buttons with a picture alone and widgets of other kinds end here, as they have no text
        // to judge.
        if (text.isEmpty())
            continue;
        const qreal ratio = Colours::contrastRatio(foregroundOf(w), backgroundOf(w));
        // The unrounded ratio decides, but the message shows one decimal: a text at 2.96 is
        // reported as "contrast 3.0".
        if (ratio < 3.0)
            bad << QStringLiteral("%1 \"%2\": %3 on %4, contrast %5")
                       .arg(
                           TextFit::nameOf(w), text, foregroundOf(w).name(), backgroundOf(w).name())
                       .arg(ratio, 0, 'f', 1);
    }
    return bad;
}

// The pictures drawn on the palette's window colour (the header's white glyphs and the page
// list's pictures on their own white are fixed).
struct PictureCase
{
    const char* name;
    // A function and not a ready icon, because the table is initialised before main creates the
    // application that pixmaps need, and because each test has to draw the picture anew under the
    // palette it has just set.
    std::function<QIcon()> make;
    bool drawsLines; // has strokes in the text colour
};

// The name becomes the row's name in the test output. With drawsLines false only the contrast on a
// dark window is checked; with true the strokes must also take on a changed text colour.
const PictureCase pictureCases[] = {
    { "selectUser", [] { return Pictures::selectUser(); }, false },
    { "statistic", [] { return Pictures::statistic(); }, true },
    { "start", [] { return Pictures::start(); }, false },
    { "stop", [] { return Pictures::stop(); }, false },
    { "options", [] { return Pictures::options(); }, true },
    { "alarm", [] { return Pictures::alarm(QSize(11, 15)); }, true },
    { "countDown", [] { return Pictures::countDown(QSize(12, 13)); }, true },
    { "comment", [] { return Pictures::comment(QSize(13, 17)); }, true },
    { "pickerDelete", [] { return Pictures::pickerDelete(); }, false },
    { "pickerOk", [] { return Pictures::pickerOk(); }, false },
    { "pickerCancel", [] { return Pictures::pickerCancel(); }, false },
    { "play", [] { return Pictures::play(); }, false },
    { "stopSound", [] { return Pictures::stopSound(); }, false },
    { "logo", [] { return Pictures::logo(); }, false },
    { "spinArrow", [] { return Pictures::spinArrow(true); }, true },
    { "folder", [] { return Pictures::folder(); }, false },
};

// The icon drawn on the palette's window colour, at a pixel ratio.
QImage onWindow(const QIcon& icon, qreal ratio)
{
    // An icon that lists no sizes gives an invalid QSize and so a null image. Nothing is counted
    // on it then, and the check for drawn pixels in picturesFollowPalette fails.
    const QSize size = icon.availableSizes().value(0);
    QImage image(size * ratio, QImage::Format_RGB32);
    // Has to be set before the painter is opened. The image holds size * ratio pixels, but the
    // painter then works in logical units: a 16 x 16 icon at ratio 2 is painted in a 16 x 16
    // rectangle and fills 32 x 32 pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(QApplication::palette().color(QPalette::Window));
    QPainter p(&image);
    icon.paint(&p, QRect(QPoint(0, 0), size));
    return image;
}

} // namespace

// The main window, options and popup come from the fixture, while the statistic window, the picker
// and the translators belong to this class. m_statistic is given a pointer to m_log, which as the
// last member is destroyed first, so cleanup has to release the window before the object goes.
class TestLooks : public QObject, private MainWindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void textsFit_data();
    void textsFit();
    void statusLineFonts_data();
    void statusLineFonts();
    void flatButtonsHover_data();
    void flatButtonsHover();
    void picturesAtPainterRatio();
    void picturesFollowPalette_data();
    void picturesFollowPalette();
    void darkPaletteTexts_data();
    void darkPaletteTexts();
    void darkPaletteCalendar();
    void linuxWording();

private:
    void createWindows();
    // Builds and shows one of the program's windows as the user meets it.
    QWidget* openWindow(const QString& which);

    // The language the windows are built in, English while none is installed.
    void installLanguage(const QString& language);
    std::unique_ptr<QTranslator> m_programTexts;
    std::unique_ptr<QTranslator> m_qtTexts;
    std::unique_ptr<TformStatistic> m_statistic;
    std::unique_ptr<TformInputStrings> m_picker;
    TimeLog m_log;
};

void TestLooks::init()
{
    // Each case creates its windows once it has set the palette they start with.
    setUpFixture();
}

void TestLooks::createWindows()
{
    // Lets a test call this directly and then go through openWindow without a second main window.
    // The date is the day after the entry that openWindow writes to the log, which makes 10 March
    // the calendar's yesterday.
    if (!w)
        create(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
}

// Has to run before the windows are created for them to be built in this language. The application
// does not own installed translators, so the members keep them alive until cleanup.
void TestLooks::installLanguage(const QString& language)
{
    m_programTexts = std::make_unique<QTranslator>();
    m_qtTexts = std::make_unique<QTranslator>();
    QVERIFY2(Languages::load(language, *m_programTexts, *m_qtTexts), qPrintable(language));
    // The translator installed last is searched first, so the program's own texts take precedence
    // over Qt's where both hold the same one.
    QCoreApplication::installTranslator(m_qtTexts.get());
    QCoreApplication::installTranslator(m_programTexts.get());
}

void TestLooks::cleanup()
{
    // Windows go before the palette and the translators, so they are not restyled or sent a
    // language change while being taken down. Both resets do nothing in rows that never opened
    // these windows.
    m_statistic.reset();
    m_picker.reset();
    tearDownFixture();
    // A default palette sets no roles of its own, so the application falls back to its standard
    // colours.
    QApplication::setPalette(QPalette());
    // Destroying a QTranslator also removes it from the application, so no separate
    // removeTranslator call is needed.
    m_programTexts.reset();
    m_qtTexts.reset();
}

// The names are those used in the data rows, and an unknown one gives nullptr. The result stays
// owned by the fixture or by this class, so a caller must not delete it; it is valid until
// cleanup.
QWidget* TestLooks::openWindow(const QString& which)
{
    createWindows();
    if (which == QLatin1String("working time")) {
        startUp();
        find<TCatEdit97>("edUser")->setText(QStringLiteral("somebody"));
        return w.get();
    }
    if (which == QLatin1String("counting")) {
        startUp();
        find<TCatEdit97>("edUser")->setText(QStringLiteral("somebody"));
        work()->btStartClick();
        return w.get();
    }
    if (which == QLatin1String("count-down")) {
        startUp();
        w->mnServiceCountDownClick();
        return w.get();
    }
    if (which.startsWith(QLatin1String("Options "))) {
        // The last character is the row in the options' page list: "Options 2" selects row 2,
        // counted from 0. This works for one digit only.
        const int page = which.back().digitValue();
        options->ListView->setCurrentRow(page);
        options->show();
        return options;
    }
    if (which == QLatin1String("Statistic")) {
        // The entry is written before prepareOpening, so that the window opens on a log that
        // already holds a time for the user it is given. darkPaletteCalendar relies on this very
        // day.
        m_log.writeValue(hv::dayKey(QStringLiteral("ann"), hv::fromDate(QDate(2026, 3, 10))),
            QStringLiteral("9:05:00"));
        m_statistic = std::make_unique<TformStatistic>(services, &m_log);
        m_statistic->prepareOpening({ QStringLiteral("ann") }, QStringLiteral("ann"));
        m_statistic->show();
        m_statistic->btOptions->click();
        return m_statistic.get();
    }
    if (which == QLatin1String("picker")) {
        m_picker = std::make_unique<TformInputStrings>();
        m_picker->lbUsers->addItems({ QStringLiteral("ann"), QStringLiteral("bob") });
        m_picker->show();
        return m_picker.get();
    }
    if (which.startsWith(QLatin1String("popup"))) {
        createPopup();
        // "popup break" takes the repeated reminder's default message; any other name starting
        // with "popup", such as "popup limit", takes the one for a finished day's limit.
        const QString message = settingDefaultText(which.endsWith(QLatin1String("break"))
                ? QStringLiteral("edRemindEveryMessage.Text")
                : QStringLiteral("edRemindDoneMessage.Text"));
        popup->ShowMessage(message, QStringLiteral("Hourvane 08:24:33"), QRect(0, 0, 800, 800));
        return popup;
    }
    return nullptr;
}

void TestLooks::textsFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    // English, then the languages with the longest texts first.
    QStringList languages = Languages::shipped();
    // Each language is moved to the front in turn, so the last one named ends up first: de, ru,
    // pl, then the others, with the empty name for English put before them all.
    for (const char* longest : { "pl", "ru", "de" }) {
        languages.removeAll(QLatin1String(longest));
        languages.prepend(QLatin1String(longest));
    }
    languages.prepend(QString());
    for (const QString& language : languages) {
        for (const char* window : { "working time", "counting", "count-down", "Options 0",
                 "Options 1", "Options 2", "Statistic", "picker", "popup break", "popup limit" }) {
            // Row names must tell the cases apart, so the language is put in front: "picker" for
            // English, "de picker" for German.
            const QString name = language.isEmpty()
                ? QString::fromLatin1(window)
                : language + QLatin1Char(' ') + QLatin1String(window);
            QTest::newRow(qPrintable(name)) << QString::fromLatin1(window) << language;
        }
    }
}

void TestLooks::textsFit()
{
    QFETCH(QString, window);
    QFETCH(QString, language);
    // Comes before openWindow, as the language has to be in place when the windows are built.
    if (!language.isEmpty())
        installLanguage(language);
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // One line for each text that does not fit, joined in the message so that a single run shows
    // them all.
    const QStringList cut = TextFit::cutTexts(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("\n"))));
}

void TestLooks::statusLineFonts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("bar");
    // The streamed values must be of the column's exact type, hence 11.0 and not 11. The first row
    // is 8 points at 96 dots per inch: 8 * 96 / 72.0 = 10.67, which qRound turns into 11 in the
    // comparison.
    QTest::addColumn<qreal>("pixelSize"); // of the font asked for
    QTest::newRow("working time") << "working time"
                                  << "StatusBar1" << 8 * 96 / 72.0;
    QTest::newRow("count-down") << "count-down"
                                << "StatusBar2" << 11.0;
    QTest::newRow("Options") << "Options 0"
                             << "StatusBar" << 11.0;
}

void TestLooks::statusLineFonts()
{
    QFETCH(QString, window);
    QFETCH(QString, bar);
    QFETCH(qreal, pixelSize);
    QWidget* shown = openWindow(window);
    auto* statusBar = shown->findChild<StatusLine*>(bar);
    QVERIFY(statusBar);
    // Debian's default fonts hold a condensed face, so no bar needs a smaller size.
    if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Condensed")))
        QCOMPARE(QFontInfo(statusBar->font()).pixelSize(), qRound(pixelSize));
    // The texts each panel shows fit its visible part.
    QList<QStringList> texts;
    // One list for each panel, holding the alternatives that panel may show. For StatusBar2 the
    // second panel must have room for "Stopped" as well as for the widest times.
    if (bar == QLatin1String("StatusBar1"))
        texts = { { QStringLiteral("Current day:") }, StatusLine::widestTimeTexts() };
    else if (bar == QLatin1String("StatusBar2"))
        texts = { { QStringLiteral("Time left:"), QStringLiteral("Time is over.") },
            QStringList { QStringLiteral("Stopped") } + StatusLine::widestTimeTexts() };
    else {
        QStringList hints;
        // The hints are collected from the window's own widgets, so a tip added later is measured
        // without a change here.
        for (const QWidget* child : shown->findChildren<QWidget*>())
            if (!child->statusTip().isEmpty())
                hints << child->statusTip();
        // Guards against an empty or wrong collection, with which the fit below would hold without
        // measuring the long hints.
        QVERIFY(hints.contains(QStringLiteral(
            "When you work more then specified value you will receive warning message")));
        texts = { { QStringLiteral("Health Alarm") }, hints };
    }
    QVERIFY(statusBar->textsFit(statusBar->font(), texts));
    // The fit was measured with the bar's font, so it holds for the panels only if they use that
    // same font.
    for (int i = 0; i < statusBar->panelCount(); ++i)
        QCOMPARE(statusBar->panel(i)->font(), statusBar->font());
}

void TestLooks::flatButtonsHover_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("onHeader");
    QTest::newRow("btClose") << "btClose" << true;
    QTest::newRow("btMinimize") << "btMinimize" << true;
    QTest::newRow("btSelectService") << "btSelectService" << true;
    QTest::newRow("btStart") << "btStart" << false;
    QTest::newRow("btStatistic") << "btStatistic" << false;
}

void TestLooks::flatButtonsHover()
{
    QFETCH(QString, button);
    QFETCH(bool, onHeader);
    createWindows();
    startUp();
    auto* b = w->findChild<QAbstractButton*>(button);
    QVERIFY(b && b->isEnabled());
    // Header buttons lie on the fixed navy strip, the others on the form panel, whose colour comes
    // from the palette.
    const QColor face = onHeader ? navy : find<QFrame>("pForm")->palette().color(QPalette::Window);
    // Leaves out the outermost pixel on each side, where the hover edge is drawn, so that idle and
    // hot can be compared exactly inside it.
    const QRect inner = b->rect().adjusted(1, 1, -1, -1);
    const auto faceCount = [&](const QImage& img) {
        return countPixels(img, inner, [&](QColor c) { return near(c, face, 8); });
    };
    // Counts along the top row without its two corners whatever differs from the face, that is,
    // pixels of an edge.
    const auto topEdge = [&](const QImage& img) {
        return countPixels(
            img, QRect(1, 0, b->width() - 2, 1), [&](QColor c) { return !near(c, face, 8); });
    };

    // The pointer is first moved off the button, since it may already be over it. Mouse moves
    // arrive through the event loop, so both states are waited for before grabbing.
    QTest::mouseMove(find<QFrame>("pForm"), QPoint(60, 70));
    QTRY_VERIFY(!b->underMouse());
    const QImage idle = b->grab().toImage();
    QTest::mouseMove(b, b->rect().center());
    QTRY_VERIFY(b->underMouse());
    const QImage hot = b->grab().toImage();

    // Idle: no edge. Hot: an edge, and inside it the panel's own colour with the picture on
    // it exactly as idle (no face of a button's colour, the white glyph kept).
    QCOMPARE(topEdge(idle), 0);
    // Half of the top row is enough, so the edge may fade or be broken: a button 20 pixels wide
    // needs 9 of its 18.
    QVERIFY(topEdge(hot) >= (b->width() - 2) / 2);
    QVERIFY2(faceCount(hot) * 2 > inner.width() * inner.height(),
        qPrintable(QStringLiteral("%1 of %2 pixels in the panel's colour")
                       .arg(faceCount(hot))
                       .arg(inner.width() * inner.height())));
    QCOMPARE(faceCount(hot), faceCount(idle));
    if (onHeader) {
        // The wide tolerance accepts channels from 195 up, so the softened rims of the glyph count
        // too.
        const auto white = [](QColor c) { return near(c, Qt::white, 60); };
        QVERIFY(countPixels(hot, inner, white) >= 6);
        QCOMPARE(countPixels(hot, inner, white), countPixels(idle, inner, white));
    }
}

void TestLooks::picturesAtPainterRatio()
{
    // Drawn at the painter's ratio, a picture shows detail finer than its logical pixels.
    const QIcon cross = Pictures::close();
    const QSize size = cross.availableSizes().value(0);
    QCOMPARE(size, QSize(11, 9));
    for (qreal ratio : { 2.0, 3.0 }) {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image's pixels are read.
            QPainter p(&image);
            cross.paint(&p, QRect(QPoint(0, 0), size));
        }
        const int n = int(ratio);
        // Counts the n x n blocks, one for each logical pixel, that hold more than one colour. An
        // 11 x 9 picture merely enlarged to 22 x 18 would have uniform blocks throughout and give
        // 0.
        int splitBlocks = 0;
        for (int y = 0; y + n <= image.height(); y += n)
            for (int x = 0; x + n <= image.width(); x += n) {
                const QRgb first = image.pixel(x, y);
                bool uniform = true;
                for (int dy = 0; dy < n; ++dy)
                    for (int dx = 0; dx < n; ++dx)
                        uniform = uniform && image.pixel(x + dx, y + dy) == first;
                splitBlocks += uniform ? 0 : 1;
            }
        QVERIFY2(splitBlocks >= 5, qPrintable(QString::number(splitBlocks)));

        // The same must hold for a pixmap asked for directly: at ratio 2 it is 22 x 18 pixels and
        // carries the ratio with it.
        const QPixmap pixmap = cross.pixmap(size, ratio);
        QCOMPARE(pixmap.size(), size * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
    }
}

void TestLooks::picturesFollowPalette_data()
{
    QTest::addColumn<int>("index");
    // Rows carry an index into the table, which spares registering PictureCase as a type that
    // QFETCH can handle.
    for (int i = 0; i < int(std::size(pictureCases)); ++i)
        QTest::newRow(pictureCases[i].name) << i;
}

void TestLooks::picturesFollowPalette()
{
    QFETCH(int, index);
    const PictureCase& picture = pictureCases[index];

    // On a dark theme most of what a picture draws stands out from the window colour.
    QApplication::setPalette(darkPalette());
    const QColor window = darkPalette().color(QPalette::Window);
    const QImage dark = onWindow(picture.make(), 2.0);
    const QRect all = dark.rect();
    // Everything that differs at all from the window colour counts as drawn, softened rims
    // included. These rims stand out little, so only half of the drawn pixels need to reach the
    // ratio: 150 of 300 pass.
    const int drawn = countPixels(dark, all, [&](QColor c) { return c != window; });
    const int standing = countPixels(
        dark, all, [&](QColor c) { return Colours::contrastRatio(c, window) >= 2.0; });
    QVERIFY(drawn > 0);
    QVERIFY2(standing * 2 >= drawn,
        qPrintable(QStringLiteral("%1 of %2 drawn pixels stand out").arg(standing).arg(drawn)));

    // Its lines take the palette's text colour.
    if (picture.drawsLines) {
        // A second palette differs from the dark one in its window text alone, so pixels of
        // exactly this colour show that the strokes follow that role. The picture is made again,
        // as the earlier icon belongs to the earlier palette.
        QPalette marked = darkPalette();
        const QColor mark(255, 0, 255);
        marked.setColor(QPalette::WindowText, mark);
        QApplication::setPalette(marked);
        const QImage image = onWindow(picture.make(), 2.0);
        QVERIFY(countPixels(image, image.rect(), [&](QColor c) { return c == mark; }) > 0);
    }
}

void TestLooks::darkPaletteTexts_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : { "working time", "counting", "count-down", "Options 0", "Options 1",
             "Options 2", "Statistic", "picker", "popup break" })
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestLooks::darkPaletteTexts()
{
    QFETCH(QString, window);
    // Set before the window is built, so that colours chosen during construction are already those
    // of the dark theme.
    QApplication::setPalette(darkPalette());
    QWidget* shown = openWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QStringList bad = unreadableTexts(shown);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1String("\n"))));
    if (window == QLatin1String("count-down")) {
        // Makes sure the panel shows the stopped state, since the colour checked next is the one
        // used for that text. The panel is then held to the stricter ReadableContrast by name.
        QCOMPARE(find<StatusLine>("StatusBar2")->panelText(1), QStringLiteral("Stopped"));
        QVERIFY(Colours::contrastRatio(
                    find<StatusLine>("StatusBar2")->panel(1)->palette().color(QPalette::WindowText),
                    darkPalette().color(QPalette::Window))
            >= Colours::ReadableContrast);
    }
}

void TestLooks::darkPaletteCalendar()
{
    QApplication::setPalette(darkPalette());
    QWidget* shown = openWindow(QStringLiteral("Statistic"));
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QColor base = darkPalette().color(QPalette::Base);
    const QColor text = darkPalette().color(QPalette::Text);
    DrawGrid* grid = m_statistic->RxDrawGrid;
    const QImage calendar = grid->viewport()->grab().toImage();
    // Cells stand on the palette's base colour, not on white.
    const QRect yesterday = grid->cellRect(2, 1); // Tuesday 10 March, Sun - Sat
    // One pixel in from the corner, clear of a grid line and of the cell's texts.
    QCOMPARE(calendar.pixelColor(yesterday.topLeft() + QPoint(1, 1)), base);
    // Saturday of the same week, which has no entry: every pixel has to be the base colour, so not
    // even a stray mark may be drawn in it.
    const QRect empty = grid->cellRect(6, 1);
    QCOMPARE(countPixels(calendar, empty, [&](QColor c) { return c == base; }),
        empty.width() * empty.height());
    // Its stored time is written in a colour that reads on it.
    const QRect lower(yesterday.left(), yesterday.top() + 15, yesterday.width(), 20);
    // The tolerance of 40 takes in softened glyph rims, and more than 5 such pixels rule out a
    // chance match.
    QVERIFY(countPixels(calendar, lower, [&](QColor c) { return near(c, text, 40); }) > 5);
    // So is the week's total; the date keeps the user's mark colour.
    const CalendarCellContent week = m_statistic->calendarCell(7, 1);
    QCOMPARE(week.kind, CalendarCellContent::Kind::WeekTotal);
    QVERIFY(Colours::contrastRatio(week.textColour, base) >= Colours::ReadableContrast);
    QCOMPARE(m_statistic->calendarCell(2, 1).textColour,
        TformStatistic::markColourOf(m_statistic->lMark3));
    // Every header cell's text reads on its own background, the fixed pink one too.
    for (int c = 0; c < 8; ++c) {
        const HeaderCellContent header = m_statistic->headerCell(c);
        QVERIFY2(Colours::contrastRatio(header.textColour, header.background)
                >= Colours::ReadableContrast,
            qPrintable(header.text));
        QVERIFY(header.background != QColor(Qt::white));
    }
    QCOMPARE(m_statistic->headerCell(7).background, TformStatistic::weekColumnColour);
    // The mark samples show the calendar's background under the user's colours.
    QCOMPARE(m_statistic->lMark1->palette().color(m_statistic->lMark1->backgroundRole()), base);
    // The user's blue has to stay as chosen under the dark palette and must not be adapted to it.
    QCOMPARE(TformStatistic::markColourOf(m_statistic->lMark2), QColor(0, 0, 255));
    for (QLabel* sample : { m_statistic->lMark1, m_statistic->lMark2, m_statistic->lMark3 }) {
        // The palette alone does not prove what is painted, so the sample is rendered and its mark
        // colour looked for among the pixels.
        const QImage shown = sample->grab().toImage();
        const QColor mark = TformStatistic::markColourOf(sample);
        QVERIFY2(countPixels(shown, shown.rect(), [&](QColor c) { return near(c, mark, 30); }) > 5,
            qPrintable(sample->objectName()));
    }
}

void TestLooks::linuxWording()
{
    createWindows();
    QCOMPARE(
        options->cbAutoStart->statusTip(), QStringLiteral("Auto start Hourvane when you log in"));
    for (const QWidget* child : options->findChildren<QWidget*>())
        QVERIFY2(
            !child->statusTip().contains(QLatin1String("Windows")), qPrintable(child->statusTip()));

    // Under Linux "*.*" lists only names with a dot.
    QStringList filters;
    // Queued before the click, because the click opens a modal dialog and returns only when that
    // closes. The dialog's own event loop runs this function, which reads the filters and rejects
    // the dialog. If no file dialog is found, filters stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filters = dialog->nameFilters();
            dialog->reject();
        }
    });
    TFilenameEdit edit;
    edit.findChild<QToolButton*>(QStringLiteral("browse"))->click();
    QCOMPARE(filters,
        QStringList({ QStringLiteral("Wav files (*.wav)"), QStringLiteral("All files (*)") }));
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
