// The non-life document generator on the Word back end without Word: what a
// template's markers make it fill, when it refuses a document, the logo,
// the values of both insurers' sets, the shipped templates written as
// documents (read back and held to a golden text), their conversion to PDF
// and the package insurer's document of its own.

#include "model/ModelKantoor.h"
#include "modules/nonlife/documents/SchadeOverzichtReportGenerator.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/Sjablonen.h"
#include "reports/docx/SjabloonBron.h"
#include "reports/framework/LibreOffice.h"
#include "reports/generator/UitvoerCache.h"
#include "tests/modules/nonlife/documents/SchadeDocumentTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace schade_doc_test;

const QByteArray kStijlen = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles "
                            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>";

class SchadeGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(medium.Available());
        vulClient(schade);
    }

    // A template from readable source in the test's template folder.
    QString bron(const QString &aNaam, const QString &aBron)
    {
        const QString pad = QDir(omgeving.sjabloonMap()).filePath(aNaam + QStringLiteral(".dotx"));
        SjabloonBronT::Bouw(aBron, kStijlen, QByteArray()).schrijf(pad);
        return pad;
    }
    QString meegeleverd(const QString &aNaam)
    {
        return InstalleerSjabloon(omgeving.sjabloonMap(), aNaam + QStringLiteral(".dotx"));
    }
    std::unique_ptr<SchadeOverzichtReportGeneratorT> generator(const QString &aSjabloon,
                                                               const QString &aTussenpersoon = QString())
    {
        return std::make_unique<SchadeOverzichtReportGeneratorT>(aTussenpersoon, &cache, schade, aSjabloon, medium,
                                                                 omgeving.diensten());
    }
    // Generates and saves; the document's paragraphs, or none when refused.
    QStringList maak(const QString &aSjabloon, const QString &aTussenpersoon = QString())
    {
        auto g = generator(aSjabloon, aTussenpersoon);
        if (!g->Generate())
            return {};
        uit = omgeving.map.filePath(g->DocumentNaam() + QStringLiteral(".docx"));
        g->Report().SetOutputFile(uit);
        return alineas(zipDeel(uit, "word/document.xml"));
    }
    DocVarGoudsePriveT &goudse() { return *cache.DocVar().SubSetAs<DocVarGoudsePriveT>(DocVarT::kSlotGoudsePrive); }
    DocVarUnigarantSchadeT &unigarant()
    {
        return *cache.DocVar().SubSetAs<DocVarUnigarantSchadeT>(DocVarT::kSlotUnigarantSchade);
    }
    PersoonsGegevensFieldT &client() { return schade.Algemeen.getAnalyseAlgemeen().ClientGegevens; }

    ScriptedDialogServiceT dialogen;
    GeneratorOmgevingT omgeving;
    ReportMediumT medium{QString()};
    UitvoerCacheT cache;
    SchadeDataT schade;
    QString uit;
};

// ---- markers ----------------------------------------------------------------------------------

TEST_F(SchadeGeneratorTest, ATemplateWithoutMarkersGetsOnlyTheUnconditionalVariables)
{
    cache.DocVar().SoortAanvraag = QStringLiteral("Schade");
    const QStringList tekst =
        maak(bron(QStringLiteral("Kaal"), QStringLiteral("Soort: {SoortAanvraag}\nKlant: {clientNaam}\n")));
    ASSERT_FALSE(tekst.isEmpty()) << omgeving.meldingen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Soort: Schade"))) << tekst.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Klant: clientNaam")))
        << "no person set is written: the field keeps its name";
    EXPECT_EQ(cache.DocVar().ClientSet(), nullptr);
    EXPECT_TRUE(omgeving.meldingen.isEmpty());
}

TEST_F(SchadeGeneratorTest, DocVarBasisWithoutAFillMarkerIsRefused)
{
    const QString sjabloon = bron(QStringLiteral("Basis"), QStringLiteral("[[DocVarBasis]]\nKlant: {clientNaam}\n"));
    EXPECT_TRUE(maak(sjabloon).isEmpty());
    ASSERT_EQ(omgeving.meldingen.size(), 1);
    EXPECT_EQ(omgeving.meldingen.first(),
              QStringLiteral("Validatiefout bij het genereren van het document: Basis\rEr moeten cliënt-gegevens "
                             "gedefinieerd zijn.\rDit document zal niet worden gemaakt."));
}

