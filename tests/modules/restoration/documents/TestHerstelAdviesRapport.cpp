// The restoration-advice document: the death-cover texts, the two tables of
// the current policy, the variables of the approaches and the outlay rules,
// the graph pictures, and the document made from the shipped chapter
// templates (read back and held to a golden text), with what the run leaves
// in the dossier's output folder.

#include "modules/restoration/HerstelAdviesGrafiek.h"
#include "modules/restoration/documents/HerstelAdviesRapport.h"
#include "modules/restoration/documents/HerstelAdviesTabellen.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/Voortgang.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHerstelAdvies.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "reports/pfa/PFAHerstelAdvies.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace HerstelAdviesRapportTeksten;

namespace {

// The policy of the examples: started 1 April 2011 for 30 years at 150 a
// month, worth 18,000 now; the client wants 90,000, the insurer expects
// 65,000 at 4 % and guarantees 30,000; level cover of 40,000 on the client.
// Its first restoration item replaces it (approach 4) by a capital
// insurance of 17 years at 140 a month with a term-life premium of 10 for
// the client, expecting 65,000.
void vulHAPolis(GemengdeVerzekeringDataT &p)
{
    p.VrijeMaatschappijNaam.setValue(QStringLiteral("Demonstratie Leven"));
    p.VrijeProduktnaam.setValue(QStringLiteral("Kapitaalplan"));
    p.BestaandePolisDatum.setValue(MakeDate(1, 4, 2011));
    p.Looptijd.setValue(30);
    p.LooptijdInMnd.setValue(0);
    p.BestaandOrigineleLooptijd.setValue(30);
    p.LooptijdPremie.setValue(30);
    p.Premie.setValue(150);
    p.Termijn.setValue(TermijnT(1));
    p.BestaandePolisWaarde.setValue(18000);
    p.KapitaalBijLeven.setValue(90000);
    p.BestaandePolisGeschatDoelvermogen.setValue(65000);
    p.Garantiekapitaalgedeelte.setValue(30000);
    p.BestaandePolisNietVerpand.setValue(true);
    p.DekkingsmethodeClient.setValue(QStringLiteral("Gelijkblijvend"));
    p.BedragClient.setValue(40000);
    HerstelAdviesItemDataT &item = p.HerstelAdvies.getCount() ? p.HerstelAdvies.getItems(0) : p.HerstelAdvies.addNew();
    item.AanpakKeuze.setValue(4);
    item.RisicoKlasse.setValue(3);
    HerstelAdviesGenericProductItemDataT &n = item.GenericProduct.getHerstelAdviesGenericProductItem();
    n.ProductKeuze.setValue(4);
    n.ProductMaatschappij.setValue(QStringLiteral("Voorbeeld Verzekeringen"));
    n.Looptijd.setValue(17);
    n.PremieLooptijd.setValue(17);
    n.EenmaligeStorting.setValue(18000);
    n.Premie.setValue(140);
    n.RisicoPremie.setValue(10);
    n.BrutoRendement.setValue(4);
    n.Kosten.setValue(1);
    n.EindKapitaal.setValue(65000);
    n.Verzekeringnemers.setValue(0);
}

HerstelAdviesItemDataT &haItem(GemengdeVerzekeringDataT &p)
{
    return p.HerstelAdvies.getItems(0);
}

HerstelAdviesGenericProductItemDataT &haNieuw(GemengdeVerzekeringDataT &p)
{
    return haItem(p).GenericProduct.getHerstelAdviesGenericProductItem();
}

class HAVoortgangT : public VoortgangT
{
public:
    explicit HAVoortgangT(QStringList &aTeksten) : fTeksten(aTeksten) {}
    void SetCaption(const QString &aText) override { fTeksten << aText; }
    void SetTopTitle(const QString &aText) override { fTeksten << aText; }
    void StartMain(int) override {}
    void SetMainMax(int) override {}
    void StepMain() override {}
    void StartDetail(int, const QString &) override {}
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &) override {}
    void StepDetail() override {}
    void ShowAndRepaint() override {}

private:
    QStringList &fTeksten;
};

