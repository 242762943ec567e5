// A married couple (prenuptial terms) who sell their home and buy another,
// taking their current mortgage along, walked as a new adviser does on the
// shipped data: Maarten Achterberg (41, € 5.200 a month) and Eva van der
// Meulen (39, € 3.600 a month), both with 8 % holiday pay, typed on the
// household's tabs; their home Steenstraat 14 in Arnhem (€ 380.000) with
// one annuity part of € 205.000 at 2,10 % at Oranjebank, started 1 May
// 2016 for 360 months, with € 240.000 of room left on its deed (the
// dossier's "Ruimte hypothecaire inschrijving"). On the
// dashboard's "Bestaande bouw" they buy Apeldoornseweg 30 in Arnhem for
// € 525.000 from 1 March 2027, H.1 with "Meeverhuizen" ticked, H.8 with
// the part ported, the fee and H.2, Oranjebank on M.1 with a new part on
// C.1 beside the ported one, and on tab "HDN" to the application.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "pages/construction/HuidigLeningdeelInConstructie.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/hdn/HDNAanvragerPage.h"
#include "pages/hdn/HDNHeaderPage.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/porting/HypotheekMeeverhuizenPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "shell/advice/NewDossierMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/MeeverhuizenHuishouden.h"
#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/VerhogingWalk.h"
#include "tests/shell/startup/WoningInvoer.h"

#include <gtest/gtest.h>

namespace meeverhuizen_walk {

using meeverhuizen_huishouden::kAdviesStart;
using meeverhuizen_huishouden::kKoopsom;
using meeverhuizen_huishouden::kRente;
using meeverhuizen_huishouden::kSchuld;
// By hand: 1 May 2016 plus 360 months ends 1 May 2046; from the advice's
// start, 1 March 2027, that is 19 years and 2 months.
constexpr int kResterendBijAdvies = 19 * 12 + 2;
// Its rate, fixed for 240 months from 1 May 2016, ends 1 May 2036: from
// 1 March 2027 9 years and 2 months. The 112 months typed as left in
// December 2026 do not settle it; the start date does.
constexpr int kRentevastBijAdvies = 9 * 12 + 2;
const QString kOmschrijving = QStringLiteral("Aankoop Apeldoornseweg");

class ProgramMeeverhuizenWalk : public ProgramVerscheeptTest
{
protected:
    ProgramMeeverhuizenWalk() : ProgramVerscheeptTest(MakeDate(15, 12, 2026) + 0.4)
    {
        gebruiker = QStringLiteral("Admin");
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startNieuweBerekening({1280, 800}));
        fKantoor.emplace();
    }
    void TearDown() override
    {
        fKantoor.reset();
        ProgramVerscheeptTest::TearDown();
    }

