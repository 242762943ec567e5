// The exchange files of Opal: the fresh import document, the update of an
// existing project, the target year, reading a project back into the
// account (switch checks, cash flows, inlays), the portfolio results, the
// Base64 copies and files that are refused.

#include "exchange/opal/CommOpalExport.h"
#include "exchange/opal/CommOpalImport.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/base/Windows1252.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class OpalUitwisselingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDossierModelClasses();
        ASSERT_TRUE(fDir.isValid());
        fBerekening.Ingangsdatum.setValue(MakeDate(1, 10, 2026));
        fLeningdeel.Looptijd.setValue(30);
        fLeningdeel.LooptijdInMnd.setValue(0);
        fRekening.OpalInlegEWR.setValue(0.0);
        fRekening.OpalInlegVVM.setValue(12500.5);
        fRekening.IngangsDatum.setValue(MakeDate(1, 10, 2026));
        PersoonsGegevensFieldT &client = algemeen().ClientGegevens;
        client.Voornaam.setValue(QStringLiteral("Ren\u00e9"));
        client.Achternaam.setValue(QStringLiteral("Jansen"));
        client.Postcode.setValue(QStringLiteral("1234 AB"));
        client.Plaats.setValue(QStringLiteral("Utrecht"));
        client.Geslacht.setValue(0);
        client.GeboorteDatum.setValue(MakeDate(3, 4, 1980));
    }

    AnalyseAlgemeenDataT &algemeen() { return fDossier.HuidigeSituatie.getAlgemeneGegevens().getAnalyseAlgemeen(); }
    OpalMapT map() const { return OpalMapT(fDir.path(), QStringLiteral("H-0042")); }
    QString opal(const QString &aNaam) const { return fDir.path() + QStringLiteral("/H-0042/Opal/") + aNaam; }

    void schrijf(const QString &aPad, const QByteArray &aTekst)
    {
        QDir().mkpath(QFileInfo(aPad).path());
        QFile f(aPad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aTekst);
    }
    QDomDocument lees(const QString &aPad)
    {
        QDomDocument d;
        QFile f(aPad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << aPad.toStdString();
        EXPECT_TRUE(d.setContent(f.readAll()));
        return d;
    }
    static QString tekst(const QDomDocument &aDocument, const QString &aPad)
    {
        QDomElement e = aDocument.documentElement();
        for (const QString &deel : aPad.split(QLatin1Char('/')))
            e = e.firstChildElement(deel);
        return e.isNull() ? QStringLiteral("<ontbreekt>") : e.text();
    }
    // A deposit the adviser had before a run.
    void oudeStorting()
    {
        ExtraStortingDataT &item = fRekening.ExtraStortingen.addNew();
        item.Omschrijving.setValue(QStringLiteral("Oude storting"));
        item.Bedrag.setValue(99.0);
    }

    QTemporaryDir fDir;
    NewDossierDataT fDossier;
    HypotheekBerekeningItemDataT fBerekening;
    LeningdeelDataT fLeningdeel;
    BeleggingsrekeningDataT fRekening;
};

QByteArray project(const QByteArray &aBinnen, const QByteArray &aVersie = "2.2")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Project><Version>" + aVersie + "</Version>" + aBinnen +
           "</Project>";
}

