#include "tests/pages/reporting/RapportageTestSupport.h"

#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "model/ModelDossier.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "reports/framework/DossierDocumenten.h"
#include "reports/framework/ReportMedium.h"
#include "ui/adapters/ControlAdapters.h"

#include <QDir>
#include <QColor>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace rapportage_test;

namespace {

void zetTijd(const QString &aPad, const QDateTime &aTijd)
{
    QFile f(aPad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(aTijd, QFileDevice::FileModificationTime));
}

// Page R.2 over a dossier folder in a temporary root; desktop, spooler and
// questions recorded.
class RapportenPaginaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        RapportenDienstenT d;
        d.bureaublad = [this](const QString &aWerkwoord, const QString &aPad) {
            bureaublad << aWerkwoord + QLatin1Char(' ') + QFileInfo(aPad).fileName();
            return bureaubladLukt;
        };
        d.rawAfdrukken = [this](const QString &aPad, QString &aReden) {
            raw << QFileInfo(aPad).fileName();
            aReden = QStringLiteral("geen printer");
            return rawLukt;
        };
        d.bevestig = [this](const QString &aTekst, const QString &) {
            vragen << aTekst;
            return antwoord;
        };
        d.vraagNaam = [this](const QString &, const QString &, QString &aNaam) {
            standaardNaam = aNaam;
            aNaam = nieuweNaam;
            return true;
        };
        pagina = std::make_unique<ResultaatRapportenPageControllerT>(d);
        pagina->SetHost(&host);
        pagina->ZetDossier(root.path(), QStringLiteral("D7"));
    }
    void maak(const QString &aNaam, const QDateTime &aTijd, bool anOrientatie = false)
    {
        const QString map = anOrientatie ? pagina->OrientatieMap() : pagina->RapportMap();
        QDir().mkpath(map);
        schrijf(QDir(map).filePath(aNaam), aNaam.toUtf8());
        zetTijd(QDir(map).filePath(aNaam), aTijd);
    }
    QStringList captions()
    {
        QStringList c;
        QTreeWidget *lijst = pagina->Plane().getForm().lstvwBestanden;
        for (int i = 0; i < lijst->topLevelItemCount(); ++i)
            c << lijst->topLevelItem(i)->text(0);
        return c;
    }
    void selecteer(const QList<int> &someRijen)
    {
        QTreeWidget *lijst = pagina->Plane().getForm().lstvwBestanden;
        lijst->clearSelection();
        for (int r : someRijen)
            lijst->topLevelItem(r)->setSelected(true);
    }

    QTemporaryDir root;
    OpnameHostT host;
    std::unique_ptr<ResultaatRapportenPageControllerT> pagina;
    QStringList bureaublad, raw, vragen;
    bool antwoord = true;
    bool rawLukt = true;
    bool bureaubladLukt = true;
    QString nieuweNaam;
    QString standaardNaam;
    const QDateTime t0 = QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0));
};

TEST_F(RapportenPaginaTest, ADossierWithoutFolderShowsAnEmptyListAndNoMessage)
{
    pagina->ToonRapportBestanden();
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_TRUE(host.meldingen.isEmpty());
    EXPECT_FALSE(pagina->Plane().getForm().btnBewerken->isEnabled());
}

TEST_F(RapportenPaginaTest, BothFoldersNewestFirstWithTheOrientationPrefix)
{
    maak(QStringLiteral("oud.docx"), t0);
    maak(QStringLiteral("nieuw.docx"), t0.addSecs(60));
    maak(QStringLiteral("midden.pdf"), t0.addSecs(30), true);
    pagina->ToonRapportBestanden();
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("nieuw.docx"), QStringLiteral("(orientatie) midden.pdf"),
                                       QStringLiteral("oud.docx")}));
    EXPECT_EQ(QFileInfo(pagina->PadVan(1)).fileName(), QStringLiteral("midden.pdf"));
    EXPECT_TRUE(pagina->PadVan(1).contains(QStringLiteral("/Orientatie/")));
}