    // The household on its tabs, the dashboard's purchase of an existing
    // home, o.4, the collateral choice, H.1 with the passing date and
    // "Meeverhuizen", H.8 with the part ported, the fee: the walk then
    // stands on H.2.
    void naarH2()
    {
        ASSERT_NO_FATAL_FAILURE(meeverhuizen_huishouden::typHuishouden(*this));
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, kOmschrijving));
        page<InventarisatiePageControllerT>()->KiesAdvies(QStringLiteral("btnBestaandeBouw"));
        forward();
        ASSERT_NO_FATAL_FAILURE(woning_invoer::typGekochteWoning(*this, meeverhuizen_huishouden::apeldoornseweg()));
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << waar();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        int gekocht = -1;
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Apeldoornseweg")))
                gekocht = i;
        ASSERT_GE(gekocht, 0) << items.join(QLatin1Char('|')).toStdString();
        keuze->KiesOnderpand(gekocht);
        forward();
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, kOmschrijving, kAdviesStart));
        auto *h1 = page<ScenarioSelectiePageControllerT>();
        ASSERT_NE(h1, nullptr) << waar();
        ASSERT_TRUE(h1->Plane().chkbxMeeverhuizen->GetVisible());
        veld_invoer::vink(*h1->Plane().chkbxMeeverhuizen, true);
        forward();
        auto *h8 = page<HypotheekMeeverhuizenPageControllerT>();
        ASSERT_NE(h8, nullptr) << waar();
        // Every column heading whole: none is cut within a word.
        const auto *koppen = wizard->View()->findChild<QWidget *>(QStringLiteral("pnlKoppen"));
        ASSERT_NE(koppen, nullptr);
        int gezien = 0;
        for (const QLabel *kop : koppen->findChildren<QLabel *>()) {
            for (const QString &woord : kop->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                ++gezien;
                EXPECT_GE(kop->width(), kop->fontMetrics().horizontalAdvance(woord)) << woord.toStdString();
            }
        }
        EXPECT_GT(gezien, 0);
        veld_invoer::vink(*h8->Plane().Deel(1).Vinkje, true);
        EXPECT_EQ(h8->Plane().TotaalBedrag->GetCaption(), QStringLiteral("€ 205.000"));
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << waar();
        fee->Plane().VastBedrag1->SetValue(1500);
        forward();
        ASSERT_NE(page<AankoopBestaandeBouwGegevensPageControllerT>(), nullptr) << waar();
    }

    // From H.2 on to M.1 with Oranjebank's row and C.1 with its annuity
    // part for the new money, to the scenario results.
    void vanH2NaarResultaten()
    {
        for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i) {
            const WizardPageControllerT *voor = wizard->CurrentPage();
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor) << waar();
        }
        verhoging_walk::MaximaalRegelT regel;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::kiesMaatschappij(*this, verhoging_walk::kOranjebank, &regel));
        fToetsrente = regel.resultaat->ToetsRente();
        fAnnuiteitenRente = QLocale(QLocale::Dutch).toDouble(regel.annuiteitenRente);
        QString code;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarConstructie(*this, code));
        dialogs.addAnswer(IDYES);
        forward();
        // HLIC.1, the ported part in the new loan: its rate after the move
        // (the same 2,10 %) and its number at the lender are typed.
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(
            *this,
            [this] {
                return page<HuidigLeningdeelInConstructiePageControllerT>() != nullptr ||
                       page<ResultaatScenarioBasePageControllerT>() != nullptr;
            },
            "HLIC.1"));
        auto *hlic = page<HuidigLeningdeelInConstructiePageControllerT>();
        ASSERT_NE(hlic, nullptr) << waar();
        HuidigLeningdeelInConstructieViewPlaneT &h = hlic->Plane();
        fResterend = h.lblLooptijd->GetCaption();
        fRentevastResterend = h.edtRVP->GetValue();
        veld_invoer::typ(*h.edtToekomstRente, kRente);
        veld_invoer::typ(*h.edtDeelnummer, QStringLiteral("OB-2016-1"));
        dialogs.addAnswer(IDYES);
        forward();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(
            *this, [this] { return page<ResultaatScenarioBasePageControllerT>() != nullptr; }, "RSB.1"));
    }
    // The remaining term and fixed period HLIC.1 showed for the ported part.
    QString fResterend;
    int fRentevastResterend = 0;
    // M.1's test rate and the annuity rate of Oranjebank's row.
    double fToetsrente = 0;
    double fAnnuiteitenRente = 0;

    // Back to the dossier page, the HDN validation switched on in its menu,
    // the advice item opened and tab "HDN" picked.
    void naarTabHDN()
    {
        dialogs.addAnswer(IDYES);
        wizard->View()->HomeButton()->click();
        run();
        ASSERT_NE(page<NewDossierMainPageControllerT>(), nullptr) << waar();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::zetHDNValidatieAan(*this));
        dialogs.clear();
        pickAndGoForward(DossierNode::kAdviesItem);
        selectTab(tabHDN);
    }

    HuidigeSituatieDataT &huidig() const
    {
        return wizard->GetDossierData()->HuidigeSituatie.getHuidigeSituatie();
    }

    std::optional<hdn_aanvraag::BewaardKantoorT> fKantoor;
};

