// The validation of a written HDN message: the HDN software's settings file,
// the codes, the result file beside the dossier's messages, and the
// application that is checked in memory, never in a work file.

#include "core/base/Exceptions.h"
#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/definitions/MyXML.h"
#include "hdn/exchange/HDNValidatie.h"
#include "tests/support/KlareTekstVal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hdn_validatie_test {

namespace {

// A definition of AX 15.0 with a Header, applicants that refer to a party,
// and the parties.
const QByteArray kDefinitie = R"(<HDNBusinessRules bericht="AX" versie="150">
  <Entiteit naam="Header" minAantal="1" maxAantal="1">
    <Veld naam="BerichtSoort" type="code" verplicht="ja"/>
    <Veld naam="BerichtVersie" type="tekst" lengte="10"/>
    <Veld naam="AanvraagVolgNr" type="tekst" lengte="10" verplicht="ja"/>
  </Entiteit>
  <Entiteit naam="Hypotheekgever" maxAantal="2">
    <Veld naam="RefPartijNAWData" type="referentie" verplicht="ja"/>
  </Entiteit>
  <Entiteit naam="PartijNAWData" maxAantal="5">
    <Veld naam="Achternaam" type="tekst" lengte="20"/>
  </Entiteit>
</HDNBusinessRules>)";

const char *kGezond =
    "<OfferteAanvraag><Header><BerichtSoort>AX OfferteAanvraag</BerichtSoort>"
    "<BerichtVersie>15.0</BerichtVersie><AanvraagVolgNr>A-1</AanvraagVolgNr></Header>"
    "<Hypotheekgever><RefPartijNAWData IDREF=\"ref2\"/></Hypotheekgever>"
    "<PartijNAWData Volgnummer=\"2\" ID=\"ref2\"><Achternaam>Jansen</Achternaam></PartijNAWData>"
    "</OfferteAanvraag>";

const QByteArray kKop =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Foutmelding>\r\n<Tekst>\r\n";

QByteArray zesRegels(const char *aTekstregel)
{
    return kKop + "<Tekstregel>" + aTekstregel + "</Tekstregel>\r\n</Tekst>\r\n</Foutmelding>\r\n";
}

QByteArray lees(const QString &aPad)
{
    QFile file(aPad);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(ontbreekt)");
}

class HDNValidatieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        QDir().mkpath(pad("hdn/etc"));
        QDir().mkpath(pad("definities"));
        schrijf(pad("definities/HDN150-AX-BR.xml"), kDefinitie);
        schrijf(pad("hdn/etc/hdn.prm"), "Versie=3\r\nInstallDir=/opt/hdn/\r\n");
        fOmgeving.rapportUitvoerMap = [this] { return pad("uitvoer"); };
        fOmgeving.kantoor = [this](const QString &aKantoor) {
            fKantoorGevraagd = aKantoor;
            return HDNKantoorMappenT{fHDNMap, QString()};
        };
        fOmgeving.definitieMap = [this] { return pad("definities"); };
    }

    QString pad(const QString &aRelatief) const { return QDir(fMap.path()).filePath(aRelatief); }
    static void schrijf(const QString &aPad, const QByteArray &anInhoud)
    {
        QFile file(aPad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << aPad.toStdString();
        file.write(anInhoud);
    }
    void zetBericht(const QByteArray &anInhoud)
    {
        fBericht.Document() = QDomDocument();
        if (!anInhoud.isEmpty()) {
            ASSERT_TRUE(fBericht.Document().setContent(anInhoud)) << anInhoud.toStdString();
        }
    }
    int valideer(const QString &aNaam = QStringLiteral("AXDL_150626120000"))
    {
        HDNValidatieT validatie(fBericht, fOmgeving);
        return validatie.ValidateHDN(aNaam, QStringLiteral("H-1"));
    }
    QString resultaat(const QString &aNaam = QStringLiteral("AXDL_150626120000.xml")) const
    {
        return pad(QStringLiteral("uitvoer/H-1/HDN/VX_") + aNaam);
    }

    QTemporaryDir fMap;
    QString fHDNMap = pad("hdn");
    QString fKantoorGevraagd;
    QStringList fMeldingen;
    hdn::MyXMLT fBericht{QStringLiteral("KANTOOR1"),
                         [this](const QString &aTekst) { fMeldingen << aTekst; }};
    HDNBerichtOmgevingT fOmgeving;
};

} // namespace

// ---- the HDN software's settings file ---------------------------------------------------

struct PrmGevalT
{
    const char *inhoud;
    const char *installatie;
};