TEST_F(SchadeGeneratorTest, RequiredAddressRefusesTheClientWithoutStreetButTheGoudseFillPasses)
{
    client().Straat.setValue(QString());
    client().Huisnummer.setValue(QString());
    client().Huisnummertoevoeging.setValue(QString());
    const QString markers = QStringLiteral("[[DocVarBasis]]\n[[DocVarNAWverplicht]]\n[[DocVarSchadeBasis]]\n");
    EXPECT_TRUE(maak(bron(QStringLiteral("NAW"), markers + QStringLiteral("{clientAdres}\n"))).isEmpty());
    ASSERT_EQ(omgeving.meldingen.size(), 1);
    EXPECT_TRUE(omgeving.meldingen.first().endsWith(
        QStringLiteral("\rHet adres van de cliënt is een verplicht gegeven voor dit document.\rDit document zal niet "
                       "worden gemaakt.")))
        << omgeving.meldingen.first().toStdString();

    omgeving.meldingen.clear();
    const QStringList tekst = maak(bron(QStringLiteral("NAW Goudse"),
                                        markers + QStringLiteral("[[DocVarGoudsePrive]]\n{clientAdres}\n")));
    EXPECT_TRUE(omgeving.meldingen.isEmpty()) << omgeving.meldingen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekst.contains(kSchadeInvulRegel));
}

TEST_F(SchadeGeneratorTest, ThePersonVariablesOfTheClient)
{
    client().Voorvoegsel.setValue(QString());
    const QStringList tekst = maak(bron(
        QStringLiteral("Persoon"),
        QStringLiteral("[[DocVarBasis]]\n[[DocVarSchadeBasis]]\n<{clientNaam}>\n<{clientAdres}>\n{clientVoorletters}\n"
                       "{clientGeboortedatum}\n{clientGeslachtman}\n")));
    ASSERT_FALSE(tekst.isEmpty()) << omgeving.meldingen.join(QLatin1Char('|')).toStdString();
    // Joined with one blank each: no prefix leaves two in a row.
    EXPECT_TRUE(tekst.contains(QStringLiteral("<Piet  Vries>"))) << tekst.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("<Dorpsstraat 12 a>")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Piet")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("17-05-1980")));
    // A yes/no answer reads as the adviser writes it.
    EXPECT_TRUE(tekst.contains(QStringLiteral("Ja"))) << tekst.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("true")));
}

// ---- logo -------------------------------------------------------------------------------------

TEST_F(SchadeGeneratorTest, TheOfficeLogoFallsBackToTheProgramsAndIsLeftOutWithoutEither)
{
    const QString sjabloon = bron(QStringLiteral("Logo"), QStringLiteral("[LogoMain]\nTekst\n"));
    auto plaatjes = [&] {
        QStringList media;
        for (const QString &naam : zipNamen(uit))
            if (naam.startsWith(QLatin1String("word/media/")))
                media << naam;
        return media;
    };
    QStringList tekst = maak(sjabloon);
    EXPECT_TRUE(plaatjes().isEmpty());
    EXPECT_FALSE(tekst.join(QString()).contains(QStringLiteral("[LogoMain]"))) << "the bookmark stays empty";

    schrijfLogo(omgeving.layoutMap(), QStringLiteral("logo_uitvoer.bmp"), Qt::red);
    tekst = maak(sjabloon);
    ASSERT_EQ(plaatjes().size(), 1);
    const QImage programma = QImage::fromData(zipDeel(uit, plaatjes().first().toUtf8().constData()));
    EXPECT_EQ(programma.pixelColor(5, 5), QColor(Qt::red));

    schrijfLogo(omgeving.layoutMap(), QStringLiteral("logo_uitvoer_user.bmp"), Qt::blue);
    tekst = maak(sjabloon);
    ASSERT_EQ(plaatjes().size(), 1);
    const QImage kantoor = QImage::fromData(zipDeel(uit, plaatjes().first().toUtf8().constData()));
    EXPECT_EQ(kantoor.pixelColor(5, 5), QColor(Qt::blue)) << "the office's own logo wins";
}

