// ING's non-annuity maximum test: the housing cost that the accepted income
// leaves, at the lender's ratio and test rate with its surcharges, with the
// box-3 part at one and a half times the rate and a check of the reduced
// income.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/MaximaalHulp.h"
#include "calculation/maximum/NNMaximaal.h"
#include "calculation/maximum/NormWaarden.h"
#include "calculation/maximum/RegelTabellen.h"
#include "core/base/ProgramFormat.h"
#include "products/constants/Constanten.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kINGRegelOnderpand = 15;
constexpr int kINGRegelRisicodekking = 2;
constexpr int kINGRegelAflossingsvrij = 17;
constexpr double kINGKredietFactor = 0.24;
constexpr double kINGBox3Factor = 1.5;

QString ingBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

QString ingPercentage(double aPercentage)
{
    return NNMaxDrieCijfers(aPercentage).replace(QLatin1Char(','), ProgramFormatT().settings().DecimalSeparator);
}

double ingKrediet(double aDoorlopend, double anAflopend)
{
    return (aDoorlopend > 0 ? kINGKredietFactor * aDoorlopend : 0.0) +
           (anAflopend > 0 ? kINGKredietFactor * anAflopend : 0.0);
}

} // namespace

std::uint8_t BlackboxMaximaalT::BerekenINGNietAnnuitair(BlackboxMaatschappijT &aMaatschappij)
{
    // 1.
    const int id = aMaatschappij.GUID;
    if (NHG || !(id == 43 || id == 197 || ConstantenT::IsINGMij(id)))
        return 7;

    // 2.
    RegelTabellenT *regels = regelsVan(aMaatschappij);
    auto regel = [regels](int aRegel) { return regels ? regels->regelBedrag(aRegel) : 0.0; };
    const std::pair<double, double> executie = executiewaardeEnPercentage(aMaatschappij);
    const double v = executie.first;
    const double p = executie.second;
    MaxHypotheekOnderpand = regel(kINGRegelOnderpand) * v / 100;
    MaxHypotheek = MaxHypotheekOnderpand;
    const QString bedrag = ingBedrag(Hypotheekbedrag);

    auto route = [&]() -> std::uint8_t {
        // 3.
        if (v > 0 && Hypotheekbedrag > MaxHypotheekOnderpand) {
            StatusTekst = QStringLiteral("Executiewaarde te laag");
            Status = 12;
            RegelsFout.clear();
            Uitleg << QStringLiteral("Een hypotheek van ") + bedrag + QStringLiteral(" is ") +
                          Vet(QStringLiteral("niet")) + QStringLiteral(" mogelijk bij ") + aMaatschappij.DisplayNaam +
                          QStringLiteral(" vanwege een te hoge bevoorschotting op het onderpand (") +
                          ingPercentage(p) + QStringLiteral("% EW).") + QStringLiteral("<p>")
                   << QStringLiteral("De maximaal mogelijke hypotheek op basis van het onderpand is ") +
                          ingBedrag(MaxHypotheekOnderpand) + QStringLiteral(".") + QStringLiteral("<br/>");
            return 12;
        }
        // 4. No income without documents.
        if (InkomenNietGespecificeerdClient || (MetPartner && InkomenNietGespecificeerdPartner)) {
            Status = 15;
            RegelsFout = QStringLiteral("Niet mogelijk");
            Uitleg << QStringLiteral("Een hypotheek bij ") + aMaatschappij.DisplayNaam +
                          QStringLiteral(" is niet mogelijk zonder inkomensbescheiden. <p><p>")
                   << QStringLiteral("Kies eventueel een geldverstrekker waar dit wel mogelijk is.");
            MaxHypotheekInkomenNorm = MaxHypotheek = 0;
            return 15;
        }
        // 5.
        const double c = std::max(0.0, InkomenVoorMaatschappij(aMaatschappij, false, true));
        const double pi = MetPartner ? std::max(0.0, InkomenVoorMaatschappij(aMaatschappij, true, true)) : 0.0;
        RenteOpslag = BepaalRenteKortingen(aMaatschappij, pi, c, v);
        // 6.
        if (c + pi == 0) {
            Status = 15;
            RegelsFout = QStringLiteral("Niet mogelijk");
            Uitleg << QStringLiteral("Niets van het opgegeven inkomen kan bij ") + aMaatschappij.DisplayNaam +
                          QStringLiteral(" worden meegenomen als bestendig inkomen. <p><p>")
                   << QStringLiteral("Een hypotheek bij ") + aMaatschappij.DisplayNaam +
                          QStringLiteral(" is derhalve niet mogelijk.");
            MaxHypotheekInkomenNorm = MaxHypotheek = 0;
            return 15;
        }
        // 7.
        const double d = getBKRSoort2Totaal() + ingKrediet(DoorlopendKredietClient, AflopendKredietClient);
        const double e = ingKrediet(DoorlopendKredietPartner, AflopendKredietPartner);
        ToetsinkomenTotaal = c + pi;
        OverschrijdingVerplichtingen = d + e;
        Status = gedragscodeVoorRoute(aMaatschappij, RenteOpslag, c, pi);
        // 8.
        double rente = 0;
        const auto [bandEW, bandMW] = RenteBand();
        const double t = BepaalToetsrente(aMaatschappij, false, rente, RenteOpslag, bandEW, bandMW);
        Toetsrente = t;
        if (t <= 0) {
            Status = 8;
            RegelsFout = QStringLiteral("RVP niet aanwezig");
            Uitleg << QStringLiteral("<b>") +
                          QStringLiteral("Deze rentevastperiode is niet mogelijk bij deze maatschappij") +
                          QStringLiteral("</b>") + QStringLiteral("<p>") + QStringLiteral("<p>")
                   << QStringLiteral("Kies een andere rentevastperiode. 1,5,10 en 15 jaar zijn het meest gangbaar.");
            MaxHypotheekInkomenNorm = MaxHypotheek = 0;
            return 8;
        }
        // 9.
        const double w = getWoonquoteMaatschappij(false, std::max(c, pi), t, p, 0, 0) / 100;
        const double g = HypotheekBox3 * t * kINGBox3Factor / 100;
        const double f = d + e + PremieVerzekeringenPerJaar + g;
        const double a = (c + pi) * w - f;
        const double n = Hypotheekbedrag > 0 ? (Hypotheekbedrag - HypotheekBox3) * t / 100 : 0.0;
        MaxHypotheekInkomen = MaxHypotheekInkomenNorm = a / (t / 100) + HypotheekBox3;
        ResterendeWoonlast = a;
        WoonquoteGebruikt = w * 100; // in percent, as every route writes it
        RenteMaatschappij = getRenteVoorPeriode(aMaatschappij, ToetsRVPMaanden, bandEW, bandMW) + RenteOpslag;
        RenteNieuwLeningdeel = 0;
        RenteMaatschappij2 = getRente(aMaatschappij, bandEW, bandMW) + RenteOpslag;
        VerplichteRisicodekking =
            std::max(0.0, Hypotheekbedrag - regel(kINGRegelRisicodekking) * WoningwaardeGebruikt / 100);
        MaxAflossingsvrij = regel(kINGRegelAflossingsvrij) / 100 * v;
        AflossingsvrijAandeel = regel(kINGRegelAflossingsvrij);

        // 10. The reduced income: without a drop in the income course the
        // incomes of today stand, so the reduced maximum is the maximum.
        double verminderdClient = c;
        double verminderdPartner = pi;
        VerminderdInkomenMaximum = MaxHypotheekInkomenNorm;
        if (Hypotheekbedrag > 0) {
            VerminderdInkomenGeenBezwaar = true;
            ToetsInkomensverloop(MaatschappijId, verminderdClient, verminderdPartner);
            if (VerminderdInkomenGeenBezwaar) {
                verminderdClient = c;
                verminderdPartner = pi;
            }
            const double rest = (verminderdClient + verminderdPartner) * w - f;
            VerminderdInkomenMaximum = rest / (t / 100) + HypotheekBox3;
            if (!VerminderdInkomenGeenBezwaar) {
                MaxHypotheekInkomen = MaxHypotheekInkomenNorm = VerminderdInkomenMaximum;
                ResterendeWoonlast = rest;
            }
        }

        // 11. Energy-saving measures are left out of the test.
        if (!NHG && (EnergieBesparendeVoorzieningen > 0 || IsEenVan(Energielabel, {7, 8, 9}))) {
            const double buiten = std::min(EnergieBesparendeVoorzieningen,
                                           NormWaarde::Lees(productDb(), NormWaarde::MaxEnergiebesparingING));
            Uitleg << QStringLiteral("Vanwege de aankoop van een A++ woning, of vanwege uitvoeren van "
                                     "energiebesparende voorzieningen,  is ") +
                          ingBedrag(buiten) + QStringLiteral(" buiten beschouwing van de toets gehouden.") +
                          QStringLiteral("<br/>") + QStringLiteral("<br/>");
            MaxHypotheekInkomenNorm += buiten;
            MaxHypotheekInkomen += buiten;
            VerminderdInkomenMaximum += buiten;
        }

        // 12.
        std::uint8_t code = 0;
        if (Hypotheekbedrag >= MaxHypotheekInkomenNorm) {
            code = 11;
            StatusTekst.clear();
            RegelsFout.clear();
            Uitleg << QStringLiteral("Een hypotheek van ") + bedrag + QStringLiteral(" is ") +
                          Vet(QStringLiteral("niet")) +
                          QStringLiteral(" mogelijk bij ") + aMaatschappij.DisplayNaam +
                          QStringLiteral(" met behulp van de niet-annuitaïre toets.") +
                          QStringLiteral("<p>")
                   << QStringLiteral("De maximaal mogelijke hypotheek is ") + ingBedrag(MaxHypotheekInkomenNorm) +
                          QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("De voor de gewenste hypotheek benodigde jaarlijkse woonlast is ") +
                          ingBedrag(n + g) + QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("De beschikbare jaarlijkse woonlast is berekend op ") + ingBedrag(a) +
                          QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("Het verschil (") + ingBedrag(std::fabs(a - n - g)) +
                          QStringLiteral(") zou door extra inkomen moeten worden opgebouwd om de gewenste hypotheek "
                                         "te verkrijgen.");
            if (w > 0)
                Uitleg << QStringLiteral("Omgerekend is dit een inkomensstijging van ") +
                              ingBedrag(std::fabs(n + g - a) / w) +
                              QStringLiteral(" ervan uitgaande dat de woonquote en het box3-gedeelte gelijk blijft.") +
                              QStringLiteral("<br/>");
        } else {
            if (Hypotheekbedrag > MaxHypotheekScenario)
                StatusTekst = QStringLiteral("Maatwerk !");
            Uitleg << QStringLiteral("Een hypotheek van ") + bedrag +
                          QStringLiteral(" is mogelijk bij ") + aMaatschappij.DisplayNaam +
                          QStringLiteral(" met behulp van de niet-annuitaïre toets.") +
                          QStringLiteral("<p>")
                   << QStringLiteral("De maximaal mogelijke hypotheek is ") + ingBedrag(MaxHypotheekInkomenNorm) +
                          QStringLiteral(" met de aanname dat er geen (extra) lasten bijkomen door (verplichte) "
                                         "premies of stortingen, door erfpachtcanon of door aflossing.") +
                          QStringLiteral("<br/>")
                   << QStringLiteral("De voor de gewenste hypotheek benodigde jaarlijkse woonlast is ") +
                          ingBedrag(n + g) + QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("De beschikbare jaarlijkse woonlast is berekend op ") + ingBedrag(a) +
                          QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("Het verschil (") + ingBedrag(std::fabs(a - n - g)) +
                          QStringLiteral(") zou nog kunnen worden besteed aan extra faciliteiten zoals een (extra) "
                                         "overlijdensrisicoverzekering, een kapitaalverzekering, een "
                                         "woonlastenbeschermer, een beleggingsrekening etc.") +
                          QStringLiteral("<br/>");
        }
        if (Hypotheekbedrag > VerminderdInkomenMaximum) {
            code = 21;
            Uitleg << QStringLiteral("Een hypotheek van ") + bedrag + QStringLiteral(" is ") +
                          Vet(QStringLiteral("niet")) +
                          QStringLiteral(" mogelijk bij ") + aMaatschappij.DisplayNaam +
                          QStringLiteral(" met behulp van de niet-annuitaïre toets omdat het "
                                         "verminderde inkomen te laag is.") +
                          QStringLiteral("<p>");
            StatusTekst = QStringLiteral("Verminderd inkomen te laag");
        }
        Uitleg << QStringLiteral("<p><b><u>DISCLAIMER ") + aMaatschappij.DisplayNaam +
                      QStringLiteral("<br/></b></u>Doel van het rekenprogramma is om indicatief de "
                                     "hypotheeklasten te bepalen.<br>")
               << QStringLiteral("Een print mag niet worden uitgereikt aan cliënten.<br/>")
               << QStringLiteral("Aan de uitkomst van de berekeningen kunnen geen rechten worden ontleend.<br/>");
        MaxHypotheek = MaxHypotheekInkomenNorm;
        return code;
    };
    const std::uint8_t code = route();
    // 13.
    if (MaxHypotheekOnderpand > 0)
        MaxHypotheek = std::min(MaxHypotheek, MaxHypotheekOnderpand);
    return code;
}