TEST_F(HDNValidatieTest, InstallDirIsTheLastLineWithExactlyThatKey)
{
    const PrmGevalT gevallen[] = {
        {"installdir=/a/\r\nInstallDir=/b/\r\n", "/b/"},
        {"InstallDir=/a/\nInstallDir=/b/\n", "/b/"},
        {"InstallDir=/a/\r\ninstalldir=/b/\r\n", "/a/"},
        {"INSTALLDIR=/a/\r\n", ""},
        {"InstallDir =/a/\r\n", ""},
        {"zonder is-teken\r\nInstallDir=/x=y/\r\n", "/x=y/"},
        {"InstallDir=/mijn map/HDN/", "/mijn map/HDN/"},
        {"InstallDir=\r\n", ""},
        {"", ""},
    };
    for (const PrmGevalT &geval : gevallen) {
        schrijf(pad("hdn/etc/hdn.prm"), geval.inhoud);
        HDNValidatieT validatie(fBericht, fOmgeving);
        EXPECT_EQ(validatie.ReadHDNPrm(), QString::fromUtf8(geval.installatie)) << geval.inhoud;
    }
    EXPECT_EQ(fKantoorGevraagd, QStringLiteral("KANTOOR1"));
    EXPECT_TRUE(fMeldingen.isEmpty());
}

TEST_F(HDNValidatieTest, AMissingSettingsFileIsToldAndGivesCodeOne)
{
    fHDNMap = pad("elders");
    zetBericht(kGezond);
    EXPECT_EQ(valideer(), HDNValidatieCode::kGeenInstallatie);
    const QString prm = QDir(pad("elders")).filePath(QStringLiteral("etc/hdn.prm"));
    EXPECT_EQ(fMeldingen,
              QStringList{QStringLiteral("De directory ") + prm +
                          QStringLiteral(" bestaat niet. Controleer of de opgegeven HDNBasic map in "
                                         "kantoorinstellingen correct is.")});
    // Nothing was checked: no result file, not an empty one; the work
    // file with the client's application does not stay.
    EXPECT_FALSE(QFileInfo::exists(resultaat()));
    EXPECT_FALSE(QFileInfo::exists(pad("uitvoer/Temp"))) << "no work folder at all";

    // A settings file without the key: code 1 as well, and nothing to tell.
    fHDNMap = pad("hdn");
    fMeldingen.clear();
    schrijf(pad("hdn/etc/hdn.prm"), "Versie=3\r\n");
    EXPECT_EQ(valideer(), HDNValidatieCode::kGeenInstallatie);
    EXPECT_TRUE(fMeldingen.isEmpty());
}

TEST_F(HDNValidatieTest, WithoutAnHDNFolderTheSettingsFileIsMissing)
{
    fHDNMap.clear();
    zetBericht(kGezond);
    EXPECT_EQ(valideer(), HDNValidatieCode::kGeenInstallatie);
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen[0].startsWith(QStringLiteral("De directory etc/hdn.prm bestaat niet.")));
}

// ---- codes and the result file ------------------------------------------------------------