// H.2 of the porting road: the home of € 525.000 costs more than NHG's
// cost limit of 2026 (€ 470.000), so NHG is not proposed ticked, although
// the loan beside the ported part stays under it; ticked by the adviser,
// the page says why it cannot be, with the home's costs and the limit.
TEST_F(ProgramMeeverhuizenWalk, NHGIsNotTickedForAHomeAboveTheCostLimitAndSaysWhyWhenTicked)
{
    ASSERT_NO_FATAL_FAILURE(naarH2());
    auto *h2 = page<AankoopBestaandeBouwGegevensPageControllerT>();
    AankoopBestaandeBouwViewPlaneT &p = h2->Plane();
    EXPECT_EQ(p.edtKoopsom->GetValue(), kKoopsom);
    EXPECT_FALSE(p.chckbxNHG->GetValue()) << "the home is over the cost limit";
    veld_invoer::vink(*p.chckbxNHG, true);
    EXPECT_EQ(p.lblNHGMelding->GetCaption().toStdString(),
              "NHG is niet mogelijk: de woning kost € 525.000 (de koopsom of de lagere marktwaarde, met de "
              "verbouwing), € 55.000 meer dan de kostengrens van NHG (€ 470.000). Zet op deze pagina NHG uit.");
    // Unticked again, nothing is said.
    veld_invoer::vink(*p.chckbxNHG, false);
    EXPECT_TRUE(p.lblNHGMelding->GetCaption().isEmpty()) << p.lblNHGMelding->GetCaption().toStdString();
}