TEST_F(RapportenPaginaTest, FilesOfTheSameTimeKeepTheOrderFound)
{
    maak(QStringLiteral("a.docx"), t0);
    maak(QStringLiteral("b.docx"), t0);
    maak(QStringLiteral("c.docx"), t0, true);
    QStringList fouten;
    const std::vector<RapportBestandT> lijst = RapportBestanden(pagina->RapportMap(), pagina->OrientatieMap(), fouten);
    std::vector<DossierDocumentenT::DocumentT> gevonden;
    ASSERT_TRUE(DossierDocumentenT(pagina->RapportMap()).lijst(gevonden));
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0].caption, gevonden[0].naam);
    EXPECT_EQ(lijst[1].caption, gevonden[1].naam);
    EXPECT_EQ(lijst[2].caption, QStringLiteral("(orientatie) c.docx"));
}

TEST_F(RapportenPaginaTest, RenameKeepsTheExtensionAndRefusesLeavingTheFolder)
{
    maak(QStringLiteral("x.docx"), t0);
    pagina->ToonRapportBestanden();
    selecteer({0});
    nieuweNaam = QStringLiteral("y.pdf");
    pagina->Hernoemen();
    EXPECT_EQ(standaardNaam, QStringLiteral("x.docx"));
    EXPECT_EQ(captions(), QStringList{QStringLiteral("y.docx")});
    selecteer({0});
    nieuweNaam = QStringLiteral("../y");
    pagina->Hernoemen();
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Het hernoemen is mislukt. Is het document misschien geopend?")});
    EXPECT_EQ(captions(), QStringList{QStringLiteral("y.docx")});
    EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("y.docx"))));
}

TEST_F(RapportenPaginaTest, RenameTakesOneDocumentAtATime)
{
    maak(QStringLiteral("a.docx"), t0);
    maak(QStringLiteral("b.docx"), t0.addSecs(1));
    pagina->ToonRapportBestanden();
    selecteer({0, 1});
    pagina->Hernoemen();
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("U kunt maar 1 document tegelijk hernoemen.")});
    EXPECT_TRUE(standaardNaam.isEmpty());
}

TEST_F(RapportenPaginaTest, OnlyALowerCasePrnGoesRawAndAFailedRawJobIsReported)
{
    maak(QStringLiteral("a.prn"), t0.addSecs(2));
    maak(QStringLiteral("A.PRN"), t0.addSecs(1));
    maak(QStringLiteral("c.docx"), t0);
    pagina->ToonRapportBestanden();
    selecteer({0, 1, 2});
    rawLukt = false;
    pagina->Afdrukken();
    EXPECT_EQ(raw, QStringList{QStringLiteral("a.prn")});
    EXPECT_EQ(bureaublad, (QStringList{QStringLiteral("print A.PRN"), QStringLiteral("print c.docx")}));
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Fout: a.prn: geen printer")});
}

TEST_F(RapportenPaginaTest, OpenHandsEachSelectedDocumentToTheDesktop)
{
    maak(QStringLiteral("a.docx"), t0.addSecs(1));
    maak(QStringLiteral("b.docx"), t0);
    pagina->ToonRapportBestanden();
    pagina->Openen();
    EXPECT_TRUE(bureaublad.isEmpty());
    EXPECT_EQ(host.meldingen, QStringList{RapportenTeksten::kSelecteerDocument}) << "nothing chosen says so";
    host.meldingen.clear();
    selecteer({0, 1});
    EXPECT_TRUE(pagina->Plane().getForm().btnBewerken->isEnabled());
    pagina->Openen();
    EXPECT_EQ(bureaublad, (QStringList{QStringLiteral("open a.docx"), QStringLiteral("open b.docx")}));
}