// The main part as lines: a paragraph a line, a table row as its cells
// joined with " | ".
QStringList haRegels(const QString &aDocument)
{
    QXmlStreamReader lezer(docx_test::deel(aDocument, QStringLiteral("word/document.xml")));
    QStringList regels, cellen;
    QString alinea, cel;
    int tabelDiepte = 0;
    while (!lezer.atEnd()) {
        const auto soort = lezer.readNext();
        const QStringView naam = lezer.qualifiedName();
        if (soort == QXmlStreamReader::StartElement) {
            if (naam == u"w:tbl")
                ++tabelDiepte;
            else if (naam == u"w:t")
                alinea += lezer.readElementText().replace(QChar(0x00A0), QLatin1Char(' '));
            else if (naam == u"w:tab")
                alinea += QLatin1Char('\t');
        } else if (soort == QXmlStreamReader::EndElement) {
            if (naam == u"w:tbl") {
                --tabelDiepte;
            } else if (naam == u"w:p") {
                if (tabelDiepte > 0)
                    cel += (cel.isEmpty() ? QString() : QStringLiteral(" ")) + alinea;
                else if (!alinea.trimmed().isEmpty())
                    regels << alinea;
                alinea.clear();
            } else if (naam == u"w:tc") {
                cellen << cel;
                cel.clear();
            } else if (naam == u"w:tr") {
                regels << cellen.join(QStringLiteral(" | "));
                cellen.clear();
            }
        }
    }
    return regels;
}

QStringList haGolden(const QString &aNaam)
{
    QFile f(QStringLiteral(":/herstelrapport/") + aNaam);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(golden file %1 missing)").arg(aNaam)};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void vergelijkRegels(const QStringList &aGevonden, const QStringList &aVerwacht)
{
    ASSERT_EQ(aGevonden.size(), aVerwacht.size()) << aGevonden.join(QLatin1Char('\n')).toStdString();
    for (qsizetype k = 0; k < aVerwacht.size(); ++k)
        EXPECT_EQ(aGevonden[k], aVerwacht[k]) << "line " << k + 1;
}

QStringList tabelRegels(const FilledInReportTableT &t)
{
    QStringList regels;
    for (int r = 0; r < t.getRowCount(); ++r)
        regels << t.getCellTexts(0, r) + QStringLiteral(" | ") + t.getCellTexts(1, r);
    return regels;
}

} // namespace