// ---- the separately priced insurer's package --------------------------------------------------

TEST_F(SchadeGeneratorTest, GoudseClientTextsNotGivenShowTheFillInLine)
{
    schade.InboedelVerzGoudse.setValue(true);
    ASSERT_FALSE(maak(meegeleverd(QStringLiteral("Goudse Schade Offerte"))).isEmpty());
    DocVarPersoonT &p = *cache.DocVar().ClientSet();
    EXPECT_EQ(p.TelefoonnummerPrive, kSchadeInvulRegel);
    EXPECT_EQ(p.Beroep, kSchadeInvulRegel);
    EXPECT_EQ(p.Sofinummer, kSchadeInvulRegel);
    EXPECT_EQ(p.Achternaam, QStringLiteral("Piet de Vries"));
    EXPECT_EQ(p.Geslacht, QStringLiteral("Man"));

    client().HOTelefoonNrPrive.setValue(QStringLiteral("030-1234567"));
    client().Beroep.setValue(QStringLiteral("Timmerman"));
    ASSERT_FALSE(maak(meegeleverd(QStringLiteral("Goudse Schade Offerte"))).isEmpty());
    EXPECT_EQ(p.TelefoonnummerPrive, QStringLiteral("030-1234567"));
    EXPECT_EQ(p.Beroep, kSchadeInvulRegel) << "always the fill-in line";
}

TEST_F(SchadeGeneratorTest, GoudseCostsOfAPeriodicContentsCoverAndOfASinglePremiumWithoutCovers)
{
    const QString offerte = meegeleverd(QStringLiteral("Goudse Schade Offerte"));
    schade.VerzTypeBetaling.setValue(0);
    schade.InboedelVerzGoudse.setValue(true);
    schade.GhsInb.getGhsInb().Bedrag.setValue(200.00);
    QStringList tekst = maak(offerte);
    EXPECT_DOUBLE_EQ(goudse().Poliskosten, 3.75);
    EXPECT_DOUBLE_EQ(goudse().c_PakketBedrag, 200.00);
    // (200 + 0.57) × 0.21 + 0.57 = 42.1197 + 0.57; 200 + 42.6897 = 242.69.
    EXPECT_NEAR(goudse().c_ProlongatieKosten, 42.6897, 1e-9);
    EXPECT_NEAR(goudse().c_PakketTotBedrag, 242.6897, 1e-9);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Poliskosten: 3,75"))) << tekst.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Totaal: € 242,69")));

    schade.VerzTypeBetaling.setValue(1);
    schade.InboedelVerzGoudse.setValue(false);
    tekst = maak(offerte);
    EXPECT_DOUBLE_EQ(goudse().Poliskosten, 6.00);
    EXPECT_DOUBLE_EQ(goudse().c_PakketBedrag, 0);
    EXPECT_NEAR(goudse().c_ProlongatieKosten, 7.26, 1e-9); // 6.00 × 1.21
    EXPECT_EQ(goudse().Koopsom, QStringLiteral("Ja"));
    EXPECT_EQ(goudse().PremieBetaalPeriode, QStringLiteral("n.v.t"));
}

TEST_F(SchadeGeneratorTest, GoudseJewelleryAboveTheLimitAndTheRiskAddress)
{
    const QString offerte = meegeleverd(QStringLiteral("Goudse Schade Offerte"));
    schade.InboedelVerzGoudse.setValue(true);
    SchadeGhsInbDataT &inboedel = schade.GhsInb.getGhsInb();
    inboedel.VerzSomLijfSieraden.setValue(2270);
    maak(offerte);
    EXPECT_FALSE(goudse().IVExDekkingLijfsieraden);
    EXPECT_EQ(goudse().Adres, QStringLiteral("Adres verzekeringnemer"));
    inboedel.VerzSomLijfSieraden.setValue(2270.01);
    client().Postcode.setValue(QStringLiteral("1011 AA"));
    maak(offerte);
    EXPECT_TRUE(goudse().IVExDekkingLijfsieraden);
    EXPECT_EQ(goudse().Adres, QStringLiteral("Dorpsstraat 12a\r3511 AB Utrecht"));
}