// The page names the folder it lists and opens it for the adviser; before
// the first document there is no folder, and none is made empty to be
// shown; a desktop without file manager is explained.
TEST_F(RapportenPaginaTest, ThePageNamesTheDocumentsFolderAndOpensIt)
{
    pagina->ToonRapportBestanden();
    TfrmRapporten &form = pagina->Plane().getForm();
    EXPECT_EQ(form.lblMap->text(), RapportenTeksten::kMap.arg(QDir::toNativeSeparators(pagina->RapportMap())));
    ASSERT_FALSE(QFileInfo::exists(pagina->RapportMap()));
    form.btnMapOpenen->click();
    EXPECT_TRUE(bureaublad.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pagina->RapportMap()));
    EXPECT_EQ(host.meldingen,
              QStringList{RapportenTeksten::kNogGeenMap.arg(QDir::toNativeSeparators(pagina->RapportMap()))});
    host.meldingen.clear();
    maak(QStringLiteral("advies.docx"), t0);
    form.btnMapOpenen->click();
    EXPECT_EQ(bureaublad, QStringList{QStringLiteral("map D7")});
    EXPECT_TRUE(host.meldingen.isEmpty());
    bureaubladLukt = false;
    form.btnMapOpenen->click();
    EXPECT_EQ(host.meldingen,
              QStringList{DossierDocumentTeksten::kMapNietGeopend.arg(QDir::toNativeSeparators(pagina->RapportMap()))});
}

TEST_F(RapportenPaginaTest, OpenWithoutAChoiceOpensTheOnlyDocument)
{
    maak(QStringLiteral("advies.docx"), t0);
    pagina->ToonRapportBestanden();
    pagina->Openen();
    EXPECT_EQ(bureaublad, QStringList{QStringLiteral("open advies.docx")});
    EXPECT_TRUE(host.meldingen.isEmpty());
}

TEST_F(RapportenPaginaTest, ADocumentNoProgramCanOpenOrPrintIsExplained)
{
    // A machine without a desktop handler and without LibreOffice.
    bureaubladLukt = false;
    maak(QStringLiteral("advies.docx"), t0);
    pagina->ToonRapportBestanden();
    selecteer({0});
    pagina->Openen();
    pagina->Afdrukken();
    const QString pad = root.filePath(QStringLiteral("D7/advies.docx"));
    EXPECT_EQ(host.meldingen, (QStringList{DossierDocumentTeksten::NietGeopendTekst(pad),
                                           DossierDocumentTeksten::NietAfgedruktTekst(pad)}));
    ASSERT_EQ(host.meldingen.size(), 2);
    EXPECT_TRUE(host.meldingen.first().contains(QStringLiteral("\"advies.docx\"")));
    EXPECT_TRUE(host.meldingen.first().contains(QDir::toNativeSeparators(root.filePath(QStringLiteral("D7")))));
}

TEST_F(RapportenPaginaTest, DeleteAsksFirst)
{
    maak(QStringLiteral("a.docx"), t0);
    pagina->ToonRapportBestanden();
    selecteer({0});
    antwoord = false;
    pagina->Verwijderen();
    EXPECT_EQ(captions().size(), 1);
    selecteer({0});
    antwoord = true;
    pagina->Verwijderen();
    EXPECT_EQ(vragen.size(), 2);
    EXPECT_EQ(vragen.first(), QStringLiteral("Weet u zeker dat u deze documenten wilt verwijderen?"));
    EXPECT_TRUE(captions().isEmpty());
}

TEST_F(RapportenPaginaTest, AKeyWithASeparatorGivesNoFolders)
{
    pagina->ZetDossier(root.path(), QStringLiteral("../D7"));
    EXPECT_TRUE(pagina->RapportMap().isEmpty());
    EXPECT_TRUE(pagina->OrientatieMap().isEmpty());
    pagina->ToonRapportBestanden();
    EXPECT_TRUE(captions().isEmpty());
}

