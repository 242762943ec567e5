// The own-home reserve of a home sold, on the road a new adviser takes: the
// household is made in the create-dossier wizard from the dossier manager,
// not on the calculation's tabs. That wizard asks the current home and its
// mortgage (o.2), then the mortgage history (o.6), which an owner with a
// box-1 mortgage answers "Ja" with the current part as its row, then the
// reserve left from an earlier home beside the sale balance (o.7).
// E. Bakker (36, € 4.200 a month) owns Lange Nieuwstraat 14 in Utrecht
// (market value € 405.000, € 6.500 of selling costs, one annuity part of
// € 212.400 at Oranjebank) and buys Maliestraat 22 in Utrecht for
// € 560.000, porting the part.
//
// By hand: the sale leaves 405.000 - 6.500 - 212.400 = € 186.100 of
// reserve. H.2 brings it in as own means (its hint says the same figure),
// and "Volgende" goes on without the refusal that the reserve is larger
// than the € 0 the client would have. An older reserve of € 20.000 typed
// on o.7 (a home sold two years ago) adds to it: € 206.100.

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "model/FinancieringsOverzicht.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/housing/EWRPage.h"
#include "pages/housing/HSKoopPage.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/inventory/KeuzeKnoppen.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/porting/HypotheekMeeverhuizenPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/persons/PersoonAdapters.h"
#include "reports/generator/advice/BrutoMaandlast.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/DossierAanmakenWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/SpaargeldInvoer.h"
#include "tests/shell/startup/VerhogingWalk.h"
#include "tests/shell/startup/WoningInvoer.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace meeverhuizen_reserve_wizard {

namespace aanmaken = dossier_aanmaken_walk;

constexpr double kMarktwaarde = 405000;
constexpr double kVerkoopkosten = 6500;
constexpr double kSchuld = 212400;
constexpr double kReserve = kMarktwaarde - kVerkoopkosten - kSchuld;

