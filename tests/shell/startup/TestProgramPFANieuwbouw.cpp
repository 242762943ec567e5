// The personal financial advice of a couple buying a new build, walked as a
// new adviser does on the shipped data in a fresh home: Jeroen (€ 46.000 a
// year) and Lotte (€ 31.000), renting, buy a new build in Almere of
// € 425.000 with NHG and € 20.000 of their own money; H.3, M.1 (Oranjebank),
// one annuity part on C.1, the quality-mark motivation typed on Km.1 and
// Km.3, then the tab "Rapportage" with every chapter. The document is read
// from the .docx itself: the typed texts stand in it, every rate printed is
// C.1's, the chapters of the calculation carry the household's tables and
// figures, and the own money is printed once, as the situation page has it.
//
// With TARVO_PDF_BEWAREN set to a folder, the document and its text are kept
// there.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "model/ModelInkomen.h"
#include "model/ModelKlantProfiel.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/justification/RapportageAdviesPage.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/persons/PersoonAdapters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <iterator>
#include <tuple>
#include <vector>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/NieuwbouwWalk.h"
#include "tests/shell/startup/PFADocumentWalk.h"

#include <gtest/gtest.h>

namespace {

// What the adviser types on Km.1 and Km.3, one text per memo in the pages'
// order.
const char *const kNieuwbouwKm1[] = {
    "Met twee vaste inkomens past de maandlast ook als één van ons minder gaat werken.",
    "De annuïteit lost de nieuwbouwwoning in dertig jaar geheel af.",
    "Eén annuïtair leningdeel met NHG houdt de lasten voorspelbaar.",
};
const char *const kNieuwbouwKm3[] = {
    "Oranjebank bood met NHG de laagste rente voor tien jaar vast.",
    "Tien jaar rentevast dekt de eerste jaren in de nieuwe woning.",
};

class ProgramPFANieuwbouw : public ProgramNieuwbouwTest
{
protected:
    ProgramPFANieuwbouw() : ProgramNieuwbouwTest(MakeDate(15, 12, 2026) + 0.4, MakeDate(1, 3, 2027)) {}

    void SetUp() override
    {
        services.startProductBuild();
        services.waitForProductBuild();
        ProgramNieuwbouwTest::SetUp();
    }

    // The household: the couple, or Jeroen alone.
    virtual bool metPartner() const { return true; }

    // The couple as the inventory records it: two salaried incomes, a rented
    // home, the new build of € 425.000; the calculation with Oranjebank; the
    // client profile asks the quality-mark motivation.
    void vulVerder(NewDossierDataT &d) override
    {
        HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Voornaam.setValue(QStringLiteral("Jeroen"));
        h.ClientGegevens.Geslacht.setValue(0);
        if (metPartner()) {
            h.BurgerlijkeStaat.setValue(0);
            h.PartnerAanwezig.setValue(true);
            h.PartnerGegevens.Voornaam.setValue(QStringLiteral("Lotte"));
            h.PartnerGegevens.Achternaam.setValue(QStringLiteral("De Vries"));
            h.PartnerGegevens.GeboorteDatum.setValue(MakeDate(12, 9, 1992));
            h.PartnerGegevens.Geslacht.setValue(1);
        }
        h.KlantProfielNew.getKlantProfielNew().KFDMotivatie.setValue(true);
        hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.setValue(1150.0);
        OnderpandItemDataT &bouw = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        bouw.VVW.setValue(425000);
        bouw.WOZwaarde.setValue(425000);
        bouw.Eigendomspercentage.setValue(100);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        for (auto [spec, jaar, verleden] : {std::tuple{&ink.SpecInkomenClient, metPartner() ? 46000.0 : 62856.0, 12},
                                            std::tuple{&ink.SpecInkomenPartner, metPartner() ? 31000.0 : 0.0, 8}}) {
            spec->InkomenLoon.setValue(false);
            spec->Inkomen.setValue(jaar);
            spec->Arbeidsverleden.setValue(verleden);
        }
        auto &item = d.Scenarios.getHypotheekBerekening(0);
        item.ArrangementId.setValue(QStringLiteral("OB"));
        item.MaximaalhypLooptijd.setValue(30);
    }