TEST_F(OpalUitwisselingTest, FreshImportDocumentForASingleClientMakesTheFolder)
{
    ASSERT_FALSE(QDir(fDir.path() + QStringLiteral("/H-0042")).exists());
    TCommOpalImport import(map());
    EXPECT_FALSE(import.RestoreProjectFile(fRekening));
    import.BuildImportDocument(fLeningdeel, fRekening, fDossier.HuidigeSituatie, fBerekening);
    ASSERT_TRUE(import.SaveImportDocument());
    EXPECT_EQ(import.GetImportFileName(), opal(QStringLiteral("OpalImport.xml")));
    const QDomDocument d = lees(import.GetImportFileName());
    EXPECT_EQ(d.documentElement().tagName(), QStringLiteral("Project"));
    EXPECT_EQ(tekst(d, QStringLiteral("Version")), QStringLiteral("2.2"));
    EXPECT_EQ(tekst(d, QStringLiteral("ProjectName")), QStringLiteral("TarvoOpal"));
    EXPECT_EQ(tekst(d, QStringLiteral("ClientData/ClientName")), QStringLiteral("Ren\u00e9 Jansen"));
    EXPECT_EQ(tekst(d, QStringLiteral("ClientData/ClientDOB")), QStringLiteral("1980-04-03"));
    EXPECT_EQ(tekst(d, QStringLiteral("ClientData/ClientGenderType")), QStringLiteral("0"));
    EXPECT_EQ(tekst(d, QStringLiteral("ClientData/ClientMatrimonyType")), QStringLiteral("1"));
    EXPECT_EQ(tekst(d, QStringLiteral("ClientData/PartnerName")), QStringLiteral("<ontbreekt>"));
    // The Dutch number format, whatever the machine's.
    EXPECT_EQ(tekst(d, QStringLiteral("CapitalStartValue")), QStringLiteral("12500,5"));
    EXPECT_EQ(tekst(d, QStringLiteral("Objectives/CapitalTargetValue")), QStringLiteral("12500,5"));
    EXPECT_EQ(tekst(d, QStringLiteral("Objectives/TargetYear")), QStringLiteral("2056"));
    EXPECT_EQ(tekst(d, QStringLiteral("Objectives/InflationType")), QStringLiteral("-1"));
    EXPECT_EQ(tekst(d, QStringLiteral("TaxSettings/UseTax")), QStringLiteral("0"));
    // The elements of the project in their order.
    QStringList namen;
    for (QDomElement e = d.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.tagName();
    EXPECT_EQ(namen, (QStringList{"Version", "ProjectName", "Currency", "ClientData", "CapitalStartValue",
                                  "CashFlows", "TaxSettings", "Objectives"}));
}

TEST_F(OpalUitwisselingTest, PartnerGoesIntoTheImportAndAnUpdate)
{
    algemeen().PartnerAanwezig.setValue(true);
    algemeen().PartnerGegevens.Voornaam.setValue(QStringLiteral("Anna"));
    algemeen().PartnerGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
    algemeen().PartnerGegevens.Geslacht.setValue(1);
    TCommOpalImport import(map());
    import.BuildImportDocument(fLeningdeel, fRekening, fDossier.HuidigeSituatie, fBerekening);
    ASSERT_TRUE(import.SaveImportDocument());
    const QDomDocument d = lees(import.GetImportFileName());
    EXPECT_EQ(tekst(d, QStringLiteral("ClientData/ClientMatrimonyType")), QStringLiteral("0"));
    EXPECT_EQ(tekst(d, QStringLiteral("ClientData/PartnerName")), QStringLiteral("Anna Jansen"));
    EXPECT_EQ(tekst(d, QStringLiteral("ClientData/PartnerGenderType")), QStringLiteral("1"));

    // An existing project: texts replaced, missing elements appended, the
    // phone number left alone.
    schrijf(opal(QStringLiteral("projectdata.xml")),
            project("<ClientData><ClientName>Oud</ClientName><ClientPhoneNumber>06</ClientPhoneNumber>"
                    "<ClientMatrimonyType>1</ClientMatrimonyType></ClientData>"
                    "<CapitalStartValue>1</CapitalStartValue><Objectives><TargetYear>2000</TargetYear></Objectives>"));
    ASSERT_TRUE(import.RestoreProjectFile(fRekening));
    ASSERT_TRUE(import.UpdateProjectFile(import.GetProjectFileName(), fLeningdeel, fRekening,
                                         fDossier.HuidigeSituatie, fBerekening));
    const QDomDocument p = lees(import.GetProjectFileName());
    EXPECT_EQ(tekst(p, QStringLiteral("ClientData/ClientName")), QStringLiteral("Ren\u00e9 Jansen"));
    EXPECT_EQ(tekst(p, QStringLiteral("ClientData/ClientPhoneNumber")), QStringLiteral("06"));
    EXPECT_EQ(tekst(p, QStringLiteral("ClientData/ClientCity")), QStringLiteral("Utrecht"));
    EXPECT_EQ(tekst(p, QStringLiteral("ClientData/ClientMatrimonyType")), QStringLiteral("0"));
    EXPECT_EQ(tekst(p, QStringLiteral("ClientData/PartnerName")), QStringLiteral("Anna Jansen"));
    EXPECT_EQ(tekst(p, QStringLiteral("CapitalStartValue")), QStringLiteral("12500,5"));
    EXPECT_EQ(tekst(p, QStringLiteral("Objectives/TargetYear")), QStringLiteral("2056"));
}

TEST_F(OpalUitwisselingTest, AddElementRefusesAMissingParent)
{
    TCommOpalImport import(map());
    try {
        import.AddElement(QDomElement(), QStringLiteral("X"), QStringLiteral("1"));
        FAIL() << "no exception";
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("OpalImport func: AddElement msg: ParentNode = nil"));
    }
}