TEST_F(HDNValidatieTest, NoXMLGivesTheSixLinesAndASecondValidationOverwritesThem)
{
    zetBericht(QByteArray());
    EXPECT_EQ(valideer(), HDNValidatieCode::kGeenXML);
    const QByteArray zes = zesRegels("1032 - Het te valideren bericht is geen XML bestand.");
    EXPECT_EQ(lees(resultaat()), zes);
    EXPECT_EQ(zes.count("\r\n"), 6);

    zetBericht(QByteArray(kGezond).replace("ref2\"/>", "ref9\"/>"));
    EXPECT_EQ(valideer(), HDNValidatieCode::kFouten);
    const QByteArray bevindingen = lees(resultaat());
    EXPECT_FALSE(bevindingen.contains("1032"));
    EXPECT_TRUE(bevindingen.contains(
        "<Tekstregel>OfferteAanvraag/Hypotheekgever/RefPartijNAWData: verwijst naar "
        "&quot;ref9&quot;, maar het bericht heeft geen partij met dat ID</Tekstregel>\r\n"))
        << bevindingen.toStdString();

    // Sound at last: the earlier findings go, and no empty file takes
    // their place beside the messages.
    zetBericht(kGezond);
    EXPECT_EQ(valideer(), HDNValidatieCode::kGeldig);
    EXPECT_FALSE(QFileInfo::exists(resultaat()));
    EXPECT_EQ(QDir(pad("uitvoer/H-1/HDN")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(pad("uitvoer/Temp")).entryList(QDir::Files), QStringList());
}

struct BerichtGevalT
{
    const char *naam;
    const char *van;  // replaced in the sound message ...
    const char *naar; // ... by this
    int code;
    const char *tekstregel; // the result file's line for 1031 to 1033
};

TEST_F(HDNValidatieTest, TheHeaderChoosesTheSchema)
{
    const BerichtGevalT gevallen[] = {
        {"gezond", "", "", HDNValidatieCode::kGeldig, nullptr},
        {"versie zonder eigen definitie: die van 15.0", "15.0", "8.8", HDNValidatieCode::kGeldig,
         nullptr},
        {"versie 3.2 noemt alleen de wortel; zijn definitie ontbreekt hier",
         "AX OfferteAanvraag</BerichtSoort><BerichtVersie>15.0",
         "OfferteAanvraag</BerichtSoort><BerichtVersie>3.2", HDNValidatieCode::kGeenSchema,
         "1031 - Er zijn geen HDN schema's gevonden waartegen gevalideerd kan worden."},
        {"versie geen getal", "15.0", "vijftien", HDNValidatieCode::kGeenHeader,
         "1033 - Het HDN bericht heeft geen of een incorrecte Header entiteit."},
        {"andere soort in de Header", "AX OfferteAanvraag", "LX LevenAanvraag",
         HDNValidatieCode::kGeenHeader,
         "1033 - Het HDN bericht heeft geen of een incorrecte Header entiteit."},
        {"geen Header", "Header>", "Kop>", HDNValidatieCode::kGeenHeader,
         "1033 - Het HDN bericht heeft geen of een incorrecte Header entiteit."},
        {"geen HDN-bericht", "OfferteAanvraag>", "Aanvraag>", HDNValidatieCode::kGeenHeader,
         "1033 - Het HDN bericht heeft geen of een incorrecte Header entiteit."},
        {"wortel van een andere soort", "OfferteAanvraag>", "LevenAanvraag>",
         HDNValidatieCode::kGeenHeader,
         "1033 - Het HDN bericht heeft geen of een incorrecte Header entiteit."},
        {"verwijzing naar een ontbrekende partij", "ref2\"/>", "ref9\"/>",
         HDNValidatieCode::kFouten, nullptr},
        {"tekst te lang", "Jansen", "Jansen-van der Heijden-Smit", HDNValidatieCode::kFouten,
         nullptr},
    };
    for (const BerichtGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        zetBericht(QByteArray(kGezond).replace(geval.van, geval.naar));
        EXPECT_EQ(valideer(), geval.code);
        const QByteArray bestand = lees(resultaat());
        if (geval.tekstregel)
            EXPECT_EQ(bestand, zesRegels(geval.tekstregel));
        else if (geval.code == HDNValidatieCode::kGeldig)
            EXPECT_FALSE(QFileInfo::exists(resultaat()));
        else
            EXPECT_TRUE(bestand.startsWith(kKop) && bestand.count("<Tekstregel>") == 1 &&
                        bestand.endsWith("</Tekst>\r\n</Foutmelding>\r\n"))
                << bestand.toStdString();
    }
    EXPECT_TRUE(fMeldingen.isEmpty());
}

TEST_F(HDNValidatieTest, AMessageWithoutItsDefinitionHasNoSchema)
{
    fOmgeving.definitieMap = [this] { return pad("leeg"); };
    zetBericht(kGezond);
    EXPECT_EQ(valideer(), HDNValidatieCode::kGeenSchema);
    EXPECT_EQ(
        lees(resultaat()),
        zesRegels("1031 - Er zijn geen HDN schema's gevonden waartegen gevalideerd kan worden."));

    fOmgeving.definitieMap = [this] { return pad("definities"); };
    zetBericht(QByteArray(kGezond)
                   .replace("OfferteAanvraag>", "LevenAanvraag>")
                   .replace("AX OfferteAanvraag", "LX LevenAanvraag"));
    EXPECT_EQ(valideer(QStringLiteral("LX9999999_150626120000.xml")),
              HDNValidatieCode::kGeenSchema);
    EXPECT_EQ(
        lees(resultaat(QStringLiteral("LX9999999_150626120000.xml"))),
        zesRegels("1031 - Er zijn geen HDN schema's gevonden waartegen gevalideerd kan worden."));
}

TEST_F(HDNValidatieTest, TheProgramsOwnMessagesAreSoundAgainstTheShippedDefinitions)
{
    ASSERT_EQ(InstalleerHDNDefinities(pad("geinstalleerd")), QStringList());
    fOmgeving.definitieMap = [this] { return pad("geinstalleerd"); };
    for (const char *naam : {"AX150.xml", "AX46.xml", "LXRisico.xml", "TX.xml"}) {
        SCOPED_TRACE(naam);
        QFile gouden(QStringLiteral(":/hdn-gouden/") + QLatin1String(naam));
        ASSERT_TRUE(gouden.open(QIODevice::ReadOnly));
        zetBericht(gouden.readAll());
        EXPECT_EQ(valideer(), HDNValidatieCode::kGeldig) << lees(resultaat()).toStdString();
    }
}

TEST_F(HDNValidatieTest, AKeyOrNameThatIsNoPlainNameIsRefused)
{
    zetBericht(kGezond);
    HDNValidatieT validatie(fBericht, fOmgeving);
    EXPECT_THROW(validatie.ValidateHDN(QStringLiteral("../AX1.xml"), QStringLiteral("H-1")),
                 ETarvoError);
    EXPECT_THROW(validatie.ValidateHDN(QStringLiteral("AX1.xml"), QStringLiteral("../H-1")),
                 ETarvoError);
    EXPECT_FALSE(QFileInfo::exists(pad("uitvoer/AX1.xml")));
    // Without a report output folder nothing is written beside the program.
    fOmgeving.rapportUitvoerMap = [] { return QStringLiteral("uitvoer"); };
    HDNValidatieT zonderMap(fBericht, fOmgeving);
    EXPECT_THROW(zonderMap.ValidateHDN(QStringLiteral("AX1.xml"), QStringLiteral("H-1")),
                 ETarvoError);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("uitvoer")));
}

