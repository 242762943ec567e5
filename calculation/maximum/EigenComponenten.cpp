// The maximum-mortgage routes of the two lenders that compute their maximum
// with a component of their own: Westland Utrecht ("WUCS.dll") and
// Nationale-Nederlanden ("nnmaxv.dll"). Both ask the component with the
// incomes the lender counts and its test rate, and explain its answer.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/NNMaximaal.h"
#include "calculation/maximum/RegelTabellen.h"
#include "calculation/maximum/WUHMaximaal.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "products/constants/Constanten.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEigenRegelAflossingsvrij = 17;
constexpr int kEigenRegelRisicodekking = 2;
constexpr int kEigenRegelToelage = 108;
constexpr int kEigenRegelKredietLast = 109;
constexpr int kEigenRegelAlleenKredietLast = 126;
constexpr double kEigenKredietFactor = 0.24;
constexpr double kEigenOnderpandFactor = 1.25;
constexpr double kEigenGroteLening = 1250000;
constexpr double kEigenRisicoDeel = 0.9;
constexpr int kEigenTienJaar = 120;

QString eigenBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

// The monthly annuity factor of a rate in percent over 360 months; 0 when
// the rate is not above 0.
double eigenAnnuiteit(double aRente)
{
    if (!(aRente > 0))
        return 0;
    const double i = aRente / 1200;
    const double q = std::pow(1 + i, 360);
    return (q - 1) / (q * i);
}

// What the verdict of a component's answer needs to know of its route.
struct EigenOordeelT
{
    bool nn = false;
    QString naam; // the display name of the lender record
    // The component's maximum on income alone (asked again without the
    // execution value); none when the route does not ask.
    std::function<double()> zonderExecutiewaarde;
};

} // namespace

double BlackboxMaximaalT::WUHGrootteOpslag(double aHypotheekbedrag, std::int32_t aRVPMaanden)
{
    if (aRVPMaanden >= kEigenTienJaar)
        return 0;
    if (aHypotheekbedrag >= 300000)
        return 0.3;
    if (aHypotheekbedrag > 200000)
        return 0.2;
    return 0;
}

std::optional<std::uint8_t> BlackboxMaximaalT::componentRente(BlackboxMaatschappijT &aMaatschappij, double anOpslag,
                                                              bool aHoger, const QString &aComponentNaam,
                                                              double &aRente)
{
    if (ToetsrenteVast) {
        aRente = ToetsRVPMaanden > 119 ? ToetsrenteOpgegeven : std::min(Kapitaalrente, ToetsrenteOpgegeven);
        return std::nullopt;
    }
    const auto [pe, pm] = RenteBand();
    double eerste = aMaatschappij.getReferentieRente(ToetsRVPMaanden, NHG, 0, ArrangementCode, pe, pm);
    double tweede = aMaatschappij.getReferentieRente(ToetsRVPMaanden, NHG, 1, ArrangementCode, pe, pm);
    const QString naam = aMaatschappij.DisplayNaam;
    if (eerste == -1) {
        StatusTekst = QStringLiteral("RVP niet aanwezig");
        MaxHypotheek = 0;
        Uitleg << naam + QStringLiteral(" voert de gevraagde rentevastperiode niet.") + QStringLiteral("<br/>") +
                      QStringLiteral("Selecteer een andere om een maximaalberekening te krijgen voor ") + naam +
                      QStringLiteral(".");
        return std::uint8_t(8);
    }
    if (eerste == -2) {
        StatusTekst = QStringLiteral("%EW te hoog");
        MaxHypotheek = 0;
        // Without an execution value the rate was asked at the loan-to-value
        // of 125 %.
        const double percentage = Executiewaarde != 0 ? Hypotheekbedrag * 100 / Executiewaarde : 125.0;
        Uitleg << QStringLiteral("Bij een executiewaarde van ") + ProgramFormatT().vast(percentage, 2) +
                      QStringLiteral("% heeft ") + aComponentNaam +
                      QStringLiteral(" geen rentepercentage beschikbaar.");
        return std::uint8_t(12);
    }
    eerste += anOpslag;
    tweede += anOpslag;
    if (ToetsRVPMaanden > 119)
        aRente = eerste;
    else
        aRente = aHoger ? std::max(eerste, Kapitaalrente) : std::min(eerste, Kapitaalrente);
    RenteMaatschappij = eerste;
    RenteMaatschappij2 = tweede;
    RenteNieuwLeningdeel = 0;
    return std::nullopt;
}