    // H.3: the contract price, NHG and the own money the couple brings in.
    void vulNieuwbouwIn()
    {
        auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
        ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
        AankoopNieuwbouwViewPlaneT &p = h3->Plane();
        typH3(p, 425000, true, 20000);
        // The cents of the need that the mortgage amount drops.
        fAfronding = QLocale(QLocale::Dutch).toDouble(p.lblInbrengivmAfronding->GetCaption().remove(QStringLiteral("€ ")));
        forward();
        ASSERT_EQ(page<AankoopNieuwbouwGegevensPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    }

    // M.1 with Oranjebank, C.1 with its annuity part, C.2 as proposed; past
    // the checks to the quality-mark motivation, where the texts are typed.
    void construeer()
    {
        const auto meldingen = [this] { return dialogs.texts().join('|').toStdString(); };
        for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i) {
            const WizardPageControllerT *voor = wizard->CurrentPage();
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor) << meldingen();
        }
        auto *maximaal = page<MaximaalPageControllerT>();
        ASSERT_NE(maximaal, nullptr) << meldingen();
        dashboard_walk::kiesArrangement(*this);
        ASSERT_EQ(maximaal->GekozenId(), QStringLiteral("OB"));
        const MaximaalCalculationResultT *res = maximaal->Resultaat(QStringLiteral("OB"));
        ASSERT_NE(res, nullptr);
        fMaximumInkomen = res->MaxLeningInkomen();
        fProduct = res->ProductNaam();
        forward();
        auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
        ASSERT_NE(overzicht, nullptr) << meldingen();
        ASSERT_FALSE(constructie_walk::kiesAnnuiteit(*overzicht).isEmpty());
        forward();
        for (int i = 0; i < 6 && page<LeningdeelPageControllerT>(); ++i) {
            // Ten years fixed, as the couple asked.
            LeningdeelViewPlaneT &c2 = page<LeningdeelPageControllerT>()->Plane();
            ASSERT_TRUE(constructie_walk::kiesRentevastperiode(c2, QStringLiteral("10 jaar vast")))
                << c2.cmbxRentevastperiode->GetItems().join('|').toStdString();
            fRente = c2.edtRente->GetValue();
            forward();
        }
        constructie_walk::voorbijNormtoets(*this);
        // The loan asked is above the lender's maximum by the income: the
        // adviser goes on as a discussion case.
        if (auto *validatie = page<ConstructieValidatiePageControllerT>()) {
            fValidatie = validatie->LijstTeksten();
            validatie->Plane().chkNegeerValidatie->SetValue(true);
            validatie->Plane().chkNegeerValidatie->DoChange();
            dialogs.clear();
            forward();
        }
        constructie_walk::voorbijNatHypBond(*this);
        for (const auto &teksten : {std::vector<const char *>(std::begin(kNieuwbouwKm1), std::end(kNieuwbouwKm1)),
                                    std::vector<const char *>(std::begin(kNieuwbouwKm3), std::end(kNieuwbouwKm3))}) {
            auto *km = page<KeurmerkPageControllerT>();
            ASSERT_NE(km, nullptr) << meldingen() << ' ' << code().toStdString() << ' '
                                   << fValidatie.join('|').toStdString();
            ASSERT_EQ(km->Plane().memos.size(), teksten.size());
            for (size_t i = 0; i < teksten.size(); ++i) {
                km->Plane().memos[i]->SetText(QString::fromUtf8(teksten[i]));
                km->Plane().memos[i]->DoChange();
            }
            forward();
        }
        constructie_walk::voorbijRapportage(*this);
    }

    QString code() const
    {
        WizardPageControllerT *p = wizard ? wizard->CurrentPage() : nullptr;
        return p ? p->GetView().Plane().getPageCode() : QString();
    }

    double fMaximumInkomen = 0;
    double fRente = 0;
    double fAfronding = -1;
    QString fProduct;
    QStringList fValidatie;
    QStringList fC1Renten;
};

