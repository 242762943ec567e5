// The Dutch address and number checks: the postcode format, the lookup in
// the shipped postcode database (one address, two addresses, none), the
// house-number series, the province of a postcode, the 11-tests, and the
// database's building and rebuilding in the data folder.

#include "pages/inventory/AdresHulp.h"
#include "model/databases/PostcodeDatabase.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "products/productdb/SqlTextDatabase.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

const QString kSchema = QStringLiteral(
    "CREATE TABLE Provincie (ProvID INTEGER PRIMARY KEY, Naam TEXT);\n"
    "CREATE TABLE Woonplaats (PlaatsID INTEGER PRIMARY KEY, Woonplaats TEXT, NetNummer TEXT);\n"
    "CREATE TABLE Tbl_Postcode (Postcode TEXT, Straatnaam TEXT, PlaatsID INTEGER, ProvID INTEGER,\n"
    "  Huisnrvan INTEGER, Huisnrtm INTEGER, ReeksIndicatie INTEGER);\n"
    "INSERT INTO Woonplaats VALUES (1, 'Proefdorp', '0999');\n");

// The shipped database, installed in a data folder of the test's own.
class PostcodeLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        fPad = PostcodeDatabaseT::install(fMap.path());
        fScope = std::make_unique<ScopedPostcodeDatabaseT>(fPad);
    }
    // A database of made-up rows for the series and provinces (the shipped
    // series are those of single buildings).
    void proefdatabase(const QString &aRijen)
    {
        const QString pad = fMap.filePath(QStringLiteral("proef.db"));
        SqlTextDatabaseT(QStringLiteral("De proefdatabase")).build(pad, kSchema + aRijen);
        fScope.reset();
        fScope = std::make_unique<ScopedPostcodeDatabaseT>(pad);
    }

    QTemporaryDir fMap;
    QString fPad;
    std::unique_ptr<ScopedPostcodeDatabaseT> fScope;
    ScriptedDialogServiceT dialogs;
};

TEST(PostcodeFormaat, FourDigitsAndTwoLetters)
{
    const struct
    {
        const char *tekst;
        bool geldig;
    } gevallen[] = {
        {"1234 ab", true}, {"1234AB", true},  {"1234 A B", true}, {" 1071xx ", true},
        {"1234A", false},  {"12345B", false}, {"ABCD12", false},  {"  ", false},
        {"", false},       {"-123AB", false}, {"1234A1", false},  {"1234ÄB", false},
    };
    for (const auto &geval : gevallen)
        EXPECT_EQ(IsGeldigePostcode(QString::fromUtf8(geval.tekst)), geval.geldig) << geval.tekst;
}

TEST(PostcodeFormaat, SpacesAndFullStopsLeaveTheText)
{
    EXPECT_EQ(ZonderSpatiesEnPunten(QStringLiteral(" 123.456. 782 ")), QStringLiteral("123456782"));
    EXPECT_EQ(ZonderSpatiesEnPuntenVariant(QVariant()), QString());
    EXPECT_EQ(ZonderSpatiesEnPuntenVariant(QVariant(QStringLiteral("a. b"))), QStringLiteral("ab"));
    EXPECT_EQ(ZonderSpatiesEnPuntenVariant(QVariant(123456782)), QStringLiteral("123456782"));
}

