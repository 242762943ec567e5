#include "analysis/maximum/Koopsubsidie.h"

#include "analysis/maximum/InkomenInvoer.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/Inkomen.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "calculation/maximum/RegelTabellen.h"
#include "calculation/maximum/VerantwoordeHypotheek.h"
#include "calculation/maximum/Woonquote.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The numbered values of the purchase subsidy with the defaults that count
// when the product database lacks them.
constexpr int kVermogensgrens = 280;
constexpr int kKoopsomgrens = 281;
constexpr int kHypotheekgrens = 282;
constexpr int kInkomensgrensFractie = 283;
constexpr double kHypotheekgrensBerekening = 180684; // the calculation's cap without value 282
constexpr double kInkomensgrensFractieStandaard = 17878;

constexpr int kAflossenVoorPasseren = 1; // "Vóór passeren aflossen"
constexpr int kJa = 1;
constexpr int kLeeftijdOuderen = 65;
constexpr int kLeeftijdMeerderjarig = 18;
constexpr int kLeeftijdAlleenstaandePartner = 30; // the age a single applicant's test income is given
constexpr int kKoopsubsidieRVPMaanden = 60;
constexpr int kLangeRVPMaanden = 120;
constexpr int kStandaardLooptijdMaanden = 360;
constexpr int kJarenZonderKoopwoning = 3;

const QString kCR = QStringLiteral("\r");

// The raised housing ratio: upper income bound (euros per year) and ratio in
// hundredths of a percentage point. The first 29 rows carry 711 with the
// bounds 17,499 to 31,499 in steps of 500.
struct VerhoogdeQuoteRijT
{
    double bovengrens;
    int honderdsten;
};
constexpr int kRijenTot65 = 43;
constexpr int kRijenVanaf65 = 37;
constexpr std::array<VerhoogdeQuoteRijT, kRijenTot65> kVerhoogdeWoonquote = {{
    {17499, 711}, {17999, 711}, {18499, 711}, {18999, 711}, {19499, 711}, {19999, 711}, {20499, 711},
    {20999, 711}, {21499, 711}, {21999, 711}, {22499, 711}, {22999, 711}, {23499, 711}, {23999, 711},
    {24499, 711}, {24999, 711}, {25499, 711}, {25999, 711}, {26499, 711}, {26999, 711}, {27499, 711},
    {27999, 711}, {28499, 711}, {28999, 711}, {29499, 711}, {29999, 711}, {30499, 711}, {30999, 711},
    {31499, 711}, {31999, 653}, {32499, 593}, {32999, 535}, {33499, 479}, {33999, 425}, {34499, 372},
    {34999, 320}, {35499, 271}, {35999, 222}, {36499, 175}, {36999, 129}, {37500, 85},  {37982, 41},
    {100000, 0},
}};

int leeftijdOp(TDateTime aDatum, TDateTime aGeboorte)
{
    return WholeYearsBetween(aDatum, aGeboorte);
}

// The reference date of the ages: the calculation's start date (the first
// of next month when it is empty).
TDateTime ingangsdatumVan(const HypotheekBerekeningItemDataT &b)
{
    return b.getIngangsdatum();
}

// One person's credits that are not paid off before the passing.
void controleerKredieten(const SpecificatieInkomenFieldT &aSpec, int anAflossenDK, int anAflossenPL,
                         const QString &aWie, QStringList &aRedenen)
{
    if (aSpec.VerplichtingDK.getValue() && anAflossenDK != kAflossenVoorPasseren)
        aRedenen << QStringLiteral("Het doorlopende krediet van de ") + aWie +
                        QStringLiteral(" wordt niet vóór passeren afgelost.");
    if (aSpec.VerplichtingPL.getValue() && anAflossenPL != kAflossenVoorPasseren)
        aRedenen << QStringLiteral("Het aflopende krediet van de ") + aWie +
                        QStringLiteral(" wordt niet vóór passeren afgelost.");
}