// ---- The shared results and verdict ------------------------------------------------------------

namespace {

// Step 11 (the results beside the maxima) and step 12 (the verdict) of both
// routes; answers the code before the offer-validity check.
std::uint8_t eigenOordeel(BlackboxMaximaalT &t, double aComponentRente, double aAflossingsvrijRegel,
                          const EigenOordeelT &anOordeel)
{
    t.Toetsrente = aComponentRente;
    t.MaxHypotheekOnderpand = kEigenOnderpandFactor * t.Executiewaarde;
    t.VerminderdInkomen = false;
    t.VerminderdInkomenGeenBezwaar = true;
    t.MaxAflossingsvrij = aAflossingsvrijRegel * t.Executiewaarde / 100;
    t.AflossingsvrijAandeel = aAflossingsvrijRegel; // in percent, as every route writes it
    t.ResterendeWoonlast = 0;
    const double f = eigenAnnuiteit(aComponentRente);
    if (f > 0) {
        t.ResterendeWoonlast = t.MaxHypotheek / f * 12;
        if (t.ToetsinkomenTotaal > 0)
            t.WoonquoteGebruikt = t.ResterendeWoonlast / t.ToetsinkomenTotaal * 100;
    }

    const double gevraagd = t.Hypotheekbedrag;
    const bool aankoop = t.SoortTransactie == 1 || t.SoortTransactie == 2;
    auto opInkomen = [&](double aMaximum) {
        return QStringLiteral("Op basis uw inkomen kunt u ") + eigenBedrag(aMaximum) +
               QStringLiteral(" lenen (benodigde executiewaarde minimaal ") +
               eigenBedrag(aMaximum / kEigenOnderpandFactor) +
               QStringLiteral("). Uitgangspunt hierbij is wel dat de rente volledig aftrekbaar is.") +
               QStringLiteral("<p>");
    };
    // The line on the income maximum when the collateral decides.
    auto inkomensRegel = [&] {
        if (!anOordeel.nn) {
            if (aankoop) {
                const double maximum = anOordeel.zonderExecutiewaarde();
                t.MaxHypotheekInkomen = t.MaxHypotheekInkomenNorm = maximum;
                t.Uitleg << opInkomen(maximum);
            } else {
                t.Uitleg << QStringLiteral("De rekenmodule van WestlandUtrecht kan niet berekenen wat u maximaal kan "
                                           "lenen op basis van uw inkomen.<p>");
            }
        } else if (aankoop) {
            t.Uitleg << opInkomen(t.MaxHypotheekInkomenNorm);
        }
    };

    if (gevraagd > t.MaxHypotheek && t.MaxHypotheek != t.MaxHypotheekOnderpand) {
        t.StatusTekst = QStringLiteral("Woonlast te hoog");
        t.Uitleg << QStringLiteral("Verlaag de gewenste hypotheek met ") + eigenBedrag(gevraagd - t.MaxHypotheek) +
                        QStringLiteral(" of geef een hoger inkomen op.") + QStringLiteral("<br/>");
        t.Uitleg << (t.MetPartner ? QStringLiteral("Zowel met het inkomen van de cliënt als met dat van de partner "
                                                   "wordt rekening gehouden.<p>")
                                  : QStringLiteral("Voeg bij een eventuele partner ook het inkomen van de partner op. "
                                                   "Er wordt rekening gehouden met beide inkomens.<p>"));
        if (f > 0 && t.WoonquoteGebruikt > 0) {
            const double nodig = gevraagd / f / (t.WoonquoteGebruikt / 100) * 12;
            const double getoond = 100 * std::trunc((nodig + 99) / 100 + 0.5);
            t.Uitleg << QStringLiteral("Voor de gewenste hypotheek is <u>ongeveer</u> een (gezamenlijk) inkomen nodig "
                                       "van: ") +
                            eigenBedrag(getoond) + QStringLiteral(".") + QStringLiteral("<br/>")
                     << QStringLiteral("Let wel: sommige inkomensoorten worden niet meegeteld.<br/>");
        }
        t.Uitleg << QStringLiteral(" <p>")
                 << QStringLiteral("Op basis van het onderpand kunt u maximaal ") +
                        eigenBedrag(kEigenOnderpandFactor * t.Executiewaarde) + QStringLiteral(" lenen.") +
                        QStringLiteral("<p>");
        return 11;
    }
    if (gevraagd > t.MaxHypotheek) {
        t.StatusTekst = QStringLiteral("%EW te hoog");
        t.Uitleg << QStringLiteral("<b>Bij ") + anOordeel.naam +
                        QStringLiteral(" kan niet meer dan 125% van de executiewaarde worden geleend.") +
                        QStringLiteral("</b>") + QStringLiteral("<p>")
                 << QStringLiteral("Verlaag de gewenste hypotheek met ") + eigenBedrag(gevraagd - t.MaxHypotheek) +
                        QStringLiteral(" of verhoog de executiewaarde.") + QStringLiteral("<br/>")
                 << (anOordeel.nn ? QStringLiteral("Let wel: de executiewaarde op het uiteindelijke taxatierapport is "
                                                   "leidend !<p>")
                                  : QStringLiteral("Let wel: de executiewaarde op het uiteindelijke taxatierapport is "
                                                   "leidend.<p>"))
                 << QStringLiteral(" <p>");
        inkomensRegel();
        return 12;
    }
    t.Uitleg << QStringLiteral("<b>") + QStringLiteral("De gevraagde hypotheek van ") + eigenBedrag(gevraagd) +
                    QStringLiteral(" is mogelijk bij ") + anOordeel.naam + QStringLiteral("</b>") +
                    QStringLiteral("<p>");
    if (t.MaxHypotheek != t.MaxHypotheekOnderpand) {
        t.Uitleg << QStringLiteral("Er kan nog maximaal ") + eigenBedrag(t.MaxHypotheek - gevraagd) +
                        QStringLiteral(" extra worden geleend op basis van uw inkomen. Uitgangspunt hierbij is wel dat "
                                       "de rente volledig aftrekbaar is.") +
                        QStringLiteral("<p>") + QStringLiteral("<br/>")
                 << QStringLiteral("Op basis van het onderpand kan maximaal ") +
                        eigenBedrag(kEigenOnderpandFactor * t.Executiewaarde) + QStringLiteral(" worden geleend.") +
                        QStringLiteral("<p>");
    } else {
        t.Uitleg << QStringLiteral("Op basis van het onderpand kan nog maximaal ") +
                        eigenBedrag(t.MaxHypotheek - gevraagd) + QStringLiteral(" extra worden geleend.") +
                        QStringLiteral("<p>");
        inkomensRegel();
    }
    t.StatusTekst.clear();
    return 0;
}

} // namespace