TEST_F(PostcodeLookup, OneAddressDifferingOnlyInCaseOrSpacesIsTakenOverWithoutAQuestion)
{
    QString straat = QStringLiteral("  museumSTRAAT "), plaats = QStringLiteral("amsterdam"),
            telefoon = QStringLiteral("020-");
    EXPECT_TRUE(ZoekPostcodeAdresNetnummer(QStringLiteral("1071 xx"), straat, plaats, telefoon));
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(straat, QStringLiteral("Museumstraat"));
    EXPECT_EQ(plaats, QStringLiteral("Amsterdam"));
    EXPECT_EQ(telefoon, QStringLiteral("020"));

    // A whole number is kept; an empty telephone gets the area code.
    const struct
    {
        const char *postcode;
        const char *voor;
        const char *na;
        const char *straat;
        const char *plaats;
    } gevallen[] = {
        {"2517KJ", "070-3024242", "070-3024242", "Carnegieplein", "'s-Gravenhage"},
        {"9405 BJ", "", "0592", "Westerbrink", "Assen"},
        {"6229ga", "043-", "043", "Limburglaan", "Maastricht"},
    };
    for (const auto &geval : gevallen) {
        QString s, p, t = QString::fromUtf8(geval.voor);
        EXPECT_TRUE(ZoekPostcodeAdresNetnummer(QString::fromUtf8(geval.postcode), s, p, t))
            << geval.postcode;
        EXPECT_EQ(t, QString::fromUtf8(geval.na));
        EXPECT_EQ(s, QString::fromUtf8(geval.straat));
        EXPECT_EQ(p, QString::fromUtf8(geval.plaats));
    }
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(PostcodeLookup, AnotherEnteredAddressIsReplacedOnlyWhenTheAdviserAgrees)
{
    const QString vraag =
        QStringLiteral("De postcode komt niet overeen met de reeds ingevoerde straat en/of "
                       "plaats.\r\nAanpassen in Houtkampweg, Otterlo?");
    QString straat = QStringLiteral("Dorpsstraat"), plaats, telefoon;
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(ZoekPostcodeAdresNetnummer(QStringLiteral("6731 AW"), straat, plaats, telefoon));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text, vraag);
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Bevestiging"));
    EXPECT_TRUE(DialogButtonsForFlags(dialogs.requests().at(0).flags).yes);
    EXPECT_EQ(straat, QStringLiteral("Dorpsstraat"));
    EXPECT_TRUE(plaats.isEmpty());
    EXPECT_TRUE(telefoon.isEmpty());

    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(ZoekPostcodeAdres(QStringLiteral("6731 AW"), straat, plaats));
    EXPECT_EQ(dialogs.texts().at(1), vraag);
    EXPECT_EQ(straat, QStringLiteral("Houtkampweg"));
    EXPECT_EQ(plaats, QStringLiteral("Otterlo"));
}

TEST_F(PostcodeLookup, TwoStreetsAskWhichOne)
{
    const QString vraag = QStringLiteral(
        "Er zijn twee adressen gevonden bij deze postcode!\r\nKies 'Ja'  voor Prinsengracht, "
        "Amsterdam\r\nKies 'Nee' voor Westermarkt, Amsterdam\r\nof kies 'Annuleren'");
    const struct
    {
        int antwoord;
        bool resultaat;
        const char *straat;
        const char *telefoon;
    } gevallen[] = {
        {IDYES, true, "Prinsengracht", "020"},
        {IDNO, true, "Westermarkt", "020"},
        {IDCANCEL, false, "", "-"},
    };
    for (const auto &geval : gevallen) {
        dialogs.clear();
        dialogs.addAnswer(geval.antwoord);
        QString straat, plaats, telefoon = QStringLiteral("-");
        EXPECT_EQ(ZoekPostcodeAdresNetnummer(QStringLiteral("1016 gv"), straat, plaats, telefoon),
                  geval.resultaat);
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.requests().at(0).text, vraag);
        EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Bevestiging"));
        const DialogButtonsT knoppen = DialogButtonsForFlags(dialogs.requests().at(0).flags);
        EXPECT_TRUE(knoppen.yes && knoppen.no && knoppen.cancel);
        EXPECT_EQ(straat, QString::fromUtf8(geval.straat));
        EXPECT_EQ(plaats, geval.resultaat ? QStringLiteral("Amsterdam") : QString());
        EXPECT_EQ(telefoon, QString::fromUtf8(geval.telefoon));
    }

    // Already one of the two: left as it is, nothing asked.
    dialogs.clear();
    QString straat = QStringLiteral("westermarkt "), plaats = QStringLiteral("Amsterdam"), telefoon;
    EXPECT_FALSE(ZoekPostcodeAdresNetnummer(QStringLiteral("1016GV"), straat, plaats, telefoon));
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(straat, QStringLiteral("westermarkt "));
    EXPECT_TRUE(telefoon.isEmpty());
}