TEST(OpalDoeljaarTest, OneYearMoreOnlyWhenTheMonthsPassTheYear)
{
    struct GevalT
    {
        int maand, looptijd, maanden, doeljaar;
    };
    for (const GevalT &g : std::initializer_list<GevalT>{
             {10, 20, 3, 2047}, // October + 3 months passes the year
             {10, 20, 2, 2046}, // October + 2 months ends in December
             {1, 30, 11, 2056},
             {12, 10, 24, 2037}, // one year at most
             {6, 0, 0, 2026},
         }) {
        EXPECT_EQ(OpalDoeljaar(MakeDate(1, g.maand, 2026), g.looptijd, g.maanden), g.doeljaar)
            << g.maand << " " << g.maanden;
    }
}

TEST(OpalMapTest, TheDossierIdMustBeAPlainFileName)
{
    QTemporaryDir dir;
    for (const char *id : {"../buiten", "a/b", "..", "", "C:x"}) {
        const OpalMapT map(dir.path(), QString::fromUtf8(id));
        EXPECT_FALSE(map.isGeldig()) << id;
        EXPECT_FALSE(map.getFout().isEmpty());
        EXPECT_TRUE(map.getOpalMap().isEmpty());
    }
    const OpalMapT goed(dir.path(), QStringLiteral("H-1"));
    ASSERT_TRUE(goed.isGeldig());
    EXPECT_TRUE(goed.getOpalMap().endsWith(QStringLiteral("/H-1/Opal/")));
    EXPECT_TRUE(QDir(goed.getOpalMap()).exists());
    EXPECT_EQ(goed.rapportKopie(QStringLiteral("ClientReport.pdf")),
              QDir::cleanPath(dir.path()) + QStringLiteral("/H-1/Opal_ClientReport.pdf"));
}

TEST_F(OpalUitwisselingTest, ProjectDataBecomesTheDepositsAndTheTerm)
{
    oudeStorting();
    schrijf(opal(QStringLiteral("projectdata.xml")),
            project("<CapitalStartValue>12500.5</CapitalStartValue>"
                    "<CashFlows><CashFlow><Description>Studie</Description><Value>-1500</Value>"
                    "<StartPeriod>2030</StartPeriod><EndPeriod>2033</EndPeriod><Indexation>0</Indexation></CashFlow>"
                    "<CashFlow><Value>200,25</Value><StartPeriod>2027</StartPeriod><EndPeriod>2040</EndPeriod>"
                    "<Indexation>0</Indexation></CashFlow></CashFlows>"
                    "<TaxSettings><UseTax>0</UseTax></TaxSettings>"
                    "<Objectives><TargetYear>2051</TargetYear><InflationType>-1</InflationType></Objectives>"));
    TCommOpalExport lezer(map());
    OpalInlegT inleg{0.0, 12500.5};
    QString melding = QStringLiteral("x");
    lezer.ReadProjectData(inleg, fBerekening, melding, fRekening);
    EXPECT_EQ(melding, QString());
    EXPECT_EQ(fRekening.Looptijd.getValue(), 25);
    const ExtraStortingenFieldT &lijst = fRekening.ExtraStortingen;
    ASSERT_EQ(lijst.getCount(), 3);
    const ExtraStortingDataT &eerste = lijst.getExtraStortingen(0);
    EXPECT_EQ(eerste.Omschrijving.getValue(), QStringLiteral("Eerste inleg"));
    EXPECT_EQ(eerste.OpnameStorting.getValue(), 0);
    EXPECT_EQ(eerste.Termijn.getValue(), 0);
    EXPECT_EQ(eerste.BeginDatum.getValue(), MakeDate(1, 10, 2026));
    EXPECT_DOUBLE_EQ(eerste.Bedrag.getValue(), 12500.5);
    const ExtraStortingDataT &opname = lijst.getExtraStortingen(1);
    EXPECT_EQ(opname.Omschrijving.getValue(), QStringLiteral("Studie"));
    EXPECT_EQ(opname.OpnameStorting.getValue(), 1);
    EXPECT_DOUBLE_EQ(opname.Bedrag.getValue(), 1500.0);
    EXPECT_EQ(opname.Termijn.getValue(), 5);
    EXPECT_EQ(opname.BeginDatum.getValue(), MakeDate(1, 1, 2030));
    EXPECT_EQ(opname.EindDatum.getValue(), MakeDate(31, 12, 2033));
    const ExtraStortingDataT &storting = lijst.getExtraStortingen(2);
    EXPECT_EQ(storting.OpnameStorting.getValue(), 0);
    EXPECT_DOUBLE_EQ(storting.Bedrag.getValue(), 200.25);
    // The run's files are kept in the account.
    EXPECT_FALSE(fRekening.OpalProjectData.getValue().isEmpty());
}