class ProgramMeeverhuizenReserveWizard : public ProgramVerscheeptTest
{
protected:
    ProgramMeeverhuizenReserveWizard() : ProgramVerscheeptTest(MakeDate(15, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        bouwProducten();
        aanmaken::startOpDossiers(*this);
    }

    QString waarTekst() const { return aanmaken::meldingen(*this); }

    static woning_invoer::KoopwoningT langeNieuwstraat()
    {
        woning_invoer::KoopwoningT k =
            *verhoging_walk::koopwoningBijOranjebank({.marktwaarde = kMarktwaarde,
                                                      .executiewaarde = 364500,
                                                      .hypothecaireInschrijving = 25000,
                                                      .oorspronkelijk = 260000,
                                                      .schuld = kSchuld})
                 .koop;
        k.verkoopkosten = kVerkoopkosten;
        woning_invoer::LeningdeelInvoerT &deel = k.delen.front();
        deel.rente = 3.10;
        deel.ingangsdatum = MakeDate(1, 6, 2016);
        deel.looptijdMaanden = 360;
        deel.rvpOorspronkelijk = 240;
        deel.rvpResterend = 113;
        return k;
    }

    // No client profile, the client's finances and the current situation:
    // the client who owns her home, her salary, o.2 with the home and its
    // mortgage, the history as o.6 proposes it, the older reserve on o.7.
    void maakDossierMetKoopwoning()
    {
        aanmaken::HuishoudenT h;
        h.vinkjes = {"chkbxClientFinancien", "chkbxHuidigeSituatie"};
        h.client = aanmaken::bakker(Woonsituatie::kKoopwoning);
        h.baan = inkomen_invoer::eva();
        h.anderePagina = [this](WizardPageControllerT &aPagina) {
            if (auto *koop = dynamic_cast<HSKoopGegevensPageControllerT *>(&aPagina)) {
                ASSERT_NO_FATAL_FAILURE(woning_invoer::typKoop(*koop, langeNieuwstraat()));
            } else if (auto *verleden = dynamic_cast<HypotheekAftrekVerledenPageControllerT *>(&aPagina)) {
                vraagVerleden = verleden->Plane().HeeftAftrek->GetValue();
            } else if (auto *ewr = dynamic_cast<EWRPageControllerT *>(&aPagina)) {
                EWRViewPlaneT &p = ewr->Plane();
                saldoOpEwr = p.Persoon(0).saldo->GetCaption();
                spaargeld_invoer::typBedrag(*p.Persoon(0).reserve, fOudeReserve);
                bijAankoopOpEwr = p.Persoon(0).bijAankoop->GetCaption();
            }
        };
        aanmaken::AanmakenT gedaan;
        ASSERT_NO_FATAL_FAILURE(aanmaken::maakDossier(*this, h, gedaan));
        ASSERT_TRUE(gedaan.keuzes.clientFinancien);
        ASSERT_TRUE(gedaan.keuzes.huidigeSituatie);
        bezocht = gedaan.bezocht;
    }

    // The first calculation from the dossier window: the purchase of an
    // existing home, o.4, the collateral choice, H.1 with "Meeverhuizen",
    // H.8 with the part ported, the fee; the walk then stands on H.2.
    void naarH2()
    {
        ASSERT_NO_FATAL_FAILURE(aanmaken::nieuweBerekening(*this));
        wizard->View()->resize(1366, 768);
        const QString omschrijving = QStringLiteral("Aankoop Maliestraat");
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, omschrijving));
        auto *dashboard = page<InventarisatiePageControllerT>();
        ASSERT_NE(dashboard, nullptr);
        dashboard->KiesAdvies(QStringLiteral("btnBestaandeBouw"));
        forward();
        woning_invoer::GekochteWoningT gekocht;
        gekocht.straat = QStringLiteral("Maliestraat");
        gekocht.huisnummer = QStringLiteral("22");
        gekocht.plaats = QStringLiteral("Utrecht");
        gekocht.marktwaarde = 560000;
        ASSERT_NO_FATAL_FAILURE(woning_invoer::typGekochteWoning(*this, gekocht));
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << waarTekst().toStdString();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Maliestraat")))
                keuze->KiesOnderpand(i);
        forward();
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, omschrijving, MakeDate(1, 4, 2027)));
        auto *h1 = page<ScenarioSelectiePageControllerT>();
        ASSERT_NE(h1, nullptr) << waarTekst().toStdString();
        ASSERT_TRUE(h1->Plane().chkbxMeeverhuizen->GetVisible());
        veld_invoer::vink(*h1->Plane().chkbxMeeverhuizen, true);
        forward();
        auto *h8 = page<HypotheekMeeverhuizenPageControllerT>();
        ASSERT_NE(h8, nullptr) << waarTekst().toStdString();
        veld_invoer::vink(*h8->Plane().Deel(1).Vinkje, true);
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << waarTekst().toStdString();
        fee->Plane().VastBedrag1->SetValue(1500);
        forward();
        ASSERT_NE(page<AankoopBestaandeBouwGegevensPageControllerT>(), nullptr) << waarTekst().toStdString();
    }

    // From H.2 past M.1 (its lender chosen), C.1 with the lender's annuity
    // for the new part, the parts' pages and the checks, to the results.
    void vanH2NaarResultaten()
    {
        ASSERT_NO_FATAL_FAILURE(constructie_walk::naarMaximaal(*this));
        ASSERT_NO_FATAL_FAILURE(constructie_walk::vanMaximaalNaarResultaten(*this));
    }

    QStringList bezocht;
    // The reserve left from an earlier home, typed on o.7.
    double fOudeReserve = 0;
    int vraagVerleden = -1;
    QString saldoOpEwr;
    QString bijAankoopOpEwr;
};