// Page RS.1 with a catalogue of the test's own.
TEST(RapportGeneratiePagina, ListsTheCatalogueAndTicksAllOnActivation)
{
    QTemporaryDir sjablonen;
    ASSERT_TRUE(sjablonen.isValid());
    schrijf(QDir(sjablonen.path()).filePath(QStringLiteral("a.docx")), "a");
    schrijf(QDir(sjablonen.path()).filePath(QStringLiteral("b.docx")), "b");
    RapportGeneratieDienstenT d;
    QStringList namen{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("X")};
    d.catalogus.namen = [&namen](const HypotheekBerekeningItemDataT &, const HuidigeSituatieFieldT &) { return namen; };
    d.catalogus.bestand = [](const QString &aNaam) { return aNaam.toLower() + QStringLiteral(".docx"); };
    d.catalogus.genereren = [](const QString &) { return true; };
    d.sjabloonMap = [&] { return sjablonen.path(); };
    d.layoutMap = [] { return QString(); };
    d.aantalPFAHoofdstukken = [] { return 3; };
    int geleegd = 0;
    d.leegModuleCache = [&geleegd] { ++geleegd; };
    ResultaatRapportGeneratiePageControllerT pagina(d);
    OpnameHostT host;
    pagina.SetHost(&host);
    registerDossierModelClasses();
    std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
    pagina.ZetGegevens(dossier.get(), &dossier->HuidigeSituatie, 0, 0, &referentie::referentieAdvies(*dossier));
    EXPECT_EQ(pagina.AantalPFAHoofdstukken(), 3);
    ASSERT_EQ(pagina.Plane().Documenten.size(), 2u);
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Fout tijdens het inspecteren van de rapportdirectory:"
                                                         "bestand niet gevonden: ")
                                          + QDir(sjablonen.path()).filePath(QStringLiteral("x.docx"))});
    pagina.Activate();
    EXPECT_EQ(geleegd, 1);
    pagina.Plane().NeemKeuzesOver();
    EXPECT_TRUE(pagina.Plane().Documenten[0].Gekozen && pagina.Plane().Documenten[1].Gekozen);
    pagina.Plane().btnNone->Click();
    pagina.Plane().NeemKeuzesOver();
    EXPECT_FALSE(pagina.Plane().Documenten[0].Gekozen || pagina.Plane().Documenten[1].Gekozen);
    pagina.Plane().btnAll->Click();
    pagina.Plane().NeemKeuzesOver();
    EXPECT_TRUE(pagina.Plane().Documenten[1].Gekozen);
    EXPECT_EQ(pagina.Plane().getPageCode(), QStringLiteral("RS.1"));
}

// Every document is made with the dossier's HDN header, so the extra text
// lines the adviser typed for the lender reach the documents.
TEST(RapportGeneratiePagina, EachDocumentIsMadeWithTheDossiersHDNHeader)
{
    QTemporaryDir sjablonen;
    QTemporaryDir uitvoer;
    ASSERT_TRUE(sjablonen.isValid() && uitvoer.isValid());
    schrijf(QDir(sjablonen.path()).filePath(QStringLiteral("a.docx")), "a");
    RapportGeneratieDienstenT d;
    d.catalogus.namen = [](const HypotheekBerekeningItemDataT &, const HuidigeSituatieFieldT &) {
        return QStringList{QStringLiteral("A")};
    };
    d.catalogus.bestand = [](const QString &aNaam) { return aNaam.toLower() + QStringLiteral(".docx"); };
    d.catalogus.genereren = [](const QString &) { return true; };
    d.sjabloonMap = [&] { return sjablonen.path(); };
    d.uitvoerRoot = [&] { return uitvoer.path(); };
    d.layoutMap = [] { return QString(); };
    d.aantalPFAHoofdstukken = [] { return 0; };
    d.leegModuleCache = [] {};
    d.aowLeeftijd = [](TDateTime) { return 67; };
    d.aanmaken.maakMedium = [](const QString &, const QString &) {
        return std::make_unique<ReportMediumT>(QStringLiteral("D1"));
    };
    d.aanmaken.maakVoortgang = [](bool, int) -> std::unique_ptr<AfbreekbareVoortgangT> {
        return std::make_unique<TelVoortgangT>(-1);
    };
    QStringList regels;
    d.aanmaken.genereer = [&regels](const DocumentOpdrachtT &o, QString &, bool &, bool) {
        regels << (o.hdnKop ? o.hdnKop->getHDNHeader().Tekstregel1.getValue() : QStringLiteral("<geen kop>"));
        return true;
    };
    d.aanmaken.fout = [](const QString &) {};
    d.aanmaken.mededeling = [](const QString &, const QString &) {};
    d.aanmaken.verwijderWerkbestanden = [](const QString &, const QString &) {};
    registerDossierModelClasses();
    std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
    dossier->Status.getStatus().statusHDN.getStatusHDN().HDN.getHDNHeader().Tekstregel1.setValue(
        QStringLiteral("Graag spoed"));
    ResultaatRapportGeneratiePageControllerT pagina(d);
    OpnameHostT host;
    pagina.SetHost(&host);
    pagina.ZetGegevens(dossier.get(), &dossier->HuidigeSituatie, 0, 0, &referentie::referentieAdvies(*dossier));
    pagina.Activate();
    EXPECT_EQ(pagina.MaakDocumenten(), 1) << host.meldingen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(regels, QStringList{QStringLiteral("Graag spoed")});
}