TEST_F(OpalUitwisselingTest, SwitchesThatMustBeOffKeepTheDeposits)
{
    struct GevalT
    {
        QByteArray binnen;
        QString melding;
    };
    const std::vector<GevalT> gevallen = {
        {"<TaxSettings><UseTax>1</UseTax></TaxSettings>",
         QStringLiteral("In Opal moet de \"Belasting ten laste van vermogen\" zijn uitgeschakeld")},
        {"<CashFlows><CashFlow><Value>1</Value><Indexation>0</Indexation></CashFlow>"
         "<CashFlow><Value>1</Value><Indexation>2</Indexation></CashFlow></CashFlows>",
         QStringLiteral("In Opal mogen de kasstromen niet zijn ge\u00efndexeerd")},
        {"<Objectives><TargetYear>2050</TargetYear><InflationType>0</InflationType></Objectives>",
         QStringLiteral("In Opal moet de \"Prijsinflatie\" zijn uitgeschakeld")},
    };
    oudeStorting();
    for (const GevalT &g : gevallen) {
        schrijf(opal(QStringLiteral("projectdata.xml")), project("<CapitalStartValue>5</CapitalStartValue>" + g.binnen));
        OpalInlegT inleg{0.0, 100.0};
        QString melding;
        TCommOpalExport(map()).ReadProjectData(inleg, fBerekening, melding, fRekening);
        EXPECT_EQ(melding, g.melding);
        ASSERT_EQ(fRekening.ExtraStortingen.getCount(), 1);
        EXPECT_EQ(fRekening.ExtraStortingen.getExtraStortingen(0).Omschrijving.getValue(),
                  QStringLiteral("Oude storting"));
        EXPECT_DOUBLE_EQ(inleg.vrijVermogen, 100.0);
        EXPECT_TRUE(fRekening.OpalProjectData.getValue().isEmpty());
    }
}

TEST_F(OpalUitwisselingTest, MissingWrongAndBrokenProjectFiles)
{
    oudeStorting();
    OpalInlegT inleg;
    QString melding;
    TCommOpalExport lezer(map());
    lezer.ReadProjectData(inleg, fBerekening, melding, fRekening);
    EXPECT_EQ(melding, QStringLiteral("Geen projectdata beschikbaar\n\r") + opal(QStringLiteral("projectdata.xml")));

    // Another version: reported, but the files are still kept.
    schrijf(opal(QStringLiteral("projectdata.xml")), project("<CapitalStartValue>5</CapitalStartValue>", "2.1"));
    lezer.ReadProjectData(inleg, fBerekening, melding, fRekening);
    EXPECT_EQ(melding, QStringLiteral("wrong xml versionprojectdata.xml"));
    EXPECT_FALSE(fRekening.OpalProjectData.getValue().isEmpty());

    // Not XML, or a number that is none: refused whole and set aside.
    for (const QByteArray &inhoud :
         {QByteArray("<Project><Version>2.2"), project("<CapitalStartValue>veel</CapitalStartValue>"),
          project("<CashFlows><CashFlow><Value>1</Value><Indexation>0</Indexation><StartPeriod>x</StartPeriod>"
                  "</CashFlow></CashFlows>")}) {
        schrijf(opal(QStringLiteral("projectdata.xml")), inhoud);
        lezer.ReadProjectData(inleg, fBerekening, melding, fRekening);
        EXPECT_TRUE(melding.contains(QStringLiteral("apart gezet"))) << melding.toStdString();
        EXPECT_FALSE(QFile::exists(opal(QStringLiteral("projectdata.xml"))));
        EXPECT_TRUE(QFile::exists(opal(QStringLiteral("projectdata.xml.afgekeurd"))));
        ASSERT_EQ(fRekening.ExtraStortingen.getCount(), 1);
    }
}