// The rest of the road: M.1's test rate weighs the ported part and the new
// one as NHG's norm does; HLIC.1 shows the ported part's term and fixed
// period left at the advice's start; on tab "HDN" both applicants are jointly liable as a
// couple's mortgage has them and the header line states what is ported; the
// application carries the deed's registration as the dossier holds it and
// the ported part's term and fixed-rate period left at the advice's start.
TEST_F(ProgramMeeverhuizenWalk, TheApplicationCarriesTheDossiersRegistrationAndThePortedPartsTermLeft)
{
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    const QString demonstratie = kantoor->HDNLiteMap.getValue();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);
    const auto contactpersoon = hdn_walk::noemContactpersoon(*kantoor, gebruiker);

    ASSERT_NO_FATAL_FAILURE(naarH2());
    ASSERT_NO_FATAL_FAILURE(vanH2NaarResultaten());
    // The test rate of M.1 by hand, as NHG's norm weighs it (principal x
    // term x rate): the ported part, its fixed period ending within ten
    // years, at the test rate of 5 % over its 230 months left; the new part
    // at Oranjebank's ten-year rate over 360 months. Weighed by the amounts
    // alone it would be higher.
    {
        const LeningdeelDataT &nieuw =
            wizard->GetBerekeningItem()->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
        const double bedrag = nieuw.BedragBox1.getValue() + nieuw.BedragBox3.getValue();
        ASSERT_GT(bedrag, 0);
        ASSERT_GT(fAnnuiteitenRente, 0);
        const double kl = kSchuld * kResterendBijAdvies + bedrag * 360;
        const double gewogen = (kSchuld * kResterendBijAdvies * 5.0 + bedrag * 360 * fAnnuiteitenRente) / kl;
        EXPECT_NEAR(fToetsrente, gewogen, 0.006) << bedrag << " at " << fAnnuiteitenRente;
        const double naarBedrag = (kSchuld * 5.0 + bedrag * fAnnuiteitenRente) / (kSchuld + bedrag);
        EXPECT_GT(naarBedrag - fToetsrente, 0.05) << "weighed by the amounts alone";
    }
    // HLIC.1 shows the part's term left when the advice starts.
    EXPECT_EQ(fResterend.toStdString(), "19 jaar en 2 maand(en)");
    // And its fixed period left then, the figure the application sends.
    EXPECT_EQ(fRentevastResterend, kRentevastBijAdvies) << "not the 112 typed in December";
    ASSERT_NO_FATAL_FAILURE(naarTabHDN());

    // "Volgende" through the HDN pages; the header and the applicants' page
    // are read as the program offers them, before the walk answers them.
    QString regel1;
    bool partnerHoofdelijk = false;
    bool clientHoofdelijk = false;
    bool headerGezien = false;
    bool aanvragerGezien = false;
    const WizardPageControllerT *gelezen = nullptr;
    const auto volgende = [&]() {
        if (wizard->CurrentPage() == gelezen)
            return true;
        if (auto *header = page<HDNHeaderPageControllerT>(); header && !headerGezien) {
            headerGezien = true;
            regel1 = header->Plane().Tekstregels[0]->GetText();
            gelezen = header;
            return true;
        }
        if (auto *aanvrager = page<HDNAanvragerPageControllerT>(); aanvrager && !aanvragerGezien) {
            aanvragerGezien = true;
            clientHoofdelijk = aanvrager->Plane().Client.HoofdAanspr->GetValue();
            partnerHoofdelijk = aanvrager->Plane().Partner.HoofdAanspr->GetValue();
            gelezen = aanvrager;
            return true;
        }
        return page<HDNVerzendenPageControllerT>() != nullptr;
    };
    // Each stop reads one page; the next round goes on from it.
    for (int i = 0; i < 3 && !page<HDNVerzendenPageControllerT>(); ++i) {
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(*this, volgende, "the HDN pages"));
        if (page<HDNVerzendenPageControllerT>())
            break;
        // Leave the page read: the walk answers it and goes forward.
        gelezen = nullptr;
        hdn_walk::vulHDNPagina(wizard->CurrentPage(), *wizard->GetDossierData());
        dialogs.addAnswer(IDYES);
        forward();
    }
    EXPECT_TRUE(headerGezien && aanvragerGezien);
    EXPECT_EQ(regel1.toStdString(), "Alle bestaande leningdelen worden meeverhuisd.");
    EXPECT_TRUE(clientHoofdelijk);
    EXPECT_TRUE(partnerHoofdelijk) << "both debtors of a couple are jointly liable";

    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    dialogs.clear();
    QAbstractButton *aanmaken = hdn_aanvraag::aanmaakKnop(*this);
    ASSERT_NE(aanmaken, nullptr) << waar();
    aanmaken->click();
    run();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt"))) << waar();
    hdn_aanvraag::GeplaatstBerichtT bericht;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::leesAangemaaktBericht(*this, demonstratie, voor, bericht));
    const QString ax = QString::fromUtf8(bericht.bytes);

    // The registration of the home sold: what is owed plus the room typed
    // (205.000 + 240.000).
    EXPECT_TRUE(ax.contains(QStringLiteral("<BedragInschrijving>445000.00</BedragInschrijving>")))
        << ax.mid(ax.indexOf(QStringLiteral("<BedragInschrijving>")), 80).toStdString();
    // The ported part in the new loan: its own amount and the term and
    // fixed rate it has left when the advice starts.
    const QRegularExpression deel(QStringLiteral("<Leningdeel Volgnummer=\"[0-9]+\">((?:(?!</Leningdeel>).)*"
                                                 "<LeningDeelBedrag>205000.00</LeningDeelBedrag>"
                                                 "(?:(?!</Leningdeel>).)*)</Leningdeel>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch gevonden = deel.match(ax);
    ASSERT_TRUE(gevonden.hasMatch()) << ax.toStdString();
    EXPECT_TRUE(gevonden.captured(1).contains(QStringLiteral("<DuurInMnd>%1</DuurInMnd>").arg(kResterendBijAdvies)))
        << gevonden.captured(1).toStdString();
    EXPECT_TRUE(
        gevonden.captured(1).contains(QStringLiteral("<RenteVastInMnd>%1</RenteVastInMnd>").arg(kRentevastBijAdvies)))
        << gevonden.captured(1).toStdString();

}

} // namespace meeverhuizen_walk