TEST(HerstelDekkingTekst, PerMethode)
{
    const struct
    {
        const char *methode;
        double bedrag, naar;
        const char *tekst;
    } gevallen[] = {
        {"Lineair Dalend", 100000, 50000, "€ 100.000, lineair dalend naar € 50.000"},
        {"Lineair dalend tot nul", 80000, 0, "€ 80.000, lineair dalend naar € 0"},
        {"Annuitair dalend", 100000, 40000, "€ 100.000, annuïtair dalend naar € 40.000"},
        {"annuïtair dalend", 100000, 40000, "€ 100.000, annuïtair dalend naar € 40.000"},
        {"Annuitair dalend tot nul", 60000, 0, "€ 60.000, annuïtair dalend naar € 0"},
        // The enumeration's level name: its amount no longer dropped.
        {"Gelijkblijvend", 100000, 0, "verzekerd gelijkblijvend kapitaal € 100.000"},
        // The text an older version stored comes out as it did.
        {"Verzekerd gelijkblijvend Kapitaal", 30000, 0, "Verzekerd gelijkblijvend Kapitaal € 30.000"},
        {"", 100000, 0, "n.v.t."},
        {"  ", 0, 0, "n.v.t."},
        {"Geen", 0, 0, "n.v.t."},
        {"Erfrente", 50000, 0, "Erfrente"},
        {"Kapitaal", 50000, 0, "Kapitaal"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(herstel::HerstelDekkingTekst(QString::fromUtf8(g.methode), g.bedrag, g.naar),
                  QString::fromUtf8(g.tekst))
            << g.methode;
}

TEST(HerstelAdviesTabellen, HuidigePolisEnDekking)
{
    registerDossierModelClasses();
    GemengdeVerzekeringDataT p;
    vulHAPolis(p);
    p.Premie.setValue(450);
    p.Termijn.setValue(TermijnT(3));
    p.LooptijdInMnd.setValue(6);
    p.BestaandePolisNietVerpand.setValue(false);
    p.DekkingsmethodePartner.setValue(QStringLiteral("Lineair dalend"));
    p.BedragPartner.setValue(100000);
    p.BedragPartnerDaaltNaar.setValue(50000);

    const auto huidig = herstel::MakeTabelHAHuidig(p);
    ASSERT_EQ(huidig->getRowCount(), 13);
    ASSERT_EQ(huidig->getColumnCount(), 2);
    EXPECT_FALSE(huidig->basic);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(huidig->getColumnWidthInPercentage(k), 50);
        EXPECT_EQ(huidig->getCellAlignments(k, 0), catLeftJustify);
    }
    vergelijkRegels(tabelRegels(*huidig), haGolden(QStringLiteral("TabelHAHuidig.txt")));

    const auto orv = herstel::MakeTabelHAORVHuidig(p);
    EXPECT_TRUE(orv->basic);
    EXPECT_EQ(tabelRegels(*orv),
              QStringList({QStringLiteral("Overlijdensdekking 1e verzekerde | verzekerd gelijkblijvend kapitaal € 40.000"),
                           QStringLiteral("Overlijdensdekking 2e verzekerde | € 100.000, lineair dalend naar € 50.000")}));
}

namespace {

struct HAVariabelenT
{
    GemengdeVerzekeringDataT polis;
    HerstelAdviesUitkomstT uitkomst;
    HAVariabelenT()
    {
        registerDossierModelClasses();
        vulHAPolis(polis);
        uitkomst.aanpak = HerstelAanpakT::OversluitenAnders;
        uitkomst.polisInleg = 150;
        uitkomst.adviesVerwachtEindkapitaal = 80000;
    }
    std::unique_ptr<DocVarHerstelAdviesT> vul()
    {
        auto v = std::make_unique<DocVarHerstelAdviesT>();
        VulHerstelAdvies(*v, polis, HerstelAdviesProduct(polis), uitkomst);
        return v;
    }
};

} // namespace

TEST(HerstelAdviesVariabelen, AanpakkenEnInleg)
{
    HAVariabelenT t;
    auto v = t.vul();
    EXPECT_TRUE(v->isOversluiten);
    EXPECT_FALSE(v->isNietsDoen);
    EXPECT_EQ(v->nieuwePolisMijNaam, QStringLiteral("Kapitaal verzekering  van Voorbeeld Verzekeringen"));
    EXPECT_EQ(v->looptijd, 204);
    EXPECT_EQ(v->risicoprofiel, QStringLiteral("Neutraal (4,9%)"));
    EXPECT_DOUBLE_EQ(v->c_risicoPremie, 10);
    EXPECT_TRUE(v->isOversluitenMetDekking);
    EXPECT_DOUBLE_EQ(v->b_tekortorgverwachttovnieuwindkapitaal, 10000);
    // A new product without its insurer is named alone.
    haNieuw(t.polis).ProductMaatschappij.setValue(QStringLiteral(" "));
    EXPECT_EQ(t.vul()->nieuwePolisMijNaam, QStringLiteral("Kapitaal verzekering"));
    haNieuw(t.polis).ProductMaatschappij.setValue(QStringLiteral("Voorbeeld Verzekeringen"));
    EXPECT_TRUE(v->IsTekortNaAdvies);

    // Adjusting: the new policy's outlay is the new premium less the
    // current monthly premium.
    t.uitkomst.aanpak = HerstelAanpakT::Aanpassen;
    v = t.vul();
    EXPECT_TRUE(v->isAanpassen);
    EXPECT_FALSE(v->isOversluiten);
    EXPECT_DOUBLE_EQ(v->c_inlegNieuwePolis, 140 - 150);
    EXPECT_DOUBLE_EQ(v->c_totaalInleg, 140);
    // Supplementing: the total is the sum.
    t.uitkomst.aanpak = HerstelAanpakT::Aanvullen;
    v = t.vul();
    EXPECT_TRUE(v->isAanvullen);
    EXPECT_DOUBLE_EQ(v->c_totaalInleg, 140 + 150);
    EXPECT_DOUBLE_EQ(v->c_inlegNieuwePolis, 140);
    // No action.
    t.uitkomst.aanpak = HerstelAanpakT::NietsDoen;
    v = t.vul();
    EXPECT_TRUE(v->isNietsDoen);
    EXPECT_EQ(v->c_risicoPremie, DocVarBasisT::kEmpty) << "no refinancing: no cover premium";
}

TEST(HerstelAdviesVariabelen, VerpandEnVerzekerden)
{
    HAVariabelenT t;
    t.polis.BestaandePolisNietVerpand.setValue(false);
    EXPECT_TRUE(t.vul()->isVerpand);
    t.polis.BestaandePolisNietVerpand.setValue(true);
    EXPECT_FALSE(t.vul()->isVerpand);
    // Nobody insured on the new product: the premium blank, no cover flag,
    // whatever the policy's own holders.
    for (const int niemand : {3, 4}) {
        haNieuw(t.polis).Verzekeringnemers.setValue(niemand);
        const auto v = t.vul();
        EXPECT_EQ(v->c_risicoPremie, DocVarBasisT::kEmpty) << niemand;
        EXPECT_FALSE(v->isOversluitenMetDekking) << niemand;
    }
}

TEST(HerstelAdviesVariabelen, BesparenOfExtraBetalenPerMaand)
{
    const struct
    {
        const char *geval;
        double premie;
        int termijn;
        double nieuwePremie, risicoPremie, eindKapitaal;
        bool besparing, extra;
        double perMaand;
    } gevallen[] = {
        // New premium plus risk premium equal to the monthly premium.
        {"gelijk", 150, 1, 140, 10, 65000, false, false, 0},
        {"gelijk binnen een halve cent", 150, 1, 139.996, 10, 65000, false, false, 0},
        {"lager", 150, 1, 120, 10, 65000, true, false, 20},
        // A quarterly 300 is 100 a month, not 300.
        {"kwartaal lager", 300, 3, 80, 10, 65000, true, false, 10},
        {"kwartaal hoger", 300, 3, 110, 10, 90000, false, true, 20},
        // The expected capital equal to the new end capital within half a cent.
        {"eindkapitaal bijna gelijk", 150, 1, 120, 10, 65000.004, true, false, 20},
        {"eindkapitaal anders", 150, 1, 120, 10, 70000, false, false, 0},
        {"hoger", 150, 1, 160, 10, 90000, false, true, 20},
    };
    for (const auto &g : gevallen) {
        HAVariabelenT t;
        t.polis.Premie.setValue(g.premie);
        t.polis.Termijn.setValue(TermijnT(g.termijn));
        haNieuw(t.polis).Premie.setValue(g.nieuwePremie);
        haNieuw(t.polis).RisicoPremie.setValue(g.risicoPremie);
        haNieuw(t.polis).EindKapitaal.setValue(g.eindKapitaal);
        const auto v = t.vul();
        EXPECT_EQ(v->isBesparing, g.besparing) << g.geval;
        EXPECT_EQ(v->isExtraBetalen, g.extra) << g.geval;
        EXPECT_NEAR(g.besparing ? v->b_besparingMaand : v->c_ExtraBetalenMaand, g.perMaand, 1e-9) << g.geval;
        EXPECT_NEAR(g.besparing ? v->b_besparingLooptijd : v->b_ExtraBetalenLooptijd, g.perMaand * 17 * 12, 1e-6)
            << g.geval;
    }
}

namespace {

class HerstelAdviesRapport : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerDossierModelClasses(); }
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        dossier.HypotheekId.setValue(QStringLiteral("HA-1"));
        AnalyseAlgemeenDataT &a = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        a.ClientGegevens.Voornaam.setValue(QStringLiteral("Piet"));
        a.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        AnalyseBestaandeVoorzieningenDataT &v = dossier.HuidigeSituatie.getHuidigeSituatie()
                                                    .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        v.AantalBestaandeLevenPolissen.setValue(1);
        polis = &v.BestaandeLevenPolissen.getItems(0);
        vulHAPolis(*polis);
        kantoor.bedrijfsnaam.setValue(QStringLiteral("Demonstratie Advies"));
        d.kantoor = [this] { return &kantoor; };
        d.sjabloonMap = [this] { return fMap.path() + QStringLiteral("/sjablonen"); };
        d.uitvoerMap = [this] { return fMap.path() + QStringLiteral("/uitvoer"); };
        d.maakVoortgang = [this]() -> std::unique_ptr<VoortgangT> { return std::make_unique<HAVoortgangT>(voortgang); };
        d.verwerkGebeurtenissen = [] {};
        d.bewaarWerkbestanden = [] { return false; };
        afbeelding.fill(0xFFE2E2E2);
        grafiek = std::make_unique<HerstelAdviesGrafiekControllerT>(&afbeelding);
        grafiek->IsResultaat = true;
    }
    // The graphs of both result pages, saved as the pages do when left.
    void grafieken()
    {
        grafiek->Bereken(*polis, 4);
        grafiek->Teken();
        HerstelAdviesRapportT::SaveGraphPicture(grafiek->Grafiek(), kGrafiek4Procent, QStringLiteral("HA-1"), d);
        grafiek->ReeelRendement = 4.9;
        grafiek->RisicoProfielNaam = QStringLiteral("Neutraal (4,9%)");
        grafiek->Bereken(*polis, 4);
        grafiek->Teken();
        HerstelAdviesRapportT::SaveGraphPicture(grafiek->Grafiek(), kGrafiekReeel, QStringLiteral("HA-1"), d);
    }
    QString maak(const QString &anId = QStringLiteral("HA-1"))
    {
        HerstelAdviesRapportT r(d);
        r.MakeRestorationAdviceDocument(nullptr, dossier, *grafiek, anId, *polis, nullptr);
        return r.Document();
    }
    QString dossierMap() const { return fMap.path() + QStringLiteral("/uitvoer/HA-1/"); }

    ScopedClockOverrideT klok{DateTimeFromParts(QDate(2024, 6, 14), QTime(10, 11, 12))};
    QTemporaryDir fMap;
    NewDossierDataT dossier;
    GemengdeVerzekeringDataT *polis = nullptr;
    KantoorDataT kantoor;
    PFADienstenT d;
    QStringList voortgang;
    QImage afbeelding{1014, 384, QImage::Format_ARGB32};
    std::unique_ptr<HerstelAdviesGrafiekControllerT> grafiek;
};

} // namespace