// ---- what counts once the result file is read -------------------------------------------

struct BeoordelingT
{
    int code;
    const char *bestand;
    int telt;
};

TEST(HDNValidatieBeoordeling, TheValidatorsOwnCodesNeverBecomeValid)
{
    const BeoordelingT gevallen[] = {
        {0, "", 0},        {1031, "", 1031},     {1032, "", 1032}, {1033, "", 1033},
        {1034, "", 1034},  {1035, "", 1035},     {1036, "", 1036}, {1037, "", 0},
        {1037, "\r\n", 0}, {1037, "fout", 1037}, {1030, "", 0},    {1035, "fout", 1035},
    };
    for (const BeoordelingT &geval : gevallen)
        EXPECT_EQ(BeoordeelHDNValidatie(geval.code, QByteArray(geval.bestand)), geval.telt)
            << geval.code << " '" << geval.bestand << "'";
}

TEST(HDNValidatieBeoordeling, FindingsAreEscapedOneLineEach)
{
    EXPECT_EQ(
        HDNValidatieResultaat({QStringLiteral("a < b & \"c\""), QStringLiteral("twee")}),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Foutmelding>\r\n<Tekst>\r\n"
                   "<Tekstregel>a &lt; b &amp; "
                   "&quot;c&quot;</Tekstregel>\r\n<Tekstregel>twee</Tekstregel>\r\n"
                   "</Tekst>\r\n</Foutmelding>\r\n"));
    EXPECT_EQ(HDNValidatieOmschrijving(1034), QString());
}

// ---- the application is checked in memory ----------------------------------------------

// The child dies (SIGKILL) the moment a work or temporary folder holds the
// client's name in the clear; checked in memory, it never does and no file
// is made there at all.
TEST_F(HDNValidatieTest, AValidationDyingHalfwayLeavesNoApplicationInAWorkFile)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    zetBericht(kGezond);
    const tarvo::test::TijdelijkeMappenT tijdelijk(pad("tijdelijk"));
    QStringList mappen = tijdelijk.mappen();
    // Where the work file used to go: watched, so one put there is seen.
    ASSERT_TRUE(QDir().mkpath(pad("uitvoer/Temp")));
    mappen << pad("uitvoer/Temp");
    EXPECT_EXIT(
        {
            tarvo::test::KlareTekstValT val(mappen, "Jansen");
            if (valideer() != HDNValidatieCode::kGeldig)
                ::_exit(4);
            ::_exit(val.aangemaakt().isEmpty() ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(tarvo::test::BestandenMetTekst(mappen, "Jansen").join(QLatin1Char(',')).toStdString(), std::string());
    EXPECT_FALSE(QFileInfo::exists(resultaat())) << "validated: no result file";
}

TEST_F(HDNValidatieTest, ANameThatLeadsOutOfTheFolderIsRefused)
{
    zetBericht(kGezond);
    EXPECT_THROW(valideer(QStringLiteral("../AXDL_1")), ETarvoError);
    EXPECT_FALSE(QFileInfo::exists(pad("uitvoer/H-1/AXDL_1.xml")));
}

} // namespace hdn_validatie_test