TEST_F(ProgramMeeverhuizenReserveWizard, TheReserveOfTheHomeSoldIsBroughtInOnceTheWizardAskedTheHistoryAndH2GoesOn)
{
    ASSERT_NO_FATAL_FAILURE(maakDossierMetKoopwoning());
    // The wizard asked the home and its mortgage, then the history and the
    // reserve, in that order.
    const qsizetype o2 = bezocht.indexOf(QStringLiteral("o.2"));
    ASSERT_GE(o2, 0) << bezocht.join('|').toStdString();
    EXPECT_EQ(bezocht.indexOf(QStringLiteral("o.6")), o2 + 1) << bezocht.join('|').toStdString();
    EXPECT_EQ(bezocht.indexOf(QStringLiteral("o.7")), o2 + 2) << bezocht.join('|').toStdString();
    EXPECT_EQ(vraagVerleden, 1) << "an owner with a box-1 mortgage had deduction";
    EXPECT_EQ(saldoOpEwr, QStringLiteral("€ 186.100")) << "o.7 shows the sale balance of the dossier's home";
    ASSERT_NO_FATAL_FAILURE(naarH2());

    const HuidigeSituatieDataT &hs = wizard->GetDossierData()->HuidigeSituatie.getHuidigeSituatie();
    const AnalyseHypotheekverledenDataT &verleden = hs.HypVerledenClient.getAnalyseHypotheekverleden();
    EXPECT_EQ(verleden.HeeftHypotheekverleden.getValue(), 1) << "the history answered in the wizard";
    ASSERT_EQ(verleden.HypotheekAftrekArray.getCount(), 1);
    EXPECT_EQ(verleden.HypotheekAftrekArray.getObjects(0).EigenwoningSchuld.getValue(), kSchuld);
    EXPECT_EQ(verleden.Eigenwoningreserve.getValue(), 0);

    AankoopBestaandeBouwViewPlaneT &h2 = page<AankoopBestaandeBouwGegevensPageControllerT>()->Plane();
    // The reserve the hint explains is the reserve brought in.
    const QString hint = h2.edtWoningReserve->GetControl()->toolTip();
    EXPECT_TRUE(hint.contains(QStringLiteral("Eigenwoningreserve € 186.100"))) << hint.toStdString();
    EXPECT_EQ(h2.edtWoningReserve->GetValue(), kReserve);

    dialogs.clear();
    const WizardPageControllerT *voor = wizard->CurrentPage();
    forward();
    EXPECT_FALSE(waarTekst().contains(QStringLiteral("eigenwoningreserve die de cliënt heeft"))) << waarTekst().toStdString();
    EXPECT_NE(wizard->CurrentPage(), voor) << waarTekst().toStdString();

    // The purchase as stored: the reserve brought in and the box rule's.
    HypotheekBerekeningItemDataT &item = *wizard->GetBerekeningItem();
    const BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
    EXPECT_EQ(aankoop.EigenWoningReserve.getValue(), kReserve);
    EXPECT_EQ(aankoop.berekenBoxverdeling(wizard->GetDossierData()->HuidigeSituatie).EWRGebruiktClient, kReserve);

    // M.1 names the boxes of the whole loan after the advice: the ported
    // 212.400 is box 1 as much as the new part's box-1 share.
    for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i) {
        const WizardPageControllerT *eerder = wizard->CurrentPage();
        forward();
        ASSERT_NE(wizard->CurrentPage(), eerder) << waarTekst().toStdString();
    }
    auto *m1 = page<MaximaalPageControllerT>();
    ASSERT_NE(m1, nullptr) << waarTekst().toStdString();
    const FinancieringsOverzichtT o = item.getFinancieringsOverzicht();
    const double box3 = item.getBedragBox3(wizard->GetDossierData()->HuidigeSituatie, false);
    ASSERT_GT(o.hypotheek, 0);
    EXPECT_EQ(o.meeverhuisd, kSchuld);
    EXPECT_EQ(m1->Plane().Form().lblBox1->text().toStdString(),
              (QStringLiteral("Box1 = ") + FormatBedragKaal(o.hypotheek - box3 + kSchuld, true)).toStdString());
    EXPECT_EQ(m1->Plane().Form().lblbox3->text().toStdString(),
              (QStringLiteral("Box3 = ") + FormatBedragKaal(box3, true)).toStdString());
    // Nothing in box 3: no "Box3 = € 0" to read.
    QWidget *venster = m1->Plane().Form().lblbox3->window();
    EXPECT_EQ(m1->Plane().Form().lblbox3->isVisibleTo(venster), box3 > 0) << box3;
    EXPECT_TRUE(m1->Plane().Form().lblBox1->isVisibleTo(venster));
}