// ---- Westland Utrecht --------------------------------------------------------------------------

std::uint8_t BlackboxMaximaalT::BerekenWestlandUtrecht(BlackboxMaatschappijT &aMaatschappij)
{
    // 1.
    if (!ConstantenT::IsWestlandUtrechtMij(aMaatschappij.GUID))
        return 7;
    // 2.
    Uitleg << QStringLiteral("De maximaaltoets van Westland Utrecht gebeurt m.b.v. de software van Westland Utrecht "
                             "zelf.<br/>")
           << QStringLiteral("Deze software houdt geen rekening met eventueel verminderd inkomen<br/>")
           << QStringLiteral("Ook geeft deze software geen mogelijkheid tot het berekenen van adviezen zoals een "
                             "financieringsruimte berekening.<p>")
           << QStringLiteral("<p><p>");
    // 3.
    TWUHmaximaal wuh;
    if (!wuh.geladen()) {
        StatusTekst = QStringLiteral("Berekening onmogelijk");
        MaxHypotheek = 0;
        Uitleg << QStringLiteral("De rekenmodule van WestlandUtrecht kan niet worden aangesproken.<p>")
               << QStringLiteral("Systeemmelding: ") + wuh.laadMelding();
        return 19;
    }
    // 4.
    const double client = InkomenVoorMaatschappij(aMaatschappij, false);
    const double partner = MetPartner ? InkomenVoorMaatschappij(aMaatschappij, true) : 0.0;
    wuh.InkomenAanvrager = client;
    wuh.AanvragerIsMan = ClientIsMan;
    wuh.LeeftijdAanvrager = getLeeftijdClient();
    wuh.LastenAftrekAanvrager = AlimentatieClient;
    wuh.LastenOverigAanvrager = kEigenKredietFactor * DoorlopendKredietClient + kEigenKredietFactor * AflopendKredietClient;
    wuh.MetPartner = MetPartner;
    if (MetPartner) {
        wuh.InkomenPartner = partner;
        wuh.PartnerIsMan = PartnerIsMan;
        wuh.LeeftijdPartner = getLeeftijdPartner();
        wuh.LastenAftrekPartner = AlimentatiePartner;
        wuh.LastenOverigPartner =
            kEigenKredietFactor * DoorlopendKredietPartner + kEigenKredietFactor * AflopendKredietPartner;
    }
    // 6.
    RegelTabellenT *regels = regelsVan(aMaatschappij);
    auto regel = [regels](int aRegel) { return regels ? regels->regelBedrag(aRegel) : 0.0; };
    const double toelage = 12 * regel(kEigenRegelToelage);
    OverschrijdingVerplichtingen = 0;
    const double lastenClient = MaandlastOverigClient * 12 + wuh.LastenOverigAanvrager;
    if (lastenClient > toelage)
        OverschrijdingVerplichtingen = lastenClient - toelage;
    const double lastenPartner = MaandlastOverigPartner * 12 + wuh.LastenOverigPartner;
    if (MaandlastOverigPartner + wuh.LastenOverigPartner > 0 && lastenPartner > toelage)
        OverschrijdingVerplichtingen += lastenPartner - toelage;
    // 7.
    RenteOpslag = BepaalRenteKortingen(aMaatschappij, partner, client, Executiewaarde);
    const double opslag = RenteOpslag + WUHGrootteOpslag(Hypotheekbedrag, ToetsRVPMaanden);
    // 8.
    ToetsinkomenTotaal = client + partner;
    wuh.Executiewaarde = Executiewaarde;
    wuh.SoortTransactie = SoortTransactie;
    wuh.BestaandeHypotheek = HuidigeHypotheek;
    wuh.BestaandeHypotheekConsumptief = HuidigeHypotheekBox3;
    wuh.Verbouwingsdeel = Verbouwingskosten;
    wuh.EigenMiddelen = WUHExternVermogen;
    wuh.EigenMiddelenAfkoop = WUHBestaandePolis;
    wuh.ConsumptiefDeel = HypotheekBox3;
    // 9.
    double rente = 0;
    if (const std::optional<std::uint8_t> code =
            componentRente(aMaatschappij, opslag, true, QStringLiteral("WUH"), rente))
        return *code;
    wuh.setRente(rente);
    // 10.
    wuh.Bereken();
    if (wuh.RetCode != 0) {
        StatusTekst = wuh.Melding;
        MaxHypotheek = 0;
        if (wuh.RetCode < 0)
            Uitleg << QStringLiteral("De rekenmodule van WestlandUtrecht kan met de huidige invoer geen maximaal "
                                     "berekening uitvoeren.<p>")
                   << QStringLiteral("Een mogelijke oorzaak is dat het box3-gedeelde van de gewenste hypotheek (") +
                          eigenBedrag(HypotheekBox3) +
                          QStringLiteral(") te hoog is om mee te kunnen financiëren.") + QStringLiteral("<br/>")
                   << QStringLiteral("Een andere mogelijkheid is, dat de bestaande hypotheek hoger is dan het "
                                     "maximaal te verstrekken bedrag<br/>");
        else
            Uitleg << QStringLiteral("De rekenmodule van WestlandUtrecht geeft de volgende foutmelding:<br/>")
                   << wuh.Melding + QStringLiteral("<p>");
        return 19;
    }
    // 11.
    MaxHypotheek = MaxHypotheekInkomen = MaxHypotheekInkomenNorm = wuh.MaxHypotheek;
    Status = gedragscodeVoorRoute(aMaatschappij, RenteOpslag, client, partner);
    VerplichteRisicodekking =
        Hypotheekbedrag > kEigenGroteLening ? std::max(0.0, Hypotheekbedrag - kEigenRisicoDeel * Executiewaarde) : 0.0;
    EigenOordeelT oordeel;
    oordeel.naam = aMaatschappij.DisplayNaam;
    oordeel.zonderExecutiewaarde = [&wuh] {
        wuh.Executiewaarde = 0;
        wuh.Bereken();
        return wuh.MaxHypotheek;
    };
    // 12.
    const std::uint8_t code = eigenOordeel(*this, wuh.Rente, regel(kEigenRegelAflossingsvrij), oordeel);
    // 13.
    if (code != 0)
        return code;
    QString tekst;
    const std::uint8_t geldigheid = ToetsOfferteGeldigheid(tekst, aMaatschappij);
    if (StatusTekst.isEmpty())
        StatusTekst = tekst;
    return geldigheid;
}