// The report documents make the advice report alone through the page's
// run: only the catalogue's advice report is made, the list's ticks stay;
// an advice the catalogue offers no advice report for gets none.
TEST(RapportGeneratiePagina, OnlyTheAdviceReportIsMadeForTheReportDocuments)
{
    QTemporaryDir sjablonen;
    QTemporaryDir uitvoer;
    ASSERT_TRUE(sjablonen.isValid() && uitvoer.isValid());
    QStringList namen{QStringLiteral("Algemene hypotheekaanvraag"), RapportGeneratieTeksten::kAdviesrapport,
                      QStringLiteral("Maximaal berekening")};
    for (const QString &naam : namen)
        schrijf(QDir(sjablonen.path()).filePath(naam + QStringLiteral(".docx")), "s");
    RapportGeneratieDienstenT d;
    d.catalogus.namen = [&namen](const HypotheekBerekeningItemDataT &, const HuidigeSituatieFieldT &) { return namen; };
    d.catalogus.bestand = [](const QString &aNaam) { return aNaam + QStringLiteral(".docx"); };
    d.catalogus.genereren = [](const QString &) { return true; };
    d.sjabloonMap = [&] { return sjablonen.path(); };
    d.uitvoerRoot = [&] { return uitvoer.path(); };
    d.layoutMap = [] { return QString(); };
    d.aantalPFAHoofdstukken = [] { return 0; };
    d.leegModuleCache = [] {};
    d.aowLeeftijd = [](TDateTime) { return 67; };
    d.aanmaken.maakMedium = [](const QString &, const QString &) {
        return std::make_unique<ReportMediumT>(QStringLiteral("D1"));
    };
    d.aanmaken.maakVoortgang = [](bool, int) -> std::unique_ptr<AfbreekbareVoortgangT> {
        return std::make_unique<TelVoortgangT>(-1);
    };
    QStringList gevuld;
    d.aanmaken.genereer = [&gevuld](const DocumentOpdrachtT &o, QString &, bool &, bool) {
        gevuld << o.document->Naam;
        schrijf(o.pad(false), "PK");
        return true;
    };
    d.aanmaken.fout = [](const QString &) {};
    d.aanmaken.mededeling = [](const QString &, const QString &) {};
    d.aanmaken.verwijderWerkbestanden = [](const QString &, const QString &) {};
    d.aanmaken.nu = [] { return QDateTime(QDate(2026, 12, 31), QTime(8, 0, 0)); };
    registerDossierModelClasses();
    std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
    ResultaatRapportGeneratiePageControllerT pagina(d);
    OpnameHostT host;
    pagina.SetHost(&host);
    pagina.ZetGegevens(dossier.get(), &dossier->HuidigeSituatie, 0, 0, &referentie::referentieAdvies(*dossier));
    pagina.Activate();
    const QStringList gemaakt = pagina.MaakAlleen(RapportGeneratieTeksten::kAdviesrapport);
    EXPECT_EQ(gevuld, QStringList{RapportGeneratieTeksten::kAdviesrapport});
    ASSERT_EQ(gemaakt.size(), 1);
    EXPECT_TRUE(QFileInfo(gemaakt.first()).isFile());
    EXPECT_TRUE(gemaakt.first().endsWith(QStringLiteral("Adviesrapport.docx"))) << gemaakt.first().toStdString();
    for (const DocumentInfoT &document : pagina.Plane().Documenten)
        EXPECT_FALSE(document.Gekozen) << "the list keeps its own ticks: " << document.Naam.toStdString();

    namen.removeAll(RapportGeneratieTeksten::kAdviesrapport);
    gevuld.clear();
    pagina.ZetGegevens(dossier.get(), &dossier->HuidigeSituatie, 0, 0, &referentie::referentieAdvies(*dossier));
    EXPECT_TRUE(pagina.MaakAlleen(RapportGeneratieTeksten::kAdviesrapport).isEmpty());
    EXPECT_TRUE(gevuld.isEmpty());
}