// Whether the person owned a home after aGrens, from the last row of the
// mortgage history. A row without a debt and without a date is an unused
// slot of the history grid and is passed over.
bool koopwoningNa(const AnalyseHypotheekverledenDataT &aVerleden, TDateTime aGrens)
{
    if (aVerleden.HeeftHypotheekverleden.getValue() != kJa)
        return false;
    TDateTime start = 0;
    TDateTime einde = 0;
    bool schuldGezien = false;
    const HypotheekAftrekArrayFieldT &rijen = aVerleden.HypotheekAftrekArray;
    for (int i = 0; i < rijen.getCount(); ++i) {
        const HypotheekAftrekVerledenDataT &rij = rijen.getObjects(i);
        const double schuld = rij.EigenwoningSchuld.getValue();
        const TDateTime datum = rij.Ingangsdatum.getValue();
        if (schuld == 0 && datum == 0)
            continue;
        if (schuld == 0) {
            einde = datum;
            start = 0;
        } else {
            start = datum;
            einde = 0;
            schuldGezien = true;
        }
    }
    return (schuldGezien && einde > aGrens) || start > 0;
}

// The incomes as the subsidy reads them: without the calculation's methods
// and without a current situation (the AOW ages come from the birth dates).
struct InkomensT
{
    InkomenT client;
    InkomenT partner;
};

InkomensT vulInkomens(const HuidigeSituatieDataT &hs, bool aMetPartner, int aLeeftijdClient, int aLeeftijdPartner)
{
    InkomenInvoerVraagT vraag;
    vraag.metPartner = aMetPartner;
    vraag.leeftijdClient = aLeeftijdClient;
    vraag.leeftijdPartner = aLeeftijdPartner;
    vraag.nhg = true;
    vraag.nonConforming = false;
    vraag.rekenwijzen = RekenwijzenVan(nullptr);
    vraag.huidigeSituatie = nullptr;
    vraag.geboortedatumClient = hs.AlgemeneGegevens.getClientGegevens().GeboorteDatum.getValue();
    vraag.geboortedatumPartner = hs.AlgemeneGegevens.getPartnerGegevens().GeboorteDatum.getValue();
    InkomensT uit;
    PensioenVoorAOWT pensioen;
    VulInkomen(hs.InkomenGegevens, vraag, uit.client, uit.partner, pensioen);
    return uit;
}

// The general rules (lender 0) the test income is counted with; none when
// no rule reader is installed.
std::unique_ptr<RegelTabellenT> algemeneRegels()
{
    std::unique_ptr<RegelTabellenT> regels = RegelTabellenT::maak();
    if (!regels)
        return nullptr;
    regels->setMaatschappijId(0);
    regels->setValidatieAanwezig(true);
    regels->GetValidaties();
    return regels;
}

double toetsinkomen(InkomenT &anInkomen, RegelTabellenT *aRegels, int aLeeftijdArgument, TDateTime aPeildatum,
                    bool aSamenwonend, bool anAlleenZelfstandig, bool aNaAOW)
{
    if (!aRegels)
        return 0;
    return anInkomen.BerekenToetsinkomen(aRegels, aRegels->MaatschappijId(), aLeeftijdArgument, nullptr, aPeildatum,
                                         aSamenwonend, 0, anAlleenZelfstandig, aNaAOW);
}

QString bedrag(double aWaarde)
{
    return FormatBedragKaal(aWaarde, true);
}

} // namespace

TKoopsubsidieCalculator::TKoopsubsidieCalculator(MaximaalProductDbT *aProductDb)
    : fProductDb(aProductDb ? *aProductDb : MaximaalProductDbT::standaard())
{
}

double TKoopsubsidieCalculator::VerhoogdeWoonquote(double anInkomen, bool anOuderDan65)
{
    const int rijen = anOuderDan65 ? kRijenVanaf65 : kRijenTot65;
    for (int i = 0; i < rijen; ++i)
        if (kVerhoogdeWoonquote[std::size_t(i)].bovengrens >= anInkomen)
            return kVerhoogdeWoonquote[std::size_t(i)].honderdsten / 100.0;
    return 0;
}