TEST_F(HerstelAdviesRapport, PicturesOf900By484InPfaTemp)
{
    grafieken();
    for (const QString &naam : {kGrafiek4Procent, kGrafiekReeel}) {
        const QImage plaatje(dossierMap() + QStringLiteral("pfa_temp/") + naam + QStringLiteral(".png"));
        ASSERT_FALSE(plaatje.isNull()) << naam.toStdString();
        EXPECT_EQ(plaatje.size(), QSize(900, 484)) << naam.toStdString();
    }
}

TEST_F(HerstelAdviesRapport, BothChaptersWithVariablesTablesAndPictures)
{
    grafieken();
    const QString document = maak();
    ASSERT_FALSE(document.isEmpty());
    EXPECT_EQ(QFileInfo(document).absolutePath() + QLatin1Char('/'), dossierMap());
    EXPECT_EQ(QFileInfo(document).fileName(), QStringLiteral("2024-06-14   10-11-12    Herstel Advies MC.docx"));
    EXPECT_EQ(voortgang, QStringList({QStringLiteral("Voortgang..."), kAanmaken, QStringLiteral("Document gereed...")}));

    // The document read back, line by line.
    vergelijkRegels(haRegels(document), haGolden(QStringLiteral("HerstelAdvies.txt")));
    // Both pictures (the office has no logo).
    int plaatjes = 0;
    for (const QString &deel : docx_test::namen(document))
        if (deel.startsWith(QStringLiteral("word/media/")))
            ++plaatjes;
    EXPECT_EQ(plaatjes, 2);

    // The support desk's copies; no work file left.
    EXPECT_TRUE(QFileInfo::exists(dossierMap() + QStringLiteral("D4DR/docvar.xml")));
    EXPECT_TRUE(QFileInfo::exists(dossierMap() + QStringLiteral("D4DR/bookmark.txt")));
    for (const char *naam : {"docvar.xml", "bookmark.txt", "missingdoc.txt"})
        EXPECT_FALSE(QFileInfo::exists(dossierMap() + QLatin1String(naam))) << naam;
    // The pictures stay for a later document.
    EXPECT_TRUE(QFileInfo::exists(dossierMap() + QStringLiteral("pfa_temp/GrafiekReeel.png")));
}