// An older reserve, from a home sold two years ago, is typed on o.7 of the
// create wizard: the dossier keeps it with the history, the first
// calculation takes it, and H.2 proposes it with the sale balance.
TEST_F(ProgramMeeverhuizenReserveWizard, AnOlderReserveTypedInTheCreateWizardIsInH2sProposal)
{
    constexpr double kOud = 20000;
    fOudeReserve = kOud;
    ASSERT_NO_FATAL_FAILURE(maakDossierMetKoopwoning());
    ASSERT_TRUE(bezocht.contains(QStringLiteral("o.7"))) << bezocht.join('|').toStdString();
    EXPECT_EQ(bijAankoopOpEwr, QStringLiteral("€ 206.100")) << "o.7 adds the older reserve to the sale balance";
    ASSERT_NO_FATAL_FAILURE(naarH2());

    const HuidigeSituatieDataT &hs = wizard->GetDossierData()->HuidigeSituatie.getHuidigeSituatie();
    EXPECT_EQ(hs.HypVerledenClient.getAnalyseHypotheekverleden().Eigenwoningreserve.getValue(), kOud)
        << "the calculation took the reserve typed in the wizard";
    AankoopBestaandeBouwViewPlaneT &h2 = page<AankoopBestaandeBouwGegevensPageControllerT>()->Plane();
    const QString hint = h2.edtWoningReserve->GetControl()->toolTip();
    EXPECT_TRUE(hint.contains(QStringLiteral("Eigenwoningreserve € 206.100"))) << hint.toStdString();
    EXPECT_EQ(h2.edtWoningReserve->GetValue(), kReserve + kOud);

    dialogs.clear();
    const WizardPageControllerT *voor = wizard->CurrentPage();
    forward();
    EXPECT_NE(wizard->CurrentPage(), voor) << waarTekst().toStdString();
    const BestaandeBouwDataT &aankoop = wizard->GetBerekeningItem()->AankoopBestaandeBouw.getBestaandeBouw();
    EXPECT_EQ(aankoop.EigenWoningReserve.getValue(), kReserve + kOud);
}