// ---- Nationale-Nederlanden ---------------------------------------------------------------------

std::uint8_t BlackboxMaximaalT::BerekenNationaleNederlanden(BlackboxMaatschappijT &aMaatschappij)
{
    if (!ConstantenT::IsNNMij(aMaatschappij.GUID))
        return 7;
    Uitleg << QStringLiteral("De maximaaltoets van Nationale Nederlanden gebeurt m.b.v. de software van Nationale "
                             "Nederlanden zelf.<br/>")
           << QStringLiteral("Deze software houdt geen rekening met eventueel verminderd inkomen<br/>")
           << QStringLiteral("Ook geeft deze software geen mogelijkheid tot het berekenen van adviezen zoals een "
                             "financieringsruimte berekening.<p>")
           << QStringLiteral("<p><p>");
    // A component that cannot be used gives no maximum, as with Westland
    // Utrecht (not a warning with a maximum of 0).
    TNNmaximaal nn;
    if (!nn.geladen()) {
        StatusTekst = QStringLiteral("Berekening onmogelijk");
        MaxHypotheek = 0;
        Uitleg << QStringLiteral("De rekenmodule van Nationale Nederlanden kan niet worden aangesproken.<p>")
               << QStringLiteral("Systeemmelding: ") + nn.laadMelding();
        return 19;
    }

    RegelTabellenT *regels = regelsVan(aMaatschappij);
    auto regel = [regels](int aRegel) { return regels ? regels->regelBedrag(aRegel) : 0.0; };
    auto regelJa = [regels](int aRegel) { return regels && regels->regelJa(aRegel); };

    // The incomes: 0 from the state-pension age at the reference date; the
    // pension income when that age is more than ten years ahead is 0.
    const TDateTime peildatum = Peildatum != 0 ? Peildatum : Ingangsdatum;
    auto inkomens = [&](bool aPartner, double &anInkomen, double &aPensioen, double &aGebruikt) {
        const TDateTime geboren = aPartner ? GeboortedatumPartner : GeboortedatumClient;
        const double nu = InkomenVoorMaatschappij(aMaatschappij, aPartner);
        const bool aowNu = AOWCalculationObjectT::isAOWGerechtigd(::Geboortedatum(geboren), ::Peildatum(peildatum));
        const bool aowBijIngang =
            AOWCalculationObjectT::isAOWGerechtigd(::Geboortedatum(geboren), ::Peildatum(Ingangsdatum));
        aPensioen = 0;
        if (!(AddMonths(-120, AOWCalculationObjectT::getAOWDatum(geboren)) >= Ingangsdatum)) {
            InkomenT inkomen = aPartner ? InkomenPartner : InkomenClient;
            aPensioen = inkomen.BerekenToetsinkomen(regels, aMaatschappij.GUID,
                                                    aPartner ? getLeeftijdClient() : getLeeftijdPartner(), nullptr,
                                                    Ingangsdatum, MetPartner,
                                                    aPartner ? KortingsjarenAOWPartner : KortingsjarenAOWClient, false,
                                                    true);
        }
        anInkomen = aowNu ? 0.0 : nu;
        aGebruikt = aowBijIngang ? aPensioen : nu;
    };
    auto kredietLast = [&](double aLast, double aDoorlopend) {
        if (regelJa(kEigenRegelAlleenKredietLast))
            return aLast * 12;
        return std::max(regel(kEigenRegelKredietLast) * aDoorlopend / 100 * 12, aLast * 12);
    };

    double clientGebruikt = 0;
    inkomens(false, nn.InkomenAanvrager, nn.PensioenInkomenAanvrager, clientGebruikt);
    nn.LeeftijdAanvrager = getLeeftijdClient();
    nn.AftrekAanvrager = AlimentatieClient;
    const double kredietClient = kredietLast(LastenKredietenClient, DoorlopendKredietClient);
    const double kredietPartner = kredietLast(LastenKredietenPartner, DoorlopendKredietPartner);
    nn.OverigeLastenAanvrager = MaandlastOverigClient * 12 + kredietClient;
    double partnerGebruikt = 0;
    if (MetPartner) {
        double inkomen = 0;
        double pensioen = 0;
        inkomens(true, inkomen, pensioen, partnerGebruikt);
        if (InkomenVoorMaatschappij(aMaatschappij, true) > 0) {
            nn.MetPartner = true;
            nn.InkomenPartner = inkomen;
            nn.PensioenInkomenPartner = pensioen;
            nn.LeeftijdPartner = getLeeftijdPartner();
            nn.AftrekPartner = AlimentatiePartner;
            nn.OverigeLastenPartner = MaandlastOverigPartner * 12 + kredietPartner;
        } else {
            // The charges of a partner without income are the client's.
            nn.OverigeLastenAanvrager += MaandlastOverigPartner * 12 + kredietPartner;
        }
    }
    nn.BedragBox3 = HypotheekBox3;
    nn.Looptijd = LooptijdJaren;
    nn.RenteVast = ToetsRVPMaanden / 12;
    nn.PremieStorting = PremieVerzekeringenPerJaar;

    const double toelage = 12 * regel(kEigenRegelToelage);
    OverschrijdingVerplichtingen = 0;
    if (MaandlastOverigClient * 12 + kredietClient > toelage)
        OverschrijdingVerplichtingen = MaandlastOverigClient * 12 + kredietClient - toelage;
    if (MetPartner && MaandlastOverigPartner + kredietPartner > 0 &&
        MaandlastOverigPartner * 12 + kredietPartner > toelage)
        OverschrijdingVerplichtingen += MaandlastOverigPartner * 12 + kredietPartner - toelage;

    RenteOpslag = BepaalRenteKortingen(aMaatschappij, partnerGebruikt, clientGebruikt, Executiewaarde);
    ToetsinkomenTotaal = nn.InkomenAanvrager + (nn.MetPartner ? nn.InkomenPartner : 0.0);
    Status = gedragscodeVoorRoute(aMaatschappij, RenteOpslag, clientGebruikt, partnerGebruikt);

    double rente = 0;
    if (const std::optional<std::uint8_t> code =
            componentRente(aMaatschappij, RenteOpslag, false, QStringLiteral("NNmax"), rente))
        return *code;
    nn.setToetsRente(rente);

    nn.Bereken();
    if (nn.RetCode > 0) {
        StatusTekst = nn.Melding;
        MaxHypotheek = 0;
        Uitleg << QStringLiteral("De rekenmodule van Nationale Nederlanden geeft de volgende foutmelding:<br/>")
               << nn.Melding + QStringLiteral("<p>");
        return 19;
    }
    if (nn.RetCode < 0 && nn.RetCode != -2)
        Uitleg << QStringLiteral("De rekenmodule van Nationale Nederlanden geeft de volgende waarschuwing:<br/>")
               << nn.Melding + QStringLiteral("<p>");

    MaxHypotheekInkomen = MaxHypotheekInkomenNorm = nn.MaxHypotheek;
    MaxHypotheek = Executiewaarde > 0 ? std::min(nn.MaxHypotheek, kEigenOnderpandFactor * Executiewaarde)
                                      : nn.MaxHypotheek;
    VerplichteRisicodekking =
        std::max(0.0, Hypotheekbedrag - regel(kEigenRegelRisicodekking) / 100 * WoningwaardeGebruikt);
    EigenOordeelT oordeel;
    oordeel.nn = true;
    oordeel.naam = aMaatschappij.DisplayNaam;
    const std::uint8_t code = eigenOordeel(*this, nn.ToetsRente, regel(kEigenRegelAflossingsvrij), oordeel);
    if (code != 0)
        return code;
    QString tekst;
    const std::uint8_t geldigheid = ToetsOfferteGeldigheid(tekst, aMaatschappij);
    if (StatusTekst.isEmpty())
        StatusTekst = tekst;
    return geldigheid;
}
