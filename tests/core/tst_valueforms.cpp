/*
 * Checks how setting values turn into stored text and back, and what the table of settings says
 * about each property. Slots ending in _data fill rows, and the slot of the same name runs once
 * per row; the rest hold their values inline. Many readers take a current or fallback value, and
 * the rows fix which texts replace it, which keep it and which are clamped. The last tests pin
 * names, sections, defaults, ranges and order in the settings table, so changing an entry there
 * means changing the expected values here.
 */
#include "core/settings.h"
#include "core/valueforms.h"

#include <QtTest>

// Registers the enum with Qt's type system, which QTest uses to store and fetch the FontPitch
// column in readPitch_data.
Q_DECLARE_METATYPE(FontPitch)

using namespace ValueForms;

class TestValueForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The current column is the value before reading. Text that is no known name must give it
    // back, so "no" runs once with true and once with false.
    void readBool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("expected");
        QTest::newRow("True") << "True" << false << true;
        QTest::newRow("tRuE") << "tRuE" << false << true;
        QTest::newRow("FALSE") << "FALSE" << true << false;
        QTest::newRow("no keeps true") << "no" << true << true;
        QTest::newRow("no keeps false") << "no" << false << false;
        // With current at false, a result of false shows that "1" was not read as true.
        QTest::newRow("1 is no name") << "1" << false << false;
        // Blanks are not trimmed for booleans, unlike numbers, where " 7 " reads as 7.
        QTest::newRow("blank around keeps") << " True" << false << false;
        QTest::newRow("empty keeps") << "" << true << true;
    }
    void readBool()
    {
        QFETCH(QString, text);
        QFETCH(bool, current);
        QFETCH(bool, expected);
        QCOMPARE(ValueForms::readBool(text, current), expected);
    }

    void writeBool()
    {
        QCOMPARE(ValueForms::writeBool(true), QStringLiteral("True"));
        QCOMPARE(ValueForms::writeBool(false), QStringLiteral("False"));
    }

    // A number is rounded and clamped to the range, while text that is no number leaves the
    // current 30. An expected 30 therefore means that nothing was read.
    void readSpin_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // edRemindEvery: 1 to 600, currently 30.
        QTest::newRow("in range") << "45" << 45;
        QTest::newRow("0 to minimum") << "0" << 1;
        QTest::newRow("700 to maximum") << "700" << 600;
        QTest::newRow("negative") << "-5" << 1;
        QTest::newRow("abc keeps") << "abc" << 30;
        QTest::newRow("empty keeps") << "" << 30;
        // The whole text must be a number; the leading 12 is not taken on its own.
        QTest::newRow("digits then word keeps") << "12abc" << 30;
        QTest::newRow("fraction rounds down") << "12.4" << 12;
        // A tie goes up to 13 here; rounding half to even would give 12.
        QTest::newRow("half rounds away from zero") << "12.5" << 13;
        QTest::newRow("exponent") << "1e2" << 100;
        // The value is far beyond int, so the clamp to 600 has to come before any conversion to
        // int.
        QTest::newRow("huge clamps") << "1e300" << 600;
        // Infinity keeps 30 and is not clamped to 600 as 1e300 is.
        QTest::newRow("inf keeps") << "inf" << 30;
        QTest::newRow("nan keeps") << "nan" << 30;
        QTest::newRow("blanks around") << " 7 " << 7;
    }
    void readSpin()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // Only the minimum and maximum of the range bind here. Its step is 5 (see tableDefaults),
        // yet 7, 12 and 13 are accepted as read.
        QCOMPARE(ValueForms::readSpin(text, 30, settingRange("edRemindEvery.Value")), expected);
    }

    void writeSpin_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("5") << 5.0 << "5";
        QTest::newRow("10000 without separators") << 10000.0 << "10000";
        QTest::newRow("600") << 600.0 << "600";
    }
    void writeSpin()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(ValueForms::writeSpin(value), expected);
    }

    // QString::trimmed() would not pass these rows: it removes a no-break space, which must stay,
    // and leaves the control characters \x01 and \x7f, which must go.
    void trimText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded") << " padded "
                                << "padded";
        QTest::newRow("tabs and newlines") << "\t\r\nmsg\n"
                                           << "msg";
        QTest::newRow("inner blanks stay") << "  a  b  "
                                           << "a  b";
        // The hex escape ends at the letter x, which is no hex digit, so the text is three
        // characters and only the middle one remains.
        QTest::newRow("control chars") << QStringLiteral("\x01x\x7f") << "x";
        QTest::newRow("no-break space stays")
            << QStringLiteral("\u00a0x") << QStringLiteral("\u00a0x");
        QTest::newRow("only blanks") << "   "
                                     << "";
        QTest::newRow("quoted file name") << "\"/a b.wav\" "
                                          << "\"/a b.wav\"";
    }
    void trimText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // One table serves both directions, so reading and writing must trim alike.
        QCOMPARE(ValueForms::readText(text), expected);
        QCOMPARE(ValueForms::writeText(text), expected);
    }

    // This reader has no fallback parameter: whatever is not a whole int gives 0, so a failed read
    // looks the same as a stored 0.
    void readInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << "255" << 255;
        QTest::newRow("negative") << "-11" << -11;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // Unlike readSpin, which rounds 12.5 to 13, a fraction is refused here.
        QTest::newRow("fraction") << "1.5" << 0;
        // The number exceeds the int maximum of 2147483647 and gives 0; it is neither clamped nor
        // wrapped.
        QTest::newRow("overflow") << "99999999999" << 0;
    }
    void readInt()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(ValueForms::readInt(text), expected);
    }

    void readPitch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<FontPitch>("expected");
        QTest::newRow("fpFixed") << "fpFixed" << FontPitch::Fixed;
        QTest::newRow("any case") << "FPVARIABLE" << FontPitch::Variable;
        QTest::newRow("fpDefault") << "fpDefault" << FontPitch::Default;
        QTest::newRow("unknown keeps") << "fpWide" << FontPitch::Variable;
    }
    void readPitch()
    {
        QFETCH(QString, text);
        QFETCH(FontPitch, expected);
        QCOMPARE(ValueForms::readPitch(text, FontPitch::Variable), expected);
    }

    // The expected text is the result of writeStyle on what was read, so each row covers both
    // functions. Writing uses the fixed order bold, italic, underline, strikeout, whatever the
    // order read.
    void readStyle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // as written back
        QTest::newRow("none") << "[]"
                              << "[]";
        QTest::newRow("two") << "[fsBold,fsItalic]"
                             << "[fsBold,fsItalic]";
        QTest::newRow("all out of order") << "[fsStrikeOut, fsUnderline,fsItalic ,fsBold]"
                                          << "[fsBold,fsItalic,fsUnderline,fsStrikeOut]";
        // Splitting at commas leaves "fsHeavy", "x y" and an empty last part, none of which is a
        // style; they do not spoil fsBold.
        QTest::newRow("unknown words skipped") << "[fsHeavy,fsBold,x y,]"
                                               << "[fsBold]";
        QTest::newRow("no brackets") << "fsItalic"
                                     << "[fsItalic]";
        QTest::newRow("garbage is no style") << "abc"
                                             << "[]";
    }
    void readStyle()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        FontValue current;
        // Underline starts set, so a row without fsUnderline passes only if reading replaces the
        // old styles and does not add to them. Even "abc" clears it.
        current.underline = true;
        current.colour = 255;
        const FontValue read = ValueForms::readStyle(text, current);
        QCOMPARE(ValueForms::writeStyle(read), expected);
        // Reading a style must leave the other parts of the font alone; colour stands for them
        // here.
        QCOMPARE(read.colour, 255);
    }

    void writeFont()
    {
        FontValue f = settingDefaultFont("lMark1.Font");
        f.bold = true;
        f.strikeOut = true;
        // The parts come in the order of fontPartNames below, so the position pairs a value with
        // its name. Both lists and the argument of readFont must keep that order.
        QCOMPARE(ValueForms::writeFont(f),
            QStringList({ "1", "8421504", "-11", "MS Sans Serif", "fpDefault", "8",
                "[fsBold,fsStrikeOut]" }));
        QCOMPARE(fontPartNames(),
            QStringList({ "Charset", "Color", "Height", "Name", "Pitch", "Size", "Style" }));
    }

    void readFont()
    {
        // The checks below expect charset 1, pitch fpDefault and no styles from this default font,
        // because those parts are missing or unreadable in the list.
        const FontValue current = settingDefaultFont("lMark2.Font");
        // Colour "abc" reads as 0 (black); a missing part keeps its value; Size wins.
        const QList<std::optional<QString>> parts { std::nullopt, QStringLiteral("abc"),
            QStringLiteral("-16"), QStringLiteral(" Courier "), QStringLiteral("nonsense"),
            QStringLiteral("12"), std::nullopt };
        const FontValue read = ValueForms::readFont(parts, current);
        QCOMPARE(read.charset, 1);
        QCOMPARE(read.colour, 0);
        QCOMPARE(read.height, -16);
        // The blanks around the name survive, although readText would trim them.
        QCOMPARE(read.name, QStringLiteral(" Courier "));
        // An unknown pitch word keeps the current pitch, the same rule as in readPitch.
        QCOMPARE(read.pitch, FontPitch::Default);
        QCOMPARE(read.size, 12);
        QVERIFY(!read.bold && !read.italic && !read.underline && !read.strikeOut);
    }

    void readListCount_data()
    {
        // A table column cannot easily show an absent optional, so "<missing>" stands for it here
        // and -1 stands for an empty result.
        QTest::addColumn<QString>("text"); // "<missing>" for no value
        QTest::addColumn<int>("expected"); // -1: list unchanged
        QTest::newRow("three") << "3" << 3;
        QTest::newRow("missing") << "<missing>" << -1;
        QTest::newRow("zero") << "0" << -1;
        QTest::newRow("negative") << "-2" << -1;
        QTest::newRow("not a number") << "three" << -1;
        // This number still fits in an int, so it is refused by a limit on the count and not by
        // overflow.
        QTest::newRow("absurdly large") << "2000000000" << -1;
    }
    void readListCount()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // The explicit optional gives both branches of the conditional one type; nullopt and a
        // plain QString share none.
        const std::optional<QString> value
            = text == "<missing>" ? std::nullopt : std::optional<QString>(text);
        QCOMPARE(ValueForms::readListCount(value).value_or(-1), expected);
    }

    // The fallback list supplies a value for each position that has no readable number, so a
    // result has four entries in all rows, even for empty text.
    void readIntList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> fallback { 10, 20, 142, 98 };
        QTest::newRow("written form") << "5,6,137,84" << QList<int> { 5, 6, 137, 84 };
        // Blanks separate numbers as commas do: "137 84" gives two entries.
        QTest::newRow("blanks") << " 5, 6 ,137 84" << QList<int> { 5, 6, 137, 84 };
        QTest::newRow("short") << "5" << QList<int> { 5, 20, 142, 98 };
        // The unreadable part still takes up its position. The second entry stays 20 and the 7
        // lands in the third place, not the second.
        QTest::newRow("bad part") << "5,x,7,8" << QList<int> { 5, 20, 7, 8 };
        QTest::newRow("negative") << "-1500,-20" << QList<int> { -1500, -20, 142, 98 };
        QTest::newRow("empty") << "" << fallback;
    }
    void readIntList()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        // These numbers repeat the fallback in readIntList_data and must change together with it.
        QCOMPARE(ValueForms::readIntList(text, { 10, 20, 142, 98 }), expected);
    }

    void readFlags()
    {
        // The 0x prefix selects base 16, so "0x10" is 1 * 16 + 0 = 16; without it the text is
        // decimal. Unreadable text gives the second argument, as "zz" gives 7.
        QCOMPARE(ValueForms::readFlags("0x10", 0), 16);
        QCOMPARE(ValueForms::readFlags("2", 0), 2);
        QCOMPARE(ValueForms::readFlags("zz", 7), 7);
    }

    // The value name is the property with its dot turned into an underscore, and the section is
    // the group it is stored under.
    void table_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<QString>("section");
        QTest::newRow("option") << "cbAutoStart.Checked"
                                << "cbAutoStart_Checked"
                                << "Options";
        QTest::newRow("main window") << "edTimeCountDown.Text"
                                     << "edTimeCountDown_Text"
                                     << "Options";
        // The section is compared letter for letter as it stands, so this text and the table's
        // must stay the same.
        QTest::newRow("statistics") << "lMark3.Font"
                                    << "lMark3_Font"
                                    << "Ststistic";
    }
    void table()
    {
        QFETCH(QString, property);
        QFETCH(QString, valueName);
        QFETCH(QString, section);
        QCOMPARE(settingValueName(property), valueName);
        QCOMPARE(settingSection(property), section);
    }

    void tableDefaults()
    {
        QCOMPARE(settingDefaultSpin("edSaveTime.Value"), 5);
        QCOMPARE(settingRange("edRemindEvery.Value").step, 5);
        QCOMPARE(settingDefaultText("edTimeCountDown.Text"), QStringLiteral("10"));
        QCOMPARE(settingDefaultFont("lMark2.Font").colour, 16711680);
        // A string list has a section of its own, made of the parent section, a dot and the value
        // name.
        QCOMPARE(settingDef("slCountDownComment.Strings").listSection(),
            QStringLiteral("Options.slCountDownComment_Strings"));
        // The two lookups differ for an unknown property: findSetting returns nullptr, while
        // settingDef throws.
        QCOMPARE(findSetting("nothing.Checked"), nullptr);
        // The table already has this property. The refused declaration must also leave nothing
        // behind, since the Statistic list checked below does not contain it.
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
            declareSetting<bool>(StorageId::Statistic, "cbAutoStart.Checked", false));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, settingDef("nothing.Checked"));
        // Each storage's list in its stored order.
        QStringList statistic;
        for (const SettingDef& d : settingsOf(StorageId::Statistic))
            statistic << d.property;
        QCOMPARE(statistic,
            QStringList({ "rbAmer.Checked", "rbEuro.Checked", "lMark1.Font", "lMark2.Font",
                "lMark3.Font", "edMark2.Value", "edMark3.Value" }));
        // The cast makes both sides int, as QCOMPARE needs equal types. A new setting in this
        // storage changes the count.
        QCOMPARE(int(settingsOf(StorageId::Options).size()), 18);
        QCOMPARE(settingRange("edPauseIdle.Value").maximum, 600);
        QCOMPARE(settingDefaultSpin("edPauseIdle.Value"), 5);
        QCOMPARE(settingsOf(StorageId::MainWindow).front().property,
            QStringLiteral("slCountDownComment.Strings"));
    }
};

// No application object is created, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(TestValueForms)
#include "tst_valueforms.moc"