TEST(OpalInlegTest, InlaysFollowTheStartCapital)
{
    struct GevalT
    {
        const char *naam;
        OpalInlegT voor;
        double start, opgeslagenVrij;
        OpalInlegT na;
    };
    const std::vector<GevalT> gevallen = {
        {"below: the free inlay takes the rest", {1000, 2000}, 5000, 0, {1000, 4000}},
        {"above, stored free inlay absorbs it", {1000, 4000}, 3000, 2500, {1000, 2000}},
        {"above, own-home inlay above the start: cut back", {5000, 3000}, 4000, 1000, {4000, 0}},
        {"above, own-home inlay within the start", {3000, 3000}, 4000, 1000, {3000, 1000}},
        {"above, no own-home inlay", {0, 6000}, 4000, 1000, {0, 4000}},
        {"equal: unchanged", {1000, 3000}, 4000, 0, {1000, 3000}},
    };
    for (const GevalT &g : gevallen) {
        OpalInlegT inleg = g.voor;
        OpalPasInlegAan(inleg, g.start, g.opgeslagenVrij);
        EXPECT_DOUBLE_EQ(inleg.eigenWoningReserve, g.na.eigenWoningReserve) << g.naam;
        EXPECT_DOUBLE_EQ(inleg.vrijVermogen, g.na.vrijVermogen) << g.naam;
    }
}

TEST_F(OpalUitwisselingTest, ProjectStartCapitalBelowTheScreenCutsTheOwnHomeInlay)
{
    fRekening.OpalInlegVVM.setValue(1000.0);
    schrijf(opal(QStringLiteral("projectdata.xml")), project("<CapitalStartValue>4000</CapitalStartValue>"));
    OpalInlegT inleg{5000.0, 3000.0};
    QString melding;
    TCommOpalExport(map()).ReadProjectData(inleg, fBerekening, melding, fRekening);
    EXPECT_EQ(melding, QString());
    EXPECT_DOUBLE_EQ(inleg.eigenWoningReserve, 4000.0);
    EXPECT_DOUBLE_EQ(inleg.vrijVermogen, 0.0);
}

QByteArray resultaten(const QByteArray &aBinnen)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Results><Version>2.2</Version>" + aBinnen + "</Results>";
}

TEST_F(OpalUitwisselingTest, PortfolioResultsFillTheTableAndTheAccount)
{
    QByteArray waarden;
    for (int i = 0; i < 120; ++i)
        waarden += "<Year><Value>" + QByteArray::number(1000 + i) + ",5</Value></Year>";
    schrijf(opal(QStringLiteral("portfolioresults.xml")),
            resultaten("<SelectedPortfolio><PortfolioName>Neutraal</PortfolioName></SelectedPortfolio>"
                       "<SelectedImplementation><ImplementationProfileName>Neutraal duurzaam"
                       "</ImplementationProfileName></SelectedImplementation>"
                       "<ExpectedCapitalValues>" + waarden + "</ExpectedCapitalValues>"
                       "<CapitalObjective><ExpectedCapital>45678.9</ExpectedCapital></CapitalObjective>"));
    TCommOpalExport lezer(map());
    QString melding;
    PortefeuilleTabelT tabel;
    tabel.fill(0.0);
    const OpalResultatenT uit = lezer.ReadPortfolioResults(tabel, fRekening, melding);
    EXPECT_EQ(melding, QString());
    EXPECT_DOUBLE_EQ(tabel[0], 1000.5);
    EXPECT_DOUBLE_EQ(tabel[98], 1098.5);
    EXPECT_EQ(uit.verwachtKapitaal.size(), 99u); // the rest is left out
    // The calculation's read leaves the account alone; a page's read fills it.
    EXPECT_EQ(fRekening.OpalProfiel.getValue(), QString());
    lezer.ReadPortfolioResults(fRekening, melding);
    EXPECT_EQ(fRekening.OpalProfiel.getValue(), QStringLiteral("Neutraal duurzaam"));
    EXPECT_DOUBLE_EQ(fRekening.Einddoel.getValue(), 45678.9);
}