TEST_F(ProgramPFANieuwbouw, TheAdviceOfTheNewBuildTellsTheCouplesOwnFigures)
{
    naarSituatiepagina();
    ASSERT_NO_FATAL_FAILURE(vulNieuwbouwIn());
    ASSERT_NO_FATAL_FAILURE(construeer());
    ASSERT_GT(fRente, 0);
    ASSERT_NE(wizard->GetBerekeningItem(), nullptr);
    fC1Renten = pfa_document::c1Renten(*wizard->GetBerekeningItem());
    ASSERT_EQ(fC1Renten, QStringList{QLocale(QLocale::Dutch).toString(fRente, 'f', 2)}) << "one part, C.2's rate";
    dialogs.clear();
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << code().toStdString() << ' ' << dialogs.texts().join('|').toStdString();
    // Every chapter routine filled its chapter.
    EXPECT_FALSE(pfa_document::meldtOnvolledig(dialogs.texts())) << dialogs.texts().join('|').toStdString();
    closeAnalysis();

    const QByteArray xml = docx_test::deel(docx, QStringLiteral("word/document.xml"));
    ASSERT_TRUE(docx_test::xmlFout(xml).isEmpty()) << docx_test::xmlFout(xml).toStdString();
    const QStringList tekst = pfa_document::alineas(xml);
    const QStringList koppen = pfa_document::koppenVan(xml);
    const QStringList grenzen = pfa_document::grenzenVan(xml);
    if (const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN"); !bewaren.isEmpty()) {
        QFile::copy(docx, QDir(bewaren).filePath(QStringLiteral("nieuwbouw-") + QFileInfo(docx).fileName()));
        QFile uit(QDir(bewaren).filePath(QStringLiteral("pfa-nieuwbouw-tekst.txt")));
        if (uit.open(QIODevice::WriteOnly))
            uit.write(tekst.join(QLatin1Char('\n')).toUtf8());
    }

    // The advice names both partners it is written for, the salutation
    // written as within a sentence.
    EXPECT_TRUE(tekst.contains(QStringLiteral("Dit advies is opgesteld voor de heer Jeroen De Vries en mevrouw Lotte De Vries.")))
        << pfa_document::hoofdstuk(tekst, QStringLiteral("Inleiding"), grenzen).join('|').toStdString();

    // The typed texts stand in the motivation chapters, each once.
    const QStringList motivatie =
        pfa_document::hoofdstuk(tekst, QStringLiteral("Motivatie van het hypotheekadvies"), grenzen)
        + pfa_document::hoofdstuk(tekst, QStringLiteral("Onderbouwing van de hypotheek"), grenzen);
    for (const auto &teksten : {std::vector<const char *>(std::begin(kNieuwbouwKm1), std::end(kNieuwbouwKm1)),
                                std::vector<const char *>(std::begin(kNieuwbouwKm3), std::end(kNieuwbouwKm3))})
        for (const char *getypt : teksten)
            EXPECT_EQ(motivatie.count(QString::fromUtf8(getypt)), 1) << getypt;

    // Every rate printed for the loan part is C.1's (a surcharge in it is
    // printed as a surcharge, not as another rate).
    const QStringList renten = pfa_document::gedrukteRenten(tekst);
    EXPECT_GE(renten.size(), 2) << "the construction's line and the part's rate";
    for (const QString &gedrukt : renten)
        EXPECT_EQ(gedrukt, fC1Renten.value(0)) << fC1Renten.join('|').toStdString();

    // The maximum table's row of Oranjebank: the maximum by income as M.1
    // gave it. The loan asked is above it: the document's own test, run on
    // the construction, does not accept it, so the row says "Nee" for the
    // code of conduct.
    const QStringList maximaal = pfa_document::hoofdstuk(tekst, QStringLiteral("Maximaal leenbedrag"), grenzen);
    const qsizetype rij = maximaal.indexOf(fProduct);
    ASSERT_GE(rij, 0) << fProduct.toStdString() << '\n' << maximaal.join('|').toStdString();
    ASSERT_GT(fMaximumInkomen, 0);
    EXPECT_EQ(maximaal.value(rij + 4), pfa_document::alsBedrag(fMaximumInkomen)) << maximaal.join('|').toStdString();
    EXPECT_EQ(maximaal.value(rij + 6), QStringLiteral("Nee")) << maximaal.join('|').toStdString();
    // The maximum is tested on the loan part's own fixed period, named as
    // C.2 names it.
    EXPECT_TRUE(maximaal.contains(QStringLiteral("Rentevastperiode:10 jaar vast"))) << maximaal.join('|').toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Rentevastperiode:10 jaar vast")));

    // The financing table adds up as printed: the need less what is brought
    // in (the situation page's own money as typed and, on its own row, its
    // "Extra inbreng vanwege afronding") is the mortgage amount, each
    // rounded once.
    const QStringList opzet = pfa_document::hoofdstuk(tekst, QStringLiteral("De financieringsopzet"), grenzen);
    const auto bedragNa = [&opzet](const QString &aLabel) {
        const qsizetype i = opzet.indexOf(aLabel);
        QString b = opzet.value(i + 1);
        b.remove(QStringLiteral("€ ")).remove(QStringLiteral(",-")).remove(QLatin1Char('.'));
        return i < 0 ? -1.0 : b.toDouble();
    };
    ASSERT_GE(fAfronding, 0.0) << "cents the mortgage amount drops";
    ASSERT_LT(fAfronding, 1.0);
    const double ingebracht = std::round(20000 + fAfronding);
    EXPECT_EQ(bedragNa(QStringLiteral("Verlaging door eigen vermogen")), 20000) << opzet.join('|').toStdString();
    EXPECT_EQ(bedragNa(QStringLiteral("Totaal ingebracht vermogen")), ingebracht) << opzet.join('|').toStdString();
    EXPECT_EQ(bedragNa(QStringLiteral("Financieringsbehoefte")) - bedragNa(QStringLiteral("Totaal ingebracht vermogen")),
              bedragNa(QStringLiteral("Gewenst hypotheekbedrag")))
        << opzet.join('|').toStdString();

    // The chapters of the calculation show the household's figures.
    const QMap<QString, int> figuren = pfa_document::figurenPerHoofdstuk(xml);
    for (const char *kop : {"Lastenoverzicht", "Toetsinkomen", "Belangrijke gebeurtenissen met de nieuwe hypotheek",
                            "Maximaal leenbedrag", "De nieuwe hypotheek", "Eigen vermogen na het advies"}) {
        ASSERT_TRUE(figuren.contains(QString::fromUtf8(kop))) << kop;
        EXPECT_GT(figuren.value(QString::fromUtf8(kop)), 0) << kop;
    }

    // The own capital after the advice is the couple's from the year the
    // loan starts, as the chart beside it: the new build against its loan.
    const QStringList vermogen = pfa_document::hoofdstuk(tekst, QStringLiteral("Eigen vermogen na het advies"), grenzen);
    const qsizetype bezit = vermogen.indexOf(QStringLiteral("Bezit"));
    ASSERT_GE(bezit, 0) << vermogen.join('|').toStdString();
    EXPECT_EQ(vermogen.value(bezit + 1), pfa_document::alsBedrag(425000)) << vermogen.join('|').toStdString();
    EXPECT_NE(vermogen.value(bezit + 3), QStringLiteral("€ 0")) << vermogen.join('|').toStdString();
    EXPECT_NE(vermogen.value(bezit + 5), QStringLiteral("€ 0")) << vermogen.join('|').toStdString();

    // Two employees without solar panels; the couple entered no wish for
    // their income, so no table of a wish: no "Jaar 0", no wish of € 0.
    // No chapter is its heading and introduction alone.
    EXPECT_EQ(pfa_document::hoofdstukkenZonderInhoud(xml).join('|').toStdString(), "");
    pfa_document::verwachtHoofdstukkenVanDitDossier(xml, koppen);
    // The household's wish has one chapter: the couple's of both, or the
    // client's own for a client alone.
    const QString wensBeiden = QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens, van u beiden");
    const QString wensKop = grenzen.contains(wensBeiden)
                                ? wensBeiden
                                : QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens");
    EXPECT_LE(grenzen.count(wensBeiden) + grenzen.count(QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens")), 1)
        << grenzen.join('|').toStdString();
    const QStringList wens = pfa_document::hoofdstuk(tekst, wensKop, grenzen);
    EXPECT_FALSE(wens.contains(QStringLiteral("Jaar 0"))) << wens.join('|').toStdString();
    EXPECT_FALSE(wens.contains(QStringLiteral("€ 0"))) << wens.join('|').toStdString();
}


// Jeroen alone buys the new build, the four risk scenarios switched on at
// the dashboard and the documents made without the scenario tab opened.
class ProgramPFANieuwbouwAlleen : public ProgramPFANieuwbouw
{
protected:
    bool metPartner() const override { return false; }

    void naarSituatieMetScenarios()
    {
        naarSituatiepagina({}, [this] {
            auto *dashboard = page<InventarisatiePageControllerT>();
            ASSERT_NE(dashboard, nullptr) << dialogs.texts().join('|').toStdString();
            for (const char *tegel : {"chkbxWW", "chkbxAO", "chkbxOverlijden", "chkbxLangleven"}) {
                ASSERT_NE(dashboard->Plane().Form().Knop(QString::fromUtf8(tegel)), nullptr) << tegel;
                dashboard->Plane().Form().Knop(QString::fromUtf8(tegel))->click();
                ASSERT_TRUE(dashboard->TegelAan(QString::fromUtf8(tegel))) << tegel;
            }
        });
    }
};

TEST_F(ProgramPFANieuwbouwAlleen, EveryRiskChapterOfTheSingleBuyerIsFilled)
{
    ASSERT_NO_FATAL_FAILURE(naarSituatieMetScenarios());
    ASSERT_NO_FATAL_FAILURE(vulNieuwbouwIn());
    ASSERT_NO_FATAL_FAILURE(construeer());
    dialogs.clear();
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << code().toStdString() << ' ' << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(pfa_document::meldtOnvolledig(dialogs.texts())) << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    const QByteArray xml = docx_test::deel(docx, QStringLiteral("word/document.xml"));
    EXPECT_TRUE(pfa_document::koppenVan(xml).contains(QStringLiteral("Ons advies bij arbeidsongeschiktheid")))
        << pfa_document::koppenVan(xml).join('|').toStdString();
}

// The same buyer with a disability year the run does not reach: the
// disability advice reads six years after it. The adviser is told, on the
// chapter's line, which year is missing and where the year is chosen.
class ProgramPFANieuwbouwAlleenLaatAOJaar : public ProgramPFANieuwbouwAlleen
{
protected:
    static constexpr int kAOJaar = 2090;

    void vulVerder(NewDossierDataT &d) override
    {
        ProgramPFANieuwbouwAlleen::vulVerder(d);
        d.RisicoEnLifeCycleScenario.getObject().InstScenarioArbeidsongeschiktheid.getObject().ScenarioJaar.setValue(
            kAOJaar);
    }
};

TEST_F(ProgramPFANieuwbouwAlleenLaatAOJaar, TheIncompleteDisabilityAdviceSaysWhatIsMissingAndWhere)
{
    ASSERT_NO_FATAL_FAILURE(naarSituatieMetScenarios());
    ASSERT_NO_FATAL_FAILURE(vulNieuwbouwIn());
    ASSERT_NO_FATAL_FAILURE(construeer());
    dialogs.clear();
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << code().toStdString() << ' ' << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    const QStringList melding = dialogs.texts().filter(QStringLiteral("Niet alle hoofdstukken"));
    ASSERT_EQ(melding.size(), 1) << dialogs.texts().join('|').toStdString();
    const QStringList regels = melding.front().split(QLatin1Char('\n'));
    const QStringList ao = regels.filter(QStringLiteral("- Ons advies bij arbeidsongeschiktheid: "));
    ASSERT_EQ(ao.size(), 1) << melding.front().toStdString();
    for (const QString &deel : {QStringLiteral("loopt niet tot %1").arg(kAOJaar + 6),
                                QStringLiteral("scenariojaar %1").arg(kAOJaar),
                                QStringLiteral("tabblad \"Scenario's\", bij Scenario \"Arbeidsongeschiktheid\""),
                                QStringLiteral("het veld \"Jaar\""), QStringLiteral("een eerder jaar")})
        EXPECT_TRUE(ao.front().contains(deel)) << deel.toStdString() << " in " << ao.front().toStdString();
    // Every chapter it names has a reason of its own words.
    for (const QString &regel : regels.mid(1))
        EXPECT_GT(regel.indexOf(QStringLiteral(": ")), 2) << regel.toStdString();
}

} // namespace