double TKoopsubsidieCalculator::BepaalRente()
{
    const double kapitaalrente = BlackboxMaximaalT::getKapitaalrente(true);
    if (!Berekening)
        return kapitaalrente;
    const HypConstructieItemDataT &constructie = Berekening->HypotheekConstructie.getHypConstructie();
    double s1 = 0;
    double s2 = 0;
    for (int i = 0; i < constructie.LeningDelen.getCount(); ++i) {
        const LeningdeelDataT &deel = constructie.LeningDelen.getObjects(i);
        if (deel.isLeeg())
            continue;
        const double maanden = deel.Looptijd.getValue() * 12 + deel.LooptijdInMnd.getValue();
        const double bedrag = deel.BedragBox1.getValue() + deel.BedragBox3.getValue();
        const int rvp = fProductDb.rvpLooptijd(deel.Arrangement.getValue(), deel.RentevastPeriode.getValue())
                            .value_or(kKoopsubsidieRVPMaanden);
        const double rente = rvp >= kLangeRVPMaanden ? deel.Rente.getValue() : kapitaalrente;
        s1 += bedrag * rente * maanden;
        s2 += maanden * bedrag;
    }
    if (s2 > 0)
        return RoundHalfEven(s1 / s2 * 100) / 100;
    return kapitaalrente;
}

bool TKoopsubsidieCalculator::IsKoopsubsidieMogelijk()
{
    Meldingen.clear();
    QStringList redenen;
    auto klaar = [&]() {
        for (const QString &reden : redenen)
            Meldingen += reden + kCR;
        return redenen.isEmpty();
    };
    if (!HuidigeSituatie || !Berekening) {
        redenen << QStringLiteral("De gegevens van het dossier ontbreken; koopsubsidie kan niet worden beoordeeld.");
        return klaar();
    }
    const HuidigeSituatieDataT &hs = HuidigeSituatie->getHuidigeSituatie();
    const HypotheekBerekeningItemDataT &b = *Berekening;
    const AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
    const TDateTime ingangsdatum = ingangsdatumVan(b);
    const double vermogensgrens = fProductDb.waarde(kVermogensgrens, 0);
    const double koopsomgrens = fProductDb.waarde(kKoopsomgrens, 0);
    const double hypotheekgrens = fProductDb.waarde(kHypotheekgrens, 0);

    // 1. to 3.
    if (!NHG)
        redenen << QStringLiteral("NHG garantie is vereist voor aanvragen van koopsubsidie.");
    if (Nieuwbouw && KoopAanneemsom > koopsomgrens)
        redenen << QStringLiteral("De koop-aanneemsom (excl. meerwerk) is groter dan ") + bedrag(koopsomgrens);
    if (!Nieuwbouw && Koopsom > koopsomgrens)
        redenen << QStringLiteral("De koopsom (excl. roerende goederen) is groter dan ") + bedrag(koopsomgrens);
    if (GevraagdeHypotheek > hypotheekgrens)
        redenen << QStringLiteral("De gevraagde hypotheek is groter dan ") + bedrag(hypotheekgrens);

    // 4. and 5.
    controleerKredieten(inkomen.SpecInkomenClient, b.AflVerplClient1.getValue(), b.AflVerplClient2.getValue(),
                        QStringLiteral("cliënt"), redenen);
    const VerplichtingenBKRFieldT &bkr = inkomen.Verplichtingen;
    for (int i = 0; i < bkr.getCount(); ++i)
        if (bkr.getVerplichtingenBKR(i).Aflossen.getValue() != kAflossenVoorPasseren) {
            redenen << QStringLiteral("Één of meer van de lopende kredieten worden niet vóór het passeren van de "
                                      "hypotheek afgelost.");
            break;
        }

    const int leeftijdClient = leeftijdOp(ingangsdatum, hs.AlgemeneGegevens.getClientGegevens().GeboorteDatum.getValue());
    const bool clientOuderen = leeftijdClient >= kLeeftijdOuderen;
    bool hoofdIsClient = true;
    QString kwalificatie;
    if (!hs.heeftPartner()) {
        // 6.
        if (hs.VermogenGegevens.getVermogenClient() > vermogensgrens)
            redenen << QStringLiteral("Het vermogen van de cliënt is groter dan ") + bedrag(vermogensgrens);
        InkomensT inkomens = vulInkomens(hs, false, leeftijdClient, kLeeftijdAlleenstaandePartner);
        const std::unique_ptr<RegelTabellenT> regels = algemeneRegels();
        const double t = toetsinkomen(inkomens.client, regels.get(), kLeeftijdAlleenstaandePartner, ingangsdatum,
                                      false, true, clientOuderen);
        if (VerhoogdeWoonquote(t, clientOuderen) == 0)
            redenen << QStringLiteral("Het inkomen van de cliënt is dusdanig hoog dat er geen verhoogde woonquote "
                                      "geldt, en er dus ook geen subsidie zal worden gegeven");
    } else {
        // 7.
        controleerKredieten(inkomen.SpecInkomenPartner, b.AflVerplPartner1.getValue(), b.AflVerplPartner2.getValue(),
                            QStringLiteral("partner"), redenen);
        if (hs.VermogenGegevens.getVermogenClient() + hs.VermogenGegevens.getVermogenPartner() > 2 * vermogensgrens)
            redenen << QStringLiteral("Het vermogen van de cliënt en partner samen is groter dan ") +
                           bedrag(2 * vermogensgrens);
        const int leeftijdPartner =
            leeftijdOp(ingangsdatum, hs.AlgemeneGegevens.getPartnerGegevens().GeboorteDatum.getValue());
        InkomensT inkomens = vulInkomens(hs, true, leeftijdClient, leeftijdPartner);
        const std::unique_ptr<RegelTabellenT> regels = algemeneRegels();
        const double tClient =
            toetsinkomen(inkomens.client, regels.get(), leeftijdPartner, ingangsdatum, true, true, clientOuderen);
        const double tPartner = toetsinkomen(inkomens.partner, regels.get(), leeftijdClient, ingangsdatum, true,
                                             false, leeftijdPartner >= kLeeftijdOuderen);
        hoofdIsClient = tClient > tPartner;
        kwalificatie = hoofdIsClient ? QStringLiteral("(cliënt)") : QStringLiteral("(partner)");
        if ((hoofdIsClient ? leeftijdClient : leeftijdPartner) < kLeeftijdMeerderjarig)
            redenen << QStringLiteral("De hoofdaanvrager ") + kwalificatie + QStringLiteral(" is jonger dan 18");
    }

    // 8.
    const TDateTime grens = AddMonths(-12 * kJarenZonderKoopwoning, FirstDayOfMonth(AddMonths(1, ingangsdatum)));
    const AnalyseHypotheekverledenDataT &verleden = hoofdIsClient
                                                         ? hs.HypVerledenClient.getAnalyseHypotheekverleden()
                                                         : hs.HypVerledenPartner.getAnalyseHypotheekverleden();
    if (koopwoningNa(verleden, grens))
        redenen << QStringLiteral("De hoofdaanvrager ") + kwalificatie + QStringLiteral(" heeft na ") +
                       ProgramFormatT().datum(grens) + QStringLiteral(" een koopwoning gehad. Dit is niet toegestaan.");
    return klaar();
}