// The documents' construction lists the ported part beside the new one,
// with its lender and the term and fixed period it has left when the advice
// starts: 1 June 2016 plus 360 months ends 1 June 2046, 230 months after 1
// April 2027; its rate fixed for 240 months ends 1 June 2036, 110 months on.
TEST_F(ProgramMeeverhuizenReserveWizard, TheAdviceReportsConstructionGivesThePortedPartItsLenderAndTermLeft)
{
    ASSERT_NO_FATAL_FAILURE(maakDossierMetKoopwoning());
    ASSERT_NO_FATAL_FAILURE(naarH2());
    ASSERT_NO_FATAL_FAILURE(vanH2NaarResultaten());
    const QString pfa = pfa_document::maakPFA(*this);
    ASSERT_FALSE(pfa.isEmpty()) << waar();
    const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
    ASSERT_FALSE(advies.isEmpty()) << waar();
    const QStringList tekst = pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));
    const qsizetype kop = tekst.indexOf(QRegularExpression(QStringLiteral("leningdeel - € 212\\.400, .*")));
    ASSERT_GE(kop, 0) << tekst.join('\n').toStdString();
    const QString blok = tekst.mid(kop, 16).join('\n');
    for (const char *regel : {"Leningdeel 2", "Geldverstrekker:Oranjebank", "Meeverhuisd:ja",
                              "Restant looptijd (maanden):230", "Rentevastperiode:110 maanden resterend"})
        EXPECT_TRUE(blok.contains(QString::fromUtf8(regel))) << regel << " in\n" << blok.toStdString();
    // The road never asks the rate after the move: the part keeps its own
    // 3,10 %, in the heading and in its rate line, not 0 %.
    EXPECT_TRUE(tekst.at(kop).contains(QRegularExpression(QStringLiteral("^leningdeel - € 212\\.400, 3,10%"))))
        << tekst.at(kop).toStdString();
    EXPECT_TRUE(blok.contains(QRegularExpression(QStringLiteral("Rente \\(%\\):3,10\\b")))) << blok.toStdString();
    // The new mortgage's summary names the lender the ported part stays
    // with, before its form, as the new part's product name has its lender.
    const qsizetype meeverhuisd = tekst.lastIndexOf(QStringLiteral("Meeverhuisd"));
    ASSERT_GE(meeverhuisd, 3) << tekst.join('\n').toStdString();
    EXPECT_EQ(tekst.value(meeverhuisd - 2).toStdString(), "Oranjebank Annuïteitenhypotheek")
        << tekst.mid(meeverhuisd - 4, 6).join('\n').toStdString();
}

// The personal advice states the mortgage after the advice as one figure,
// the one its code-of-conduct chapter sets beside the maximum: the summary,
// the motivation and the declaration give that total with the ported
// € 212.400 and the new money in it, not the new money as if it were the
// whole loan; the first month's interest counts the ported part at its
// 3,10 % beside the new parts.
TEST_F(ProgramMeeverhuizenReserveWizard, ThePersonalAdviceStatesTheWholeLoanWithThePortedPartInIt)
{
    ASSERT_NO_FATAL_FAILURE(maakDossierMetKoopwoning());
    ASSERT_NO_FATAL_FAILURE(naarH2());
    ASSERT_NO_FATAL_FAILURE(vanH2NaarResultaten());
    const HypotheekBerekeningItemDataT &item = *wizard->GetBerekeningItem();
    const double nieuw = item.getFinancieringsOverzicht().hypotheek;
    ASSERT_GT(nieuw, 0.0);
    const double renteNieuw = GetNieuweBrutoMaandlast(item, nullptr);
    ASSERT_GT(renteNieuw, 0.0);
    const double renteEersteMaand = renteNieuw + kSchuld * 3.10 / 100.0 / 12.0;
    const QString pfa = pfa_document::maakPFA(*this);
    ASSERT_FALSE(pfa.isEmpty()) << waar();
    const QByteArray xml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
    const QStringList tekst = pfa_document::alineas(xml);
    const QStringList grenzen = pfa_document::grenzenVan(xml);

    const QString totaal = FormatBedragKaal(nieuw + kSchuld, true);
    const QString nieuwBedrag = FormatBedragKaal(nieuw, true);
    const QString waarvan = QStringLiteral(", waarvan %1 van uw huidige hypotheek die meeverhuist en %2 nieuw geleend")
                                .arg(FormatBedragKaal(kSchuld, true), nieuwBedrag);
    const struct
    {
        const char *kop;
        QString zin;
        QString alsOfHetAllesIs;
    } gevallen[] = {
        {"Samenvatting van de nieuwe hypotheek", QStringLiteral("Met dit advies is uw hypotheek in totaal ") + totaal + waarvan + '.',
         QStringLiteral("Met dit advies leent u ") + nieuwBedrag + '.'},
        {"Motivatie van het hypotheekadvies",
         QStringLiteral("Wij adviseren u een hypotheek van in totaal ") + totaal + waarvan + ';',
         QStringLiteral("Wij adviseren u een hypotheek van ") + nieuwBedrag + ';'},
        {"Acceptatieverklaring", QStringLiteral("Het advies gaat over een hypotheek van in totaal ") + totaal + waarvan + '.',
         QStringLiteral("Het advies gaat over een hypotheek waarmee u ") + nieuwBedrag + QStringLiteral(" leent.")},
    };
    for (const auto &g : gevallen) {
        const QString hoofdstuk = pfa_document::hoofdstuk(tekst, QString::fromUtf8(g.kop), grenzen).join('\n');
        ASSERT_FALSE(hoofdstuk.isEmpty()) << g.kop;
        EXPECT_TRUE(hoofdstuk.contains(g.zin)) << g.kop << " wants " << g.zin.toStdString() << "\n" << hoofdstuk.toStdString();
        EXPECT_FALSE(hoofdstuk.contains(g.alsOfHetAllesIs)) << g.kop << "\n" << hoofdstuk.toStdString();
    }
    // The code of conduct's chapter names the same total.
    const QStringList gedragscode = tekst.filter(QStringLiteral("Uw hypotheek na dit advies is in totaal "));
    ASSERT_FALSE(gedragscode.isEmpty()) << tekst.join('\n').toStdString();
    for (const QString &a : gedragscode)
        EXPECT_TRUE(a.contains(totaal)) << a.toStdString();

    static const QRegularExpression rente(
        QStringLiteral("^De rente van de nieuwe hypotheek is in de eerste maand bruto € ([0-9.]+),-"));
    QStringList renteZinnen;
    for (const QString &a : tekst)
        if (const QRegularExpressionMatch m = rente.match(a); m.hasMatch())
            renteZinnen << m.captured(1).remove(QLatin1Char('.'));
    ASSERT_EQ(renteZinnen.size(), 1) << tekst.join('\n').toStdString();
    EXPECT_NEAR(renteZinnen.first().toDouble(), renteEersteMaand, 1.0)
        << "the new parts' " << renteNieuw << " and the ported part's " << kSchuld * 3.10 / 1200.0;
}