TEST_F(OpalUitwisselingTest, PortfolioResultsMissingOrBroken)
{
    QString melding;
    PortefeuilleTabelT tabel;
    tabel.fill(0.0);
    TCommOpalExport(map()).ReadPortfolioResults(tabel, fRekening, melding);
    EXPECT_EQ(melding,
              QStringLiteral("Geen portfolioresultdata beschikbaar\n\r") + opal(QStringLiteral("portfolioresults.xml")));

    schrijf(opal(QStringLiteral("portfolioresults.xml")),
            resultaten("<ExpectedCapitalValues><Y><Value>10</Value></Y><Y><Value>1e400</Value></Y>"
                       "</ExpectedCapitalValues>"));
    TCommOpalExport(map()).ReadPortfolioResults(tabel, fRekening, melding);
    EXPECT_TRUE(melding.contains(QStringLiteral("apart gezet")));
    EXPECT_EQ(tabel[0], 0.0); // nothing half-read
    EXPECT_TRUE(QFile::exists(opal(QStringLiteral("portfolioresults.xml.afgekeurd"))));

    // Another version: nothing read, no message.
    schrijf(opal(QStringLiteral("portfolioresults.xml")),
            "<Results><Version>3.0</Version><ExpectedCapitalValues><Y><Value>10</Value></Y>"
            "</ExpectedCapitalValues></Results>");
    TCommOpalExport(map()).ReadPortfolioResults(tabel, fRekening, melding);
    EXPECT_EQ(melding, QString());
    EXPECT_EQ(tabel[0], 0.0);
}

TEST_F(OpalUitwisselingTest, CopiesInTheAccountRestoreTheFilesElsewhere)
{
    schrijf(opal(QStringLiteral("projectdata.xml")),
            project("<ClientData><ClientName>Ren\u00e9</ClientName></ClientData>"));
    schrijf(opal(QStringLiteral("portfolioresults.xml")),
            resultaten("<ExpectedCapitalValues><Y><Value>777</Value></Y></ExpectedCapitalValues>"));
    schrijf(opal(QStringLiteral("ClientReport.pdf")), "%PDF-1.4 demo");
    TCommOpalExport(map()).StoreResults(fRekening);
    EXPECT_TRUE(QFile::exists(fDir.path() + QStringLiteral("/H-0042/Opal_ClientReport.pdf")));
    EXPECT_FALSE(QFile::exists(fDir.path() + QStringLiteral("/H-0042/Opal_AdviserReport.pdf")));

    // Another machine: the folder is gone.
    ASSERT_TRUE(QDir(fDir.path() + QStringLiteral("/H-0042")).removeRecursively());
    TCommOpalImport import(map());
    ASSERT_TRUE(import.RestoreProjectFile(fRekening));
    EXPECT_EQ(tekst(lees(import.GetProjectFileName()), QStringLiteral("ClientData/ClientName")),
              QStringLiteral("Ren\u00e9"));
    PortefeuilleTabelT tabel;
    tabel.fill(0.0);
    QString melding;
    TCommOpalExport(map()).ReadPortfolioResults(tabel, fRekening, melding);
    EXPECT_EQ(melding, QString());
    EXPECT_DOUBLE_EQ(tabel[0], 777.0);
    EXPECT_TRUE(QFile::exists(opal(QStringLiteral("portfolioresults.xml"))));
}

TEST(OpalTekstTest, CopiesStoredInTheOldCodePageStillRead)
{
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>Caf\u00e9 \u20ac</a>");
    const QString oud = QString::fromLatin1(Windows1252T::encode(xml).toBase64());
    const auto gelezen = OpalTekst::uitBase64(oud);
    ASSERT_TRUE(gelezen.has_value());
    QDomDocument d;
    ASSERT_TRUE(d.setContent(*gelezen));
    EXPECT_EQ(d.documentElement().text(), QStringLiteral("Caf\u00e9 \u20ac"));
    EXPECT_FALSE(OpalTekst::uitBase64(QStringLiteral("@@geen base64@@")).has_value());
    // UTF-8 round trip.
    const auto terug = OpalTekst::uitBase64(OpalTekst::naarBase64(QStringLiteral("<a>\u00e9</a>").toUtf8()));
    ASSERT_TRUE(terug.has_value());
    EXPECT_EQ(QString::fromUtf8(*terug), QStringLiteral("<a>\u00e9</a>"));
}

TEST(OpalTekstTest, NumbersInTheDutchFormatAndBothSeparatorsRead)
{
    EXPECT_EQ(OpalTekst::getal(1234567.25), QStringLiteral("1234567,25"));
    EXPECT_EQ(OpalTekst::getal(0.0), QStringLiteral("0"));
    EXPECT_EQ(OpalTekst::leesGetal(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(OpalTekst::leesGetal(QStringLiteral("12.5")), 12.5);
    EXPECT_EQ(OpalTekst::leesGetal(QString()), 0.0);
    EXPECT_FALSE(OpalTekst::leesGetal(QStringLiteral("1.000,5")).has_value());
    EXPECT_FALSE(OpalTekst::leesGetal(QStringLiteral("nan")).has_value());
}

} // namespace