void TKoopsubsidieCalculator::BerekenKoopsubsidie()
{
    // 1.
    Maandbijdrage = 0;
    BrutoContanteWaarde = 0;
    MaxHypotheek = 0;
    NietBerekenbaarReden.clear();
    if (!Berekening || !HuidigeSituatie)
        return;
    const HuidigeSituatieDataT &hs = HuidigeSituatie->getHuidigeSituatie();
    const HypotheekBerekeningItemDataT &b = *Berekening;
    const bool metPartner = hs.heeftPartner();

    // 2.
    const bool nieuwbouw = b.SoortScenario.getValue() == ssAankoopNieuwbouw;
    const NieuwbouwDataT &nb = b.AankoopNieuwbouw.getNieuwbouw();
    const BestaandeBouwDataT &bb = b.AankoopBestaandeBouw.getBestaandeBouw();
    const double E = nieuwbouw ? nb.EnergieBesparendeVoorzieningen.getValue() : bb.EnergieBesparendeVoorzieningen.getValue();
    const double N = nieuwbouw ? nb.NHGStortingMeeFin.getValue() + nb.NHGStortingEigenGeld.getValue()
                               : bb.NHGStortingMeeFin.getValue() + bb.NHGStortingEigenGeld.getValue();
    const double afkoopErfpacht = nieuwbouw ? nb.BedragAfkoopErfpacht.getValue() : bb.BedragAfkoopErfpacht.getValue();

    // 3. and 4.
    const TDateTime ingangsdatum = ingangsdatumVan(b);
    const int leeftijdClient = leeftijdOp(ingangsdatum, hs.AlgemeneGegevens.getClientGegevens().GeboorteDatum.getValue());
    const int leeftijdPartner =
        metPartner ? leeftijdOp(ingangsdatum, hs.AlgemeneGegevens.getPartnerGegevens().GeboorteDatum.getValue()) : 0;
    const InkomensT inkomens = vulInkomens(hs, metPartner, leeftijdClient, leeftijdPartner);
    double H = std::trunc(inkomens.client.getBrutoInkomen(leeftijdClient >= kLeeftijdOuderen));
    double L = metPartner ? std::trunc(inkomens.partner.getBrutoInkomen(leeftijdPartner >= kLeeftijdOuderen)) : 0.0;
    int hoofdLeeftijd = leeftijdClient;
    if (L > H) {
        std::swap(H, L);
        hoofdLeeftijd = leeftijdPartner;
    }
    const bool hoofdOuderen = hoofdLeeftijd >= kLeeftijdOuderen;

    // 5. and 6.
    const double r = BepaalRente();
    WoonquoteVraagT vraag;
    vraag.hoofdinkomen = H;
    vraag.toetsrente = r;
    vraag.toetsinkomen = H;
    const double W = BepaalWoonquote(vraag, &fProductDb);

    // 7.
    int n = 0;
    const HypConstructieItemDataT &constructie = b.HypotheekConstructie.getHypConstructie();
    for (int i = 0; i < constructie.LeningDelen.getCount(); ++i) {
        const LeningdeelDataT &deel = constructie.LeningDelen.getObjects(i);
        if (!deel.isLeeg())
            n = std::max(n, deel.Looptijd.getValue() * 12 + deel.LooptijdInMnd.getValue());
    }
    if (n == 0)
        n = kStandaardLooptijdMaanden;

    // 10. to 12.
    const AnalyseInkomenFieldT &inkomen = hs.InkomenGegevens;
    const double A = inkomen.getAlimentatieClient(true) + (metPartner ? inkomen.getAlimentatiePartner(true) : 0.0);
    const OnderpandItemDataT &onderpand = hs.OnderpandGegevens.getOnderpand().getOnderpandItem();
    double G = 0;
    if (onderpand.Erfpacht.getValue() && !(Today() < onderpand.ErfpachtAfgekochtTot.getValue()) && afkoopErfpacht <= 0)
        G = onderpand.Erfpachtcanon.getValue();
    const double I = H + L - G - A;

    // The divisions below need an income, a rate and a ratio.
    if (I <= 0) {
        NietBerekenbaarReden = QStringLiteral("Zonder inkomen kan de koopsubsidie niet worden berekend.");
        return;
    }
    if (r <= 0) {
        NietBerekenbaarReden = QStringLiteral("Zonder rente kan de koopsubsidie niet worden berekend.");
        return;
    }
    if (W <= 0) {
        NietBerekenbaarReden =
            QStringLiteral("Voor dit inkomen en deze rente is geen woonquote bekend; de koopsubsidie kan niet "
                           "worden berekend.");
        return;
    }

    // 8. and 9.
    const double F = ContanteWaardeAnnuiteit(1.0, r, n);
    const double B = b.getBedragBox3(*HuidigeSituatie, false);
    double K = 0;
    if (B > 0) {
        const double noemer = W - NormWaarde::Lees(fProductDb, NormWaarde::Box3Kostenfactor) * r -
                              NormWaarde::Lees(fProductDb, NormWaarde::KostenNHGToets);
        if (noemer <= 0) {
            NietBerekenbaarReden = QStringLiteral("De woonquote is te laag voor de correctie van het box 3-deel; de "
                                                  "koopsubsidie kan niet worden berekend.");
            return;
        }
        K = (B * W / F) / noemer;
    }

    // 13. to 18.
    const double C = 12 * (b.getHypotheekbedrag() - N - E - B) / F + 12 * K;
    const double d = RoundHalfEven((C / I - W / 100) * 10000 + 0.499999) / 10000;
    const bool onderGrens = I < fProductDb.waarde(kInkomensgrensFractie, kInkomensgrensFractieStandaard);
    const double f = hoofdOuderen ? (onderGrens ? 0.87 : 0.84) : (onderGrens ? 0.71 : 0.67);
    const double maand = std::max(0.0, d * f * I / 12);
    BrutoContanteWaarde = maand / f * F;
    Maandbijdrage = RoundHalfEven(maand * 100 + 0.49999) / 100;

    // 19.
    const double maximum = std::trunc((((VerhoogdeWoonquote(H, hoofdOuderen) + W) / 100) * I / 12 - K) * F + B + N);
    MaxHypotheek = std::min(maximum, fProductDb.waarde(kHypotheekgrens, kHypotheekgrensBerekening));
}