TEST_F(PostcodeLookup, NothingToFindChangesNothing)
{
    QString straat = QStringLiteral("Straat"), plaats = QStringLiteral("Plaats"),
            telefoon = QStringLiteral("010-");
    // A valid postcode the table does not hold: said, and nothing changed.
    EXPECT_FALSE(ZoekPostcodeAdresNetnummer(QStringLiteral("9999 zz"), straat, plaats, telefoon));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text,
              QStringLiteral("De postcode 9999 ZZ komt niet voor in de postcodegegevens; straat en plaats zijn niet "
                             "ingevuld.\r\nControleer de postcode of vul straat en plaats zelf in."));
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Postcode onbekend"));
    dialogs.clear();
    // An invalid one: nothing to look up.
    EXPECT_TRUE(ZoekPostcodeAdresNetnummer(QStringLiteral("1071X"), straat, plaats, telefoon));
    // Quotes never reach the statement: the format check refuses them, and
    // the postcode is a bound parameter.
    EXPECT_TRUE(ZoekPostcodeAdresNetnummer(QStringLiteral("1071'X"), straat, plaats, telefoon));
    // Without the database file.
    ScopedPostcodeDatabaseT ontbreekt(fMap.filePath(QStringLiteral("ontbreekt.db")));
    EXPECT_FALSE(ZoekPostcodeAdresNetnummer(QStringLiteral("1071XX"), straat, plaats, telefoon));
    EXPECT_EQ(straat, QStringLiteral("Straat"));
    EXPECT_EQ(plaats, QStringLiteral("Plaats"));
    EXPECT_EQ(telefoon, QStringLiteral("010-"));
    EXPECT_EQ(dialogs.count(), 0);
}

// The lookup that asks nothing, for postcodes the shipped rows do not hold:
// the place of the four digits where the shipped ranges know it, in an
// empty place only; never the street, never a typed place.
TEST_F(PostcodeLookup, AnUnknownPostcodeFillsOnlyAnEmptyPlaceItsDigitsKnow)
{
    const QString onbekend = QStringLiteral("komt niet voor in de postcodegegevens");
    const struct
    {
        const char *postcode;
        const char *straat; // before, and after: the street is never filled
        const char *plaats;
        const char *telefoon;
        const char *plaatsNa;
        const char *telefoonNa;
        bool overgenomen;
        const char *melding;
    } gevallen[] = {
        {"3521 ab", "", "", "", "Utrecht", "030", true,
         "De postcode 3521 AB komt niet voor in de postcodegegevens. Geschatte plaats: Utrecht; vul de straat zelf "
         "in."},
        {"8021XY", "Kerkstraat", " ", "038-", "Zwolle", "038", true,
         "De postcode 8021 XY komt niet voor in de postcodegegevens. Geschatte plaats: Zwolle; vul de straat zelf "
         "in."},
        // The ends of the ranges: the post office boxes below, the next
        // place above.
        {"3511AA", "", "", "0612345678", "Utrecht", "0612345678", true, ""},
        {"3585AA", "", "", "", "Utrecht", "030", true, ""},
        {"3510AB", "", "", "", "", "", false,
         "De postcode 3510 AB komt niet voor in de postcodegegevens: vul straat en plaats zelf in."},
        {"3586AB", "", "", "", "", "", false, ""},
        {"8010AB", "", "", "", "", "", false, ""},
        {"8047AB", "", "", "", "", "", false, ""},
        {"9999ZZ", "", "", "", "", "", false,
         "De postcode 9999 ZZ komt niet voor in de postcodegegevens: vul straat en plaats zelf in."},
        // A typed place stays: the same in other capitals, or another one.
        {"3521AB", "", "utrecht", "", "utrecht", "", false,
         "De postcode 3521 AB komt niet voor in de postcodegegevens: vul de straat zelf in."},
        {"3521AB", "Dorpsstraat", "Zeist", "", "Zeist", "", false,
         "De postcode 3521 AB komt niet voor in de postcodegegevens; de cijfers horen bij Utrecht (plaats niet "
         "aangepast)."},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(std::string(geval.postcode) + " / " + geval.plaats);
        QString straat = QString::fromUtf8(geval.straat), plaats = QString::fromUtf8(geval.plaats),
                telefoon = QString::fromUtf8(geval.telefoon);
        const PostcodeUitkomstT uitkomst =
            ZoekPostcodeAdresZonderVragen(QString::fromUtf8(geval.postcode), straat, plaats, telefoon);
        EXPECT_EQ(uitkomst.overgenomen, geval.overgenomen);
        EXPECT_EQ(straat, QString::fromUtf8(geval.straat));
        EXPECT_EQ(plaats.trimmed(), QString::fromUtf8(geval.plaatsNa));
        EXPECT_EQ(telefoon, QString::fromUtf8(geval.telefoonNa));
        EXPECT_TRUE(uitkomst.melding.contains(onbekend)) << uitkomst.melding.toStdString();
        if (*geval.melding) {
            EXPECT_EQ(uitkomst.melding, QString::fromUtf8(geval.melding));
        }
    }
    EXPECT_EQ(dialogs.count(), 0);

    // A whole postcode the rows hold comes before its range.
    QString straat, plaats, telefoon;
    const PostcodeUitkomstT stadhuis =
        ZoekPostcodeAdresZonderVragen(QStringLiteral("8011 PK"), straat, plaats, telefoon);
    EXPECT_TRUE(stadhuis.overgenomen);
    EXPECT_TRUE(stadhuis.melding.isEmpty()) << stadhuis.melding.toStdString();
    EXPECT_EQ(straat, QStringLiteral("Grote Kerkplein"));
    EXPECT_EQ(plaats, QStringLiteral("Zwolle"));
}