// The office's two logos: the small one in the detail view, the large one
// in the icon view; without the large one the small one serves both.
TEST(RapportGeneratiePagina, TheSmallAndTheLargeLogoServeTheirViews)
{
    QTemporaryDir sjablonen;
    QTemporaryDir layout;
    ASSERT_TRUE(sjablonen.isValid() && layout.isValid());
    schrijf(QDir(sjablonen.path()).filePath(QStringLiteral("a.docx")), "a");
    auto logo = [&layout](const QString &aNaam, const QColor &aKleur, int aMaat) {
        QImage beeld(aMaat, aMaat, QImage::Format_RGB32);
        beeld.fill(aKleur);
        ASSERT_TRUE(beeld.save(QDir(layout.path()).filePath(aNaam), "BMP"));
    };
    logo(QStringLiteral("logo_small_files.bmp"), Qt::red, 16);
    RapportGeneratieDienstenT d;
    d.catalogus.namen = [](const HypotheekBerekeningItemDataT &, const HuidigeSituatieFieldT &) {
        return QStringList{QStringLiteral("A")};
    };
    d.catalogus.bestand = [](const QString &aNaam) { return aNaam.toLower() + QStringLiteral(".docx"); };
    d.catalogus.genereren = [](const QString &) { return true; };
    d.sjabloonMap = [&] { return sjablonen.path(); };
    d.layoutMap = [&] { return layout.path(); };
    d.aantalPFAHoofdstukken = [] { return 0; };
    d.leegModuleCache = [] {};
    registerDossierModelClasses();
    std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
    auto kleurIn = [&](const QSize &aMaat) {
        ResultaatRapportGeneratiePageControllerT pagina(d);
        OpnameHostT host;
        pagina.SetHost(&host);
        pagina.ZetGegevens(dossier.get(), &dossier->HuidigeSituatie, 0, 0, &referentie::referentieAdvies(*dossier));
        const QTreeWidget *lijst = pagina.Plane().getForm().lstvwBestanden;
        if (lijst->topLevelItemCount() != 1)
            return QColor();
        const QImage beeld = lijst->topLevelItem(0)->icon(0).pixmap(aMaat).toImage();
        return beeld.isNull() ? QColor() : beeld.pixelColor(beeld.width() / 2, beeld.height() / 2);
    };
    EXPECT_EQ(kleurIn(QSize(16, 16)), QColor(Qt::red));
    EXPECT_EQ(kleurIn(QSize(32, 32)), QColor(Qt::red)) << "only the small logo: it serves the icon view too";
    logo(QStringLiteral("logo_large_files.bmp"), Qt::blue, 32);
    EXPECT_EQ(kleurIn(QSize(16, 16)), QColor(Qt::red));
    EXPECT_EQ(kleurIn(QSize(32, 32)), QColor(Qt::blue));
}

} // namespace