TEST_F(HerstelAdviesRapport, NoActionMakesTheBasicChapterAlone)
{
    haItem(*polis).AanpakKeuze.setValue(0);
    grafiek->Bereken(*polis, 0);
    const QString document = maak();
    ASSERT_FALSE(document.isEmpty());
    EXPECT_TRUE(document.endsWith(QStringLiteral("Herstel Advies Basis.docx"))) << document.toStdString();
    const QStringList regels = haRegels(document);
    EXPECT_TRUE(regels.contains(QStringLiteral("Wij adviseren u de polis ongewijzigd voort te zetten.")))
        << regels.join('\n').toStdString();
    EXPECT_FALSE(regels.contains(QStringLiteral("Ons advies")));
    // No picture was saved: the bookmarks stay empty.
    for (const QString &deel : docx_test::namen(document))
        EXPECT_FALSE(deel.startsWith(QStringLiteral("word/media/"))) << deel.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dossierMap() + QStringLiteral("D4DR/docvar.xml")));
    EXPECT_FALSE(QFileInfo::exists(dossierMap() + QStringLiteral("docvar.xml")));
}

TEST_F(HerstelAdviesRapport, AnIdThatIsNoPlainFileNameWritesNothing)
{
    grafiek->Bereken(*polis, 4);
    grafiek->Teken();
    for (const char *id : {"../buiten", "a/b", ".."}) {
        for (int stap = 0; stap < 2; ++stap) {
            try {
                if (stap == 0)
                    HerstelAdviesRapportT::SaveGraphPicture(grafiek->Grafiek(), kGrafiekReeel, QString::fromLatin1(id), d);
                else
                    maak(QString::fromLatin1(id));
                ADD_FAILURE() << id;
            } catch (const ETarvoError &e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Kan de directory "))) << e.message().toStdString();
                EXPECT_TRUE(e.message().endsWith(QStringLiteral(" niet aanmaken"))) << e.message().toStdString();
            }
        }
    }
    EXPECT_EQ(QDir(fMap.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}