TEST_F(SchadeGeneratorTest, GoudseOfficeVariablesComeFromTheIntermediary)
{
    KantoorDataT kantoor;
    kantoor.bedrijfsnaam.setValue(QStringLiteral("Adviesbureau Demonstratie"));
    HKTPTussenpersoonDataT &tp = kantoor.HKTPTPS.addNew();
    tp.HKTPNummer.setValue(QStringLiteral("TP-77"));
    tp.bedrijfsnaam.setValue(QStringLiteral("Tussenpersoon Demonstratie"));
    omgeving.kantoor = &kantoor;
    schade.AansprakelijkheidsVerzGoudse.setValue(true);
    const QString offerte = meegeleverd(QStringLiteral("Goudse Schade Offerte"));
    maak(offerte, QStringLiteral("tp-77"));
    EXPECT_EQ(cache.DocVar().KantoorTPnummer, QStringLiteral("TP-77"));
    EXPECT_EQ(cache.DocVar().HKTPTPKantoorNaam, QStringLiteral("Tussenpersoon Demonstratie"));
    UitvoerCacheT ander;
    SchadeOverzichtReportGeneratorT zonder(QStringLiteral("onbekend"), &ander, schade, offerte, medium,
                                           omgeving.diensten());
    ASSERT_TRUE(zonder.Generate());
    EXPECT_EQ(ander.DocVar().KantoorTPnummer, QString());
    EXPECT_EQ(ander.DocVar().KantoorNaam, QStringLiteral("Adviesbureau Demonstratie"));
}

TEST_F(SchadeGeneratorTest, GoudseMeterFiguresFollowTheMeter)
{
    schade.WoonhuisVerzGoudse.setValue(true);
    schade.WoonhuisWaardeMeterGoudse.setValue(true);
    SchadeAllHerbouwwaardemeterDataT &m = schade.Herbouwwaardemeter.getHerbouwwaardemeter();
    m.InhoudTot.setValue(200);
    m.TypeWoning.setValue(0);
    m.OpslagFundering.setValue(false);
    m.HerbouwWaarde.setValue(92400);
    schade.GhsWhs.getGhsWhs().HerbouwWaarde.setValue(80000);
    schade.GhsWhs.getGhsWhs().FunderingMeeverzekeren.setValue(false);
    maak(meegeleverd(QStringLiteral("Goudse Schade Offerte")));
    EXPECT_EQ(goudse().WHHerbouwInhoudMinderDan250m3Pct, 10);
    EXPECT_EQ(goudse().WHHerbouwTotaalPct, 10);
    // The meter's rows overwrite the home cover's.
    EXPECT_DOUBLE_EQ(goudse().b_WHHerbouwWaardeTotaal, 92400);
    EXPECT_TRUE(goudse().WHFunderingMeeverzekeren);
}

// ---- the package insurer ----------------------------------------------------------------------

TEST_F(SchadeGeneratorTest, UnigarantSinglePremiumAndPeriodicPayment)
{
    const QString aanvraag = meegeleverd(QStringLiteral("Unigarant_Schade"));
    schade.WhsVerzUnigarant.setValue(true);
    schade.Unigarant.getUnigarant().Herbouwwaarde.setValue(5);
    schade.UniVerzTermijn.setValue(1);
    schade.VerzTypeBetaling.setValue(1);
    ASSERT_FALSE(maak(aanvraag).isEmpty()) << omgeving.meldingen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(unigarant().AgentNr, QStringLiteral("30043"));
    EXPECT_TRUE(unigarant().Koopsom);
    EXPECT_GT(unigarant().c_BedragTot, 0);
    EXPECT_DOUBLE_EQ(unigarant().c_BedragKoopsom, unigarant().c_BedragTot);
    EXPECT_EQ(unigarant().BetaalTermijn, DocVarBasisT::kEmpty);
    EXPECT_DOUBLE_EQ(unigarant().c_BedragMndTot, unigarant().c_BedragTot / 12);

    UitvoerCacheT periodiek;
    schade.VerzTypeBetaling.setValue(0);
    SchadeOverzichtReportGeneratorT g(QString(), &periodiek, schade, aanvraag, medium, omgeving.diensten());
    ASSERT_TRUE(g.Generate());
    DocVarUnigarantSchadeT &u = *periodiek.DocVar().SubSetAs<DocVarUnigarantSchadeT>(DocVarT::kSlotUnigarantSchade);
    EXPECT_EQ(u.AgentNr, QStringLiteral("30045"));
    EXPECT_DOUBLE_EQ(u.c_BedragKoopsom, 0);
    EXPECT_EQ(u.BetaalTermijn, 1);
    EXPECT_TRUE(u.RisicoPocodeHuisNr.isEmpty()) << "the risk address is the client's own";
}