// M.1 tests the ported part at its own 3,10 % (its fixed period ends
// within ten years, so at least at the 5 % test rate), not as a part
// without a known rate: the rate after the move was never asked on this
// road. Seen again once the construction is made, when the test takes the
// ported part's rate after the move rather than its rate now.
TEST_F(ProgramMeeverhuizenReserveWizard, TheMaximumTestsThePortedPartAtItsOwnRate)
{
    ASSERT_NO_FATAL_FAILURE(maakDossierMetKoopwoning());
    ASSERT_NO_FATAL_FAILURE(naarH2());
    ASSERT_NO_FATAL_FAILURE(vanH2NaarResultaten());
    for (int i = 0; i < 25 && !page<MaximaalPageControllerT>(); ++i) {
        const WizardPageControllerT *voor = wizard->CurrentPage();
        dialogs.addAnswer(IDYES);
        wizard->View()->BackButton()->click();
        run();
        ASSERT_NE(wizard->CurrentPage(), voor) << waar();
    }
    verhoging_walk::MaximaalRegelT regel;
    ASSERT_NO_FATAL_FAILURE(verhoging_walk::kiesMaatschappij(*this, verhoging_walk::kOranjebank, &regel));
    ASSERT_NE(regel.resultaat, nullptr);
    const QString uitleg = regel.resultaat->NormRegels().join('\n');
    EXPECT_TRUE(uitleg.contains(QStringLiteral("€ 212.400 tegen 5,00% (rentevaste periode korter dan 10 jaar, "
                                               "getoetst tegen ten minste de toetsrente van 5,00% in plaats van "
                                               "de eigen rente 3,10%)")))
        << uitleg.toStdString();
    EXPECT_FALSE(uitleg.contains(QStringLiteral("geen rente van de geldverstrekker bekend"))) << uitleg.toStdString();
}

} // namespace meeverhuizen_reserve_wizard