TEST_F(PostcodeLookup, TheNarrowestCheckedRangeNamesThePlaceAndATableWithoutRangesKnowsNone)
{
    proefdatabase(QStringLiteral(
        "INSERT INTO Woonplaats VALUES (2, 'Buitendorp', '0888');\n"
        "CREATE TABLE Tbl_PC4Reeks (Van INTEGER, Tm INTEGER, PlaatsID INTEGER, Herkomst TEXT);\n"
        "INSERT INTO Tbl_PC4Reeks VALUES (9900, 9999, 1, 'SCHATTING');\n"
        "INSERT INTO Tbl_PC4Reeks VALUES (9950, 9959, 2, 'GECONTROLEERD');\n"));
    const struct
    {
        const char *postcode;
        const char *plaats;
        const char *melding;
    } gevallen[] = {
        {"9955AA", "Buitendorp",
         "De postcode 9955 AA komt niet voor in de postcodegegevens. Plaats bij de cijfers: Buitendorp; vul de straat "
         "zelf in."},
        {"9949AA", "Proefdorp",
         "De postcode 9949 AA komt niet voor in de postcodegegevens. Geschatte plaats: Proefdorp; vul de straat zelf "
         "in."},
    };
    for (const auto &geval : gevallen) {
        QString straat, plaats, telefoon;
        const PostcodeUitkomstT uitkomst =
            ZoekPostcodeAdresZonderVragen(QString::fromUtf8(geval.postcode), straat, plaats, telefoon);
        EXPECT_EQ(plaats, QString::fromUtf8(geval.plaats)) << geval.postcode;
        EXPECT_EQ(uitkomst.melding, QString::fromUtf8(geval.melding));
    }

    // A national table of whole postcodes has no ranges: nothing filled,
    // nothing thrown.
    proefdatabase(QString());
    QString straat, plaats, telefoon;
    PostcodeUitkomstT uitkomst;
    EXPECT_NO_THROW(uitkomst = ZoekPostcodeAdresZonderVragen(QStringLiteral("3521AB"), straat, plaats, telefoon));
    EXPECT_FALSE(uitkomst.overgenomen);
    EXPECT_TRUE(plaats.isEmpty());
    EXPECT_EQ(uitkomst.melding, QStringLiteral("De postcode 3521 AB komt niet voor in de postcodegegevens: vul "
                                               "straat en plaats zelf in."));
}