TEST_F(SchadeGeneratorTest, UnigarantRebuildValueShowsFromItsNinthClass)
{
    const QString aanvraag = meegeleverd(QStringLiteral("Unigarant_Schade"));
    schade.WhsVerzUnigarant.setValue(true);
    schade.Unigarant.getUnigarant().Herbouwwaarde.setValue(7);
    maak(aanvraag);
    EXPECT_EQ(unigarant().WHHerbouwWaardeTekst, QStringLiteral("t/m € 400.000"));
    EXPECT_TRUE(unigarant().WHHerbouwWaarde.isEmpty());
    schade.Unigarant.getUnigarant().Herbouwwaarde.setValue(8);
    maak(aanvraag);
    EXPECT_EQ(unigarant().WHHerbouwWaarde, QStringLiteral("t/m € 450.000"));
}

// ---- the documents written ---------------------------------------------------------------------

// The package offer of a periodic home, contents and liability cover, read
// back paragraph by paragraph.
TEST_F(SchadeGeneratorTest, TheGoudseOfferAsWrittenMatchesItsGoldenText)
{
    schade.VerzTypeBetaling.setValue(0);
    schade.VerzTermijn.setValue(0);
    schade.VerzDuur.setValue(0);
    for (DataBooleanFieldT *dekking :
         {&schade.WoonhuisVerzGoudse, &schade.InboedelVerzGoudse, &schade.AansprakelijkheidsVerzGoudse})
        dekking->setValue(true);
    const double ingang = dag(2026, 4, 1);
    SchadeGhsWhsDataT &w = schade.GhsWhs.getGhsWhs();
    w.Bedrag.setValue(21.40);
    w.VerzIngangsDatum.setValue(ingang);
    w.HerbouwWaarde.setValue(285000);
    w.TypeVerzekering.setValue(1);
    SchadeGhsInbDataT &i = schade.GhsInb.getGhsInb();
    i.Bedrag.setValue(9.85);
    i.VerzIngangsDatum.setValue(ingang);
    i.VerzSomInboedel.setValue(65000);
    i.VerzSomLijfSieraden.setValue(3000);
    SchadeGhsAvpDataT &a = schade.GhsAvp.getGhsAvp();
    a.Bedrag.setValue(5.10);
    a.VerzIngangsDatum.setValue(ingang);
    a.VerzekerdBedrag.setValue(2);
    a.Gezinssamenstelling.setValue(0);
    a.EigenRisico.setValue(0);
    client().HOTelefoonNrPrive.setValue(QStringLiteral("030-1234567"));

    const QStringList tekst = maak(meegeleverd(QStringLiteral("Goudse Schade Offerte")));
    ASSERT_FALSE(tekst.isEmpty()) << omgeving.meldingen.join(QLatin1Char('|')).toStdString();
    const QString geheel = tekst.join(QLatin1Char('\n'));
    EXPECT_FALSE(geheel.contains(QStringLiteral("[["))) << "no marker text";
    EXPECT_FALSE(geheel.contains(QStringLiteral("[LogoMain]")));
    EXPECT_FALSE(geheel.contains(QRegularExpression(QStringLiteral(":\\s*(AVP|client)[A-Za-z]"))))
        << "every field shows its value";

    QFile golden(QStringLiteral(":/schadedocumenten/goudse-offerte.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QStringList verwacht = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList gevuld;
    for (const QString &regel : tekst)
        if (!regel.isEmpty())
            gevuld << regel;
    ASSERT_EQ(gevuld.size(), verwacht.size()) << gevuld.join(QLatin1Char('\n')).toStdString();
    for (int k = 0; k < verwacht.size(); ++k)
        EXPECT_EQ(gevuld[k], verwacht[k]) << "line " << k + 1;

    // The field keeps its value in the document's variables too.
    EXPECT_TRUE(QString::fromUtf8(zipDeel(uit, "word/settings.xml")).contains(QStringLiteral("AVPPakketTotBedrag")));

    LibreOfficeT libreOffice;
    if (!libreOffice.Installed())
        TARVO_SKIP_OR_FAIL_IN_CI("LibreOffice is not installed: the conversion to PDF is not tried");
    const QString pdf = libreOffice.ConvertToPdf(uit, omgeving.map.path());
    QFile pdfBestand(pdf);
    ASSERT_TRUE(pdfBestand.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_TRUE(pdfBestand.read(5).startsWith("%PDF-"));
}

TEST_F(SchadeGeneratorTest, ThePackageInsurersDocumentGoesToItsOwnFolderNamedByTheMoment)
{
    meegeleverd(QStringLiteral("Unigarant_Schade"));
    schade.OngVerzUnigarant.setValue(true);
    QStringList mededelingen;
    MaakSchadeDocumentDienstenT d;
    d.sjabloonMap = [this] { return omgeving.sjabloonMap(); };
    d.dataMap = [this] { return omgeving.map.filePath(QStringLiteral("data")); };
    d.nu = [] { return QDateTime(QDate(2026, 3, 19), QTime(14, 5, 9)); };
    d.mededeling = [&](const QString &aTekst, const QString &aTitel) { mededelingen << aTitel + QLatin1Char(':') + aTekst; };
    d.generator = omgeving.diensten();

    QString pad;
    MaakSchadeDocument(QStringLiteral("Unigarant_Schade"), QString(), pad, schade, d);
    EXPECT_TRUE(mededelingen.isEmpty()) << mededelingen.join(QLatin1Char('|')).toStdString();
    const QString map = omgeving.map.filePath(QStringLiteral("UnigarantSchade"));
    EXPECT_EQ(pad, QDir(map).filePath(QStringLiteral("2026-03-19   14-05-09    Unigarant_Schade.docx")));
    EXPECT_TRUE(QFileInfo(pad).isFile());
    // The same second again keeps the first.
    QString tweede;
    MaakSchadeDocument(QStringLiteral("Unigarant_Schade"), QString(), tweede, schade, d);
    EXPECT_EQ(QFileInfo(tweede).fileName(), QStringLiteral("2026-03-19   14-05-09    Unigarant_Schade (2).docx"));

    QString genoemd;
    MaakSchadeDocument(QStringLiteral("Unigarant_Schade"), QStringLiteral("NIA_1017_SCH-1"), genoemd, schade, d);
    EXPECT_EQ(QFileInfo(genoemd).fileName(), QStringLiteral("NIA_1017_SCH-1.docx"));

    // Refused (no street): nothing saved, the path stays empty.
    client().Straat.setValue(QString());
    client().Huisnummer.setValue(QString());
    client().Huisnummertoevoeging.setValue(QString());
    QString geweigerd = QStringLiteral("oud");
    MaakSchadeDocument(QStringLiteral("Unigarant_Schade"), QStringLiteral("geweigerd"), geweigerd, schade, d);
    EXPECT_TRUE(geweigerd.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(map).filePath(QStringLiteral("geweigerd.docx"))));
    EXPECT_EQ(omgeving.meldingen.size(), 1);

    d.maakMedium = [] { return std::unique_ptr<ReportMediumT>(); };
    MaakSchadeDocument(QStringLiteral("Unigarant_Schade"), QString(), pad, schade, d);
    EXPECT_TRUE(pad.isEmpty());
    ASSERT_FALSE(mededelingen.isEmpty());
    EXPECT_EQ(mededelingen.last(), QStringLiteral("Mededeling:Rapport kan niet worden aangemaakt: (referentie naar) "
                                                  "Microsoft Word niet gevonden."));
}

} // namespace