TEST_F(PostcodeLookup, EveryProvinceHasAPostcodeAndTheFileIsReadOnly)
{
    // One real postcode of each province, by the lender rules' codes.
    const struct
    {
        const char *postcode;
        int code;
    } gevallen[] = {
        {"1071XX", 1},  {"2517KJ", 2},  {"9405BJ", 3},  {"8232PH", 4},  {"8911KZ", 5},
        {"6811CG", 6},  {"9712CP", 7},  {"6229GA", 8},  {"5216TV", 9},  {"2012HR", 10},
        {"8012EE", 11}, {"3011AD", 12}, {"3584CS", 14}, {"4331BK", 15}, {"2311EZ", 16},
    };
    for (const auto &geval : gevallen)
        EXPECT_EQ(ZoekProvincie(QString::fromUtf8(geval.postcode)), geval.code) << geval.postcode;
    EXPECT_EQ(ZoekProvincie(QStringLiteral("9999ZZ")), 0);
    EXPECT_EQ(ZoekProvincie(QStringLiteral("ABCD12")), 0);
    EXPECT_FALSE(QFileInfo(fPad).permissions() &
                 (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    ScopedPostcodeDatabaseT ontbreekt(fMap.filePath(QStringLiteral("ontbreekt.db")));
    EXPECT_EQ(ZoekProvincie(QStringLiteral("1071XX")), 0);
}

// A row added to the shipped file keeps its conventions (four digits and two
// capitals, no space) and agrees with the ranges: a whole postcode whose
// digits lie in a town's range is in that town, or the town an unknown
// neighbour gets would contradict the street the row gives.
TEST_F(PostcodeLookup, EveryShippedPostcodeLiesInThePlaceItsDigitsName)
{
    static const QRegularExpression kRij(QStringLiteral("^INSERT INTO Tbl_Postcode VALUES \\('([^']*)'"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression kVorm(QStringLiteral("^[1-9][0-9]{3}[A-Z]{2}$"));
    int rijen = 0, inEenReeks = 0;
    for (QRegularExpressionMatchIterator it = kRij.globalMatch(PostcodeDatabaseT::shippedSql()); it.hasNext();) {
        const QString postcode = it.next().captured(1);
        ++rijen;
        EXPECT_TRUE(kVorm.match(postcode).hasMatch()) << postcode.toStdString();
        const QList<PostcodeAdresT> adressen = PostcodeDatabaseT::adressen(postcode);
        ASSERT_FALSE(adressen.isEmpty()) << postcode.toStdString();
        const std::optional<PlaatsBijCijfersT> reeks = PostcodeDatabaseT::plaatsBijCijfers(postcode);
        if (!reeks)
            continue;
        ++inEenReeks;
        for (const PostcodeAdresT &adres : adressen) {
            EXPECT_EQ(adres.plaats, reeks->plaats) << postcode.toStdString();
            EXPECT_EQ(adres.netnummer, reeks->netnummer) << postcode.toStdString();
        }
    }
    EXPECT_GE(rijen, 40) << "the rows were not read from the shipped text";
    EXPECT_GE(inEenReeks, 4) << "no shipped postcode lies in a range: the check checks nothing";
}

TEST_F(PostcodeLookup, ProvinceNumbersMapToTheLenderRulesCodes)
{
    const int verwacht[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 1, 2, 14, 12, 0};
    QString rijen;
    for (int id = 1; id <= 17; ++id)
        rijen += QStringLiteral(
                     "INSERT INTO Tbl_Postcode VALUES ('99%1AA', 'Proefstraat', 1, %2, 1, 9, 0);\n")
                     .arg(id, 2, 10, QLatin1Char('0'))
                     .arg(id);
    // Two rows: the last one counts.
    rijen +=
        QStringLiteral("INSERT INTO Tbl_Postcode VALUES ('9900BB', 'Een', 1, 1, 1, 9, 0);\n"
                       "INSERT INTO Tbl_Postcode VALUES ('9900BB', 'Twee', 1, 13, 1, 9, 0);\n");
    for (int id = 1; id <= 17; ++id)
        rijen += QStringLiteral("INSERT INTO Provincie VALUES (%1, 'P');\n").arg(id);
    proefdatabase(rijen);
    for (int id = 1; id <= 17; ++id)
        EXPECT_EQ(ZoekProvincie(QStringLiteral("99%1aa").arg(id, 2, 10, QLatin1Char('0'))),
                  verwacht[id])
            << id;
    EXPECT_EQ(ZoekProvincie(QStringLiteral("9900 BB")), 1);
}

TEST_F(PostcodeLookup, HouseNumberOutsideTheSeriesAsks)
{
    proefdatabase(QStringLiteral(
        "INSERT INTO Tbl_Postcode VALUES ('9999AA', 'Proefstraat', 1, 1, 1, 23, 0);\n"
        "INSERT INTO Tbl_Postcode VALUES ('9999AB', 'Proefstraat', 1, 1, 1, 23, 0);\n"
        "INSERT INTO Tbl_Postcode VALUES ('9999AB', 'Proefstraat', 1, 1, 30, 40, 2);\n"));
    // Numbers that fit, or that are no whole number: nothing asked.
    for (const char *nummer : {"7", " 23 ", "1", "12a", "a12", "", " "})
        EXPECT_TRUE(ControleerHuisnummerReeks(
            QStringLiteral("9999 aa"), QString::fromLatin1(nummer), QStringLiteral("Cliënt")))
            << nummer;
    EXPECT_TRUE(
        ControleerHuisnummerReeks(QStringLiteral("9999AB"), QStringLiteral("34"), QString()));
    EXPECT_EQ(dialogs.count(), 0);

    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(ControleerHuisnummerReeks(QStringLiteral("9999 aa"), QStringLiteral("8"),
                                           QStringLiteral("Cliënt")));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts().at(0),
              QStringLiteral("Het huisnummer Cliënt ligt buiten de huisnummerreeks die bij de "
                             "postcode 9999 AA hoort: \r1 - 23 oneven nummers.\rDoorgaan?"));
    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(
        ControleerHuisnummerReeks(QStringLiteral("9999AB"), QStringLiteral("25"), QString()));
    EXPECT_EQ(dialogs.texts().at(1),
              QStringLiteral("Het huisnummer ligt buiten de huisnummerreeksen die bij de "
                             "postcode 9999 AB horen:\r1 - 23 oneven nummers\r30 - 40 even "
                             "nummers\rDoorgaan?"));
    // Unknown postcodes, invalid ones and a missing file pass.
    EXPECT_TRUE(
        ControleerHuisnummerReeks(QStringLiteral("9999ZZ"), QStringLiteral("8"), QString()));
    EXPECT_TRUE(ControleerHuisnummerReeks(QStringLiteral("9999A"), QStringLiteral("8"), QString()));
    ScopedPostcodeDatabaseT ontbreekt(fMap.filePath(QStringLiteral("ontbreekt.db")));
    EXPECT_TRUE(
        ControleerHuisnummerReeks(QStringLiteral("9999AA"), QStringLiteral("8"), QString()));
    EXPECT_EQ(dialogs.count(), 2);
}

TEST_F(PostcodeLookup, ShippedSeriesOfTheTwoStreetPostcode)
{
    EXPECT_TRUE(
        ControleerHuisnummerReeks(QStringLiteral("1016GV"), QStringLiteral("263"), QString()));
    EXPECT_TRUE(
        ControleerHuisnummerReeks(QStringLiteral("1016GV"), QStringLiteral("20"), QString()));
    EXPECT_EQ(dialogs.count(), 0);
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(
        ControleerHuisnummerReeks(QStringLiteral("1016GV"), QStringLiteral("264"), QString()));
    EXPECT_EQ(dialogs.texts().value(0),
              QStringLiteral("Het huisnummer ligt buiten de huisnummerreeksen die bij de "
                             "postcode 1016 GV horen:\r263 - 267 oneven nummers\r20 - 20 "
                             "even nummers\rDoorgaan?"));
}

TEST_F(PostcodeLookup, PostcodeAndHouseNumberControls)
{
    proefdatabase(QStringLiteral(
        "INSERT INTO Tbl_Postcode VALUES ('9999AA', 'Proefstraat', 1, 1, 1, 23, 0);\n"));
    QLineEdit postcodeVeld, huisnummerVeld, nummerVeld;
    const auto postcode = StringControlAdapterT::make(&postcodeVeld, nullptr, nullptr);
    const auto huisnummer = StringControlAdapterT::make(&huisnummerVeld, nullptr, nullptr);
    const auto nummer = IntegerControlAdapterT::make(&nummerVeld, nullptr, nullptr);

    // Empty postcode passes, an invalid one fails, without a question.
    postcodeVeld.setText(QStringLiteral(" "));
    huisnummerVeld.setText(QStringLiteral("8"));
    EXPECT_TRUE(ControleerPostcodeHuisnummer(*postcode, *huisnummer, QString()));
    postcodeVeld.setText(QStringLiteral("9999A"));
    EXPECT_FALSE(ControleerPostcodeHuisnummer(*postcode, *huisnummer, QString()));
    postcodeVeld.setText(QStringLiteral("9999 AA"));
    huisnummerVeld.setText(QStringLiteral(""));
    EXPECT_TRUE(ControleerPostcodeHuisnummer(*postcode, *huisnummer, QString()));
    nummer->SetValue(0);
    EXPECT_TRUE(ControleerPostcodeHuisnummer(*postcode, *nummer, QString()));
    EXPECT_EQ(dialogs.count(), 0);

    huisnummerVeld.setText(QStringLiteral("8"));
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(ControleerPostcodeHuisnummer(*postcode, *huisnummer, QStringLiteral("Partner")));
    nummer->SetValue(10);
    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(ControleerPostcodeHuisnummer(*postcode, *nummer, QString()));
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_TRUE(
        dialogs.texts().at(0).startsWith(QStringLiteral("Het huisnummer Partner ligt buiten")));
    nummer->SetValue(9);
    EXPECT_TRUE(ControleerPostcodeHuisnummer(*postcode, *nummer, QString()));
    EXPECT_EQ(dialogs.count(), 2);
}

TEST(ElfProef, CitizenServiceNumberAndBankAccount)
{
    const struct
    {
        const char *nummer;
        bool bsn;
        bool rekening;
    } gevallen[] = {
        {"123456789", false, true}, // weighted sum 165
        {"123456782", true, false},
        {"123.456.782", true, false},
        {" 1234 56782 ", true, false},
        {"12345678", false, false},
        {"1234567890", false, false},
        {"12345678a", false, false}, // no conversion error: just not valid
        {"a23456782", false, false},
        {"", false, false},
        // The first eight digits leave 10: no last digit makes it valid.
        {"000000050", false, false},
    };
    for (const auto &geval : gevallen) {
        const QString nummer = QString::fromLatin1(geval.nummer);
        EXPECT_EQ(IsGeldigBSN(QVariant(nummer)), geval.bsn) << geval.nummer;
        EXPECT_EQ(IsGeldigBankrekeningnummer(nummer), geval.rekening) << geval.nummer;
    }
    EXPECT_TRUE(IsGeldigBSN(QVariant(123456782)));
    EXPECT_FALSE(IsGeldigBSN(QVariant()));
    // 2·5 = 10: no digit is 10.
    for (int last = 0; last <= 9; ++last)
        EXPECT_FALSE(IsGeldigBSN(QVariant(QStringLiteral("00000005%1").arg(last)))) << last;
}

TEST(PostcodeDatabaseInstall, BuildsOnFirstUseAndRebuildsFromOtherData)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(QStringLiteral("data"));
    const QString pad = PostcodeDatabaseT::install(map);
    EXPECT_EQ(QFileInfo(pad).fileName(), QStringLiteral("info.db"));
    EXPECT_EQ(SqlTextDatabaseT::builtFrom(pad),
              SqlTextDatabaseT::fingerprint(PostcodeDatabaseT::shippedSql()));
    const QDateTime gemaakt = QFileInfo(pad).lastModified();
    EXPECT_EQ(PostcodeDatabaseT::install(map), pad);
    EXPECT_EQ(QFileInfo(pad).lastModified(), gemaakt);

    // Left by another program version: replaced by the shipped data.
    QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(pad);
    SqlTextDatabaseT(QStringLiteral("De postcodedatabase")).build(pad, kSchema);
    EXPECT_NE(SqlTextDatabaseT::builtFrom(pad),
              SqlTextDatabaseT::fingerprint(PostcodeDatabaseT::shippedSql()));
    EXPECT_EQ(PostcodeDatabaseT::install(map), pad);
    EXPECT_EQ(SqlTextDatabaseT::builtFrom(pad),
              SqlTextDatabaseT::fingerprint(PostcodeDatabaseT::shippedSql()));
    EXPECT_EQ(QDir(map).entryList(QDir::Files), QStringList{QStringLiteral("info.db")});
    ScopedPostcodeDatabaseT scope(pad);
    QString straat, plaats;
    EXPECT_TRUE(ZoekPostcodeAdres(QStringLiteral("1071XX"), straat, plaats));
    EXPECT_EQ(straat, QStringLiteral("Museumstraat"));
}

TEST(PostcodeDatabaseInstall, TheDataFolderIsTheDefault)
{
    // The installation's data folder, here a temporary one: the build's own
    // data folder belongs to the program's start test.
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    EnvironmentInstellingenObjectT::setDataMapProvider([&map] { return map.path(); });
    struct HerstelT
    {
        ~HerstelT() { EnvironmentInstellingenObjectT::setDataMapProvider({}); }
    } herstel;
    const QString pad = PostcodeDatabaseT::path();
    EXPECT_TRUE(pad.startsWith(QDir(map.path()).absolutePath()));
    EXPECT_EQ(QFileInfo(pad).fileName(), QStringLiteral("info.db"));
    EXPECT_TRUE(QFileInfo(pad).isFile());
    EXPECT_EQ(ZoekProvincie(QStringLiteral("5616 NH")), 9);
}

} // namespace
