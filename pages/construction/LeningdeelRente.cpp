#include "pages/construction/LeningdeelRente.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "pages/construction/INGRenteService.h"
#include "pages/construction/LeningdeelProducten.h"
#include "pages/mortgage/financing/common/NHGGrenzen.h"
#include "products/constants/Constanten.h"
#include "products/records/MijDBLookups.h"

#include <QLocale>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

bool een(int aWaarde, std::initializer_list<int> aLijst)
{
    for (int w : aLijst)
        if (w == aWaarde)
            return true;
    return false;
}

bool een(const QString &aWaarde, std::initializer_list<const char *> aLijst)
{
    for (const char *w : aLijst)
        if (aWaarde == QLatin1String(w))
            return true;
    return false;
}

// A value rounded to a number of significant digits.
double significant(double aWaarde, int aCijfers)
{
    if (aWaarde == 0 || !std::isfinite(aWaarde))
        return aWaarde;
    const int macht = aCijfers - 1 - int(std::floor(std::log10(std::fabs(aWaarde))));
    const double factor = std::pow(10.0, macht);
    return std::round(aWaarde * factor) / factor;
}

// Dutch whatever the system's language ("96,3").
QString vast(double aWaarde, int aDecimalen)
{
    return FixedText(aWaarde, aDecimalen);
}

// The line of the maximum test's surcharge without an active current
// account (lender 272).
const QString kZonderBetaalrekening = QStringLiteral("Afzien van Actieve Betaalrekening Korting");

const QString kWUInruil = QStringLiteral("Westland Utrecht inruil rentekorting voor de gekozen rentevastperiode:");
const QString kNNInruil = QStringLiteral("Nationale Nederlanden inruil rentekorting:");

// Replaces an earlier exchange line (with the line break before it and all
// after it) and appends the new one when there is a discount.
void zetInruilRegel(DataStringFieldT &aTekst, const QString &aKop, bool aAan, double aKorting)
{
    QString tekst = aTekst.getValue();
    const int at = tekst.indexOf(aKop);
    if (at >= 0) {
        int begin = at;
        if (begin >= 2 && tekst.mid(begin - 2, 2) == QLatin1String("\r\n"))
            begin -= 2;
        tekst.truncate(begin);
    }
    if (aAan && aKorting > 0)
        tekst += QStringLiteral("\r\n") + aKop + QLatin1Char(' ') + vast(significant(aKorting, 1), 2)
                 + QStringLiteral("  %") + QStringLiteral("\r\n");
    if (tekst != aTekst.getValue())
        aTekst.setValue(tekst);
}

} // namespace

bool IsINGGeldverstrekker(int aMaatschappij)
{
    return ConstantenT::IsINGMij(aMaatschappij);
}

bool IsNNGeldverstrekker(int aMaatschappij)
{
    return ConstantenT::IsNNMij(aMaatschappij);
}

bool IsSNSPersoneelsProduct(const QString &aProduct)
{
    const QString code = aProduct.toUpper();
    return code.startsWith(QLatin1String("SNSPB_")) || code == QLatin1String("SNSPEIH");
}

QString NHGRenteBovenWaarde(double aPercMW, double aMarktwaarde, double anEnergieBesteed, const NHGGrenzenT &aGrenzen)
{
    if (!(aPercMW > 0))
        return QString();
    // The loan limit on the value as a share of it: the value plus only the
    // energy money spent, capped, as the financing pages and the maximum
    // weigh it. Without the value itself no energy money can be weighed.
    const double waarde = aMarktwaarde > 0 ? aMarktwaarde : 100.0;
    const double energie = aMarktwaarde > 0 && anEnergieBesteed > 0 ? anEnergieBesteed : 0.0;
    const double telt = RoundHalfEven(aGrenzen.waardegrensVoor(waarde, energie) * 100 / waarde, 2);
    if (!(aPercMW > telt))
        return QString();
    QString tekst = QStringLiteral("NHG is niet mogelijk: de lening is %1% van de marktwaarde en NHG staat ten "
                                   "hoogste %2% toe")
                        .arg(RenteGetal(aPercMW), RenteGetal(telt));
    const double lift = energie > 0 ? RoundHalfEven(aGrenzen.waardegrensVoor(waarde, energie) -
                                                    aGrenzen.waardegrensVoor(waarde, 0))
                                    : 0.0;
    if (lift > 0)
        tekst += QStringLiteral(" (de marktwaarde met %1 aan energiebesparende voorzieningen)")
                     .arg(FormatBedragKaal(lift, true));
    else if (aGrenzen.margeEnergie > aGrenzen.margeMarktwaarde)
        tekst += QStringLiteral(" (meer met energiebesparende voorzieningen: het bedrag ervan, tot %1% van de "
                                "marktwaarde)")
                     .arg(QString::number(RoundHalfEven(aGrenzen.margeEnergie * 100)));
    return tekst + QStringLiteral(". De NHG-rente geldt daarom niet voor dit leningdeel. Verlaag de lening of breng "
                                  "eigen geld in (tab \"Hypotheek\", de financieringsgegevens) tot ten hoogste %1% "
                                  "van de marktwaarde, of zet daar NHG uit.")
                      .arg(RenteGetal(telt));
}

double NHGLtv(const HypotheekBerekeningItemDataT &aBerekening, double aPercMW)
{
    const double marktwaarde = aBerekening.getScenariosVervolg().Marktwaarde.getValue();
    const double restschuld = aBerekening.getTeFinancierenRestschuld();
    if (!(marktwaarde > 0) || !(restschuld > 0))
        return aPercMW;
    return RoundHalfEven(aPercMW - restschuld * 100 / marktwaarde, 2);
}

QString RenteGetal(double aWaarde)
{
    // A rate less a surcharge (4.1 - 0.25) is no exact binary number: rounded
    // to millionths it shows as the rate it is, not as 3.8499999999999996.
    const double rente = std::round(aWaarde * 1e6) / 1e6;
    // Rates are quoted to two decimals, in Dutch whatever the system's
    // language ("3,95", "5,10"); a finer rate keeps its own digits.
    if (std::abs(rente * 100 - std::round(rente * 100)) < 1e-6)
        return FixedText(rente, 2);
    return FloatToText(rente);
}

double PasRenteAan(LeningdeelProductenT &aProducten, HypotheekBerekeningItemDataT &aBerekening,
                   const RenteContextT &aContext, const std::optional<BlackboxRVPT> &aPeriode, double aRente)
{
    const int mij = aContext.maatschappij;
    const QString &product = aContext.product;
    if (IsINGGeldverstrekker(mij) && aContext.ingService)
        return aRente;
    auto kenmerk = [&aBerekening](int n) { return aBerekening.getProductKenmerk(n); };
    auto heeft = [&kenmerk](int n) { return kenmerk(n) != 0; };
    auto waarde = [&aProducten](int n, double d) { return aProducten.waarde(n, d); };
    const bool periode = aPeriode.has_value();
    const int vorm = periode ? aPeriode->Vorm : 0;
    const int lengte = periode ? aPeriode->LooptijdInMaanden : 0;
    auto vormIs = [&](int v) { return periode && vorm == v; };
    double rente = aRente;

    // R1
    if (aProducten.inGroep(QStringLiteral("DB"), mij) && aProducten.waardeInt(181, 0) != 0
        && Today() + 60 > aBerekening.getIngangsdatum() && vormIs(2))
        rente += waarde(182, 0);
    // R2
    if (mij == ConstantenT::MijAegon && kenmerk(61) == 3 && periode) {
        if (vorm == 2 || een(product, {"AEGKRT", "AEGKRToff", "AEGKRTNEW"}) || aPeriode->Rentebedenktijd >= 1)
            rente -= waarde(307, 0.15);
    }
    // R3
    if (IsINGGeldverstrekker(mij) && vormIs(2)) {
        if (aBerekening.SoortScenario.getValue() == 0 && mij == 274 && heeft(47))
            rente += waarde(276, 0.3);
        if (mij == 274 && heeft(46))
            rente += waarde(277, 0.3);
        if (mij == 274 && heeft(48))
            rente += waarde(278, 0.2);
        if (mij == 276 && !heeft(40))
            rente -= 0.25;
        if (mij == 272) {
            if (!heeft(75))
                rente -= 0.25;
            if (heeft(41))
                rente += 0.2;
            // The calculation's surcharge holds the one without an active
            // current account where its line says so; that one holds for
            // fixed rates only.
            if (aBerekening.RenteOpslagTekst.getValue().contains(kZonderBetaalrekening))
                rente -= waarde(397, 0.25);
        }
        if (mij == 274 && heeft(49))
            rente += waarde(279, 0.1);
    }
    // R4
    if (mij == ConstantenT::MijBLG && een(product, {"BLGSEW", "BLGEFF"})
        && !(aBerekening.Adviesvergoedingen.getAfsluitPercentage() > 0) && aContext.leningdeelBedrag > 25000)
        rente -= 0.1;
    // R5
    if (mij == ConstantenT::MijSNSBank
        && een(product, {"SNSBSEWDAG", "SNSBSEWOFF", "SNSBBEWDAG", "SNSBBEWOFF", "SNSBBELDAG", "SNSBBELOFF",
                         "SNSBDAFDAG", "SNSBDAFOFF", "SNSBEIH"})
        && kenmerk(64) == 2)
        rente -= 0.1;
    // R6
    if (een(mij, {292, 328, 329, 338, 351, 352, 384, 386, 387, 406, 407}) && heeft(73) && periode) {
        if (aBerekening.MaximaalRenteVastPeriode.getMaanden() > 11) {
            if (lengte < 12)
                rente += 0.2;
        } else if (lengte > 11) {
            rente -= 0.2;
        }
    }
    // R7
    if (ConstantenT::IsABNAMROMij(mij) && vormIs(2)) {
        if (aBerekening.ABNAMROBetaalrek.getValue())
            rente += 0.2;
        if (heeft(78))
            rente += 0.2;
    }
    // R8
    if (mij == 38 && vormIs(2)) {
        if (kenmerk(59) == 3)
            rente -= waarde(301, 0.1);
        else if (kenmerk(59) == 0)
            rente -= waarde(303, 0.2);
    }
    // R9
    if (mij == ConstantenT::MijBLG && periode) {
        if (vorm == 2 && lengte == 1) {
            if (kenmerk(60) == 3)
                rente -= waarde(302, 0);
            else if (kenmerk(60) == 0)
                rente -= waarde(303, 0.2);
        }
        if (waarde(304, 0) > 0 && aPeriode->Rentebedenktijd == 0 && vorm == 1 && een(lengte, {12, 60, 72, 120})) {
            if (kenmerk(60) == 3)
                rente += waarde(305, 0.3);
            else if (kenmerk(60) == 0)
                rente += waarde(306, 0.4);
        }
    }
    // R10
    if (mij == ConstantenT::MijId235 && periode && vorm != 1)
        rente = aProducten.renteEnTekst(product, aPeriode->Naam, aContext.nhg, aContext.percEW, aContext.percMW).rente;
    // R11
    if (ConstantenT::IsWestlandUtrechtMij(mij)) {
        if (aBerekening.getScenariosVervolg().IsNettoHypotheek.getValue()
            && een(product, {"WUSPX", "WUVABEL", "WUSP", "WUVAABEW", "WUVBBEL", "WUVBEBEW", "WUBMSP", "WUBMSPX",
                             "WUBMVABEL", "WUBMVAABEW", "WUBMVBBEL", "WUBMVBEBEW"}))
            rente -= 0.14;
        if (periode) {
            const bool nietVastMetBedenktijd = vorm != 1 || aPeriode->RentebedenktijdVorm != 1;
            if (mij == 80 && nietVastMetBedenktijd) {
                if (aBerekening.WULoyaliteitskorting.getValue())
                    rente += 0.1;
                if (aBerekening.WUOffertekorting.getValue())
                    rente += 0.2;
            }
            const double bedrag = aBerekening.getHypotheekbedrag();
            if (bedrag > 200000 && bedrag < 300000 && lengte < 120)
                rente += waarde(197, 0.2);
            else if (bedrag >= 300000 && lengte < 120)
                rente += waarde(198, 0.3);
            const double korting = aContext.renteInruilLooptijd + aContext.renteInruilRVP;
            if (aContext.provisieKeuze) {
                if (aContext.renteInruilLooptijd > 0 || aContext.renteInruilRVP > 0)
                    rente -= korting;
            } else {
                rente += korting;
            }
        }
    }
    // R12, R13
    if (product.toUpper() == QLatin1String("WOONMBBEL") && heeft(55))
        rente -= 0.2;
    if (product.toUpper() == QLatin1String("MTVBEL") && heeft(56))
        rente -= 0.2;
    // R14
    if (aProducten.inGroep(QStringLiteral("ING"), mij) && aProducten.waardeInt(189, 0) != 0 && vormIs(2))
        rente += 0.4;
    // R15
    if (mij == 339 && heeft(67) && vormIs(2))
        rente += waarde(356, 0.15);
    // R16
    if (mij == 268 && kenmerk(36) == 1) {
        if (product == QLatin1String("ZLBVSEW"))
            rente += 0.2;
        else if (product == QLatin1String("ZLBVSP"))
            rente += 0.15;
    }
    // R17
    if (IsNNGeldverstrekker(mij)) {
        const double v330 = waarde(330, 0);
        if (v330 != 0 && periode) {
            const bool kort = aPeriode->RentebedenktijdVorm == 1 && een(lengte, {12, 24, 60});
            if (!aBerekening.RenteOpslagTekst.getValue().contains(QLatin1String("[NN03125]"))) {
                if (kort && aBerekening.SoortScenario.getValue() != 2)
                    rente += v330;
            } else if (!kort) {
                rente -= v330;
            }
        }
        if (aContext.provisieKeuze && aContext.renteInruilLooptijd > 0)
            rente -= aContext.renteInruilLooptijd;
    }
    return rente;
}

double GetRentegarantieRente(LeningdeelProductenT &aProducten, const QString &aProduct, const QString &aNaam)
{
    static constexpr std::pair<int, int> kWaarden[] = {
        {12, 311},  {24, 312},  {36, 313},  {48, 314},  {60, 315},  {72, 316},  {84, 317},  {96, 318},
        {108, 319}, {120, 320}, {132, 321}, {144, 322}, {156, 323}, {168, 324}, {180, 325}, {240, 326}};
    const int lengte = aProducten.rvpLooptijd(aProduct, aNaam, 1);
    for (const auto &[maanden, nummer] : kWaarden)
        if (maanden == lengte)
            return aProducten.waarde(nummer, 0);
    return 0;
}

double PersoneelsrenteTweeDerde(double aRente, bool aClient, bool aPartner, bool aRekenMetKorting)
{
    if (!aClient && !aPartner)
        return aRente;
    if (!aRekenMetKorting)
        return aRente;
    return std::trunc(aRente * 2 / 3 * 4) / 4;
}

double PersoneelsrenteKorting(double aRente, bool aClient, bool aPartner, double aDeeltijdClient,
                              double aDeeltijdPartner)
{
    if (!aClient && !aPartner)
        return aRente;
    double korting = 30;
    if (aClient && aDeeltijdClient >= 1 && aDeeltijdClient <= 99)
        korting = aDeeltijdClient / 100 * 30;
    if (aPartner && aDeeltijdPartner >= 1 && aDeeltijdPartner <= 99)
        korting = aDeeltijdPartner / 100 * 30;
    return std::trunc(aRente * (100 - korting) / 100 * 10) / 10;
}

RentelijstT BouwRentelijst(LeningdeelProductenT &aProducten, HypotheekBerekeningItemDataT &aBerekening,
                           const RentelijstInvoerT &anInvoer)
{
    RentelijstT lijst;
    const RenteContextT &c = anInvoer.context;
    const bool snsBudget =
        c.maatschappij == ConstantenT::MijSNSBank && een(c.product, {"SNSBEIH", "SNSBERH"});
    // The tool's rates hold the surcharges it knows, as the rate field takes
    // them: the calculation's surcharge, found by the maximum test perhaps
    // while the tool refused, is the sheet's.
    double opslag = anInvoer.snsPersoneel || snsBudget || anInvoer.ing ? 0 : aBerekening.RenteOpslag.getValue();

    QStringList namen;
    if (anInvoer.ing) {
        if (!anInvoer.ing->fout.isEmpty()) {
            lijst.ingFout = anInvoer.ing->fout;
            return lijst;
        }
        for (const INGRentePeriodeT &p : anInvoer.ing->perioden)
            namen << p.naam;
    } else {
        namen = aProducten.rvpNamen(c.product);
    }

    const bool wu = ConstantenT::IsWestlandUtrechtProduct(c.product);
    const bool nn = IsNNGeldverstrekker(c.maatschappij);
    const bool inruil = c.provisieKeuze && (c.renteInruilLooptijd > 0 || c.renteInruilRVP > 0);
    const int soort = anInvoer.soortScenario;
    // A loan above the share of the value NHG guarantees gets no NHG rate.
    const bool nhgBoven =
        c.nhg && !NHGRenteBovenWaarde(NHGLtv(aBerekening, c.percMW), aBerekening.getScenariosVervolg().Marktwaarde.getValue(),
                                      aBerekening.getEnergieBesparendeVoorzieningen(), NHGGrenzenT::uit())
                      .isEmpty();
    QString opmerking;
    for (int i = 0; i < namen.size(); ++i) {
        const QString &naam = namen.at(i);
        double rente = 0;
        double plafond = 0;
        bool geenRente = false;
        std::optional<BlackboxRVPT> periode;
        if (anInvoer.ing) {
            const INGRentePeriodeT &p = anInvoer.ing->perioden.at(i);
            rente = p.rente;
            BlackboxRVPT rvp;
            rvp.Naam = p.naam;
            rvp.LooptijdInMaanden = p.maanden;
            rvp.Vorm = p.soort;
            periode = rvp;
        } else {
            const RenteEnTekstT r =
                nhgBoven ? RenteEnTekstT{} : aProducten.renteEnTekst(c.product, naam, c.nhg, c.percEW, c.percMW);
            rente = r.rente;
            geenRente = !(r.rente > 0) && !anInvoer.snsPersoneel;
            plafond = r.renteplafond;
            if (!r.opmerking.isEmpty())
                opmerking = r.opmerking;
            periode = aProducten.rvp(c.product, naam);
        }
        if ((anInvoer.personeelTweeDerde || anInvoer.personeelKorting)
            && (anInvoer.personeelClient || anInvoer.personeelPartner)) {
            rente = anInvoer.personeelTweeDerde
                        ? PersoneelsrenteTweeDerde(rente, anInvoer.personeelClient, anInvoer.personeelPartner, true)
                        : PersoneelsrenteKorting(rente, anInvoer.personeelClient, anInvoer.personeelPartner,
                                                 anInvoer.deeltijdClient, anInvoer.deeltijdPartner);
            opslag = 0;
        }
        if (wu && inruil) {
            rente += opslag;
            if (naam != anInvoer.gekozenPeriode)
                rente += c.renteInruilLooptijd + c.renteInruilRVP;
        } else if (nn) {
            rente += opslag;
            if (!(c.provisieKeuze && c.renteInruilLooptijd > 0))
                rente -= c.renteInruilLooptijd;
        } else {
            rente += opslag;
        }
        const int vorm = periode ? periode->Vorm : 0;
        const int lengte = periode ? periode->LooptijdInMaanden : 0;
        bool verborgen = false;
        if (anInvoer.snsPersoneel && vorm != 1 && vorm != 2)
            verborgen = true;
        if (soort == 3 && c.maatschappij == 343 && vorm == 1 && periode && periode->RentebedenktijdVorm != 1
            && lengte == 12)
            verborgen = true;
        if (MijDBLookupsT::Is2plusX(naam) && een(soort, {0, 2, 3}))
            verborgen = true;
        if (anInvoer.snsPersoneel) {
            rente = aProducten.snsLijsttarief(naam, c.nhg, c.percEW, rente);
            rente = std::trunc(rente * 70) / 100;
        }
        if (verborgen)
            continue;
        RentelijstRijT rij;
        rij.naam = naam;
        if (geenRente) {
            // The sheet has no rate for the loan's band: the row says so,
            // never a rate of 0,00 % or of the surcharge alone.
            rij.tekst = QStringLiteral("geen rente bij deze verhouding lening/waarde");
            lijst.rijen << rij;
            lijst.namen << naam;
            continue;
        }
        rente = PasRenteAan(aProducten, aBerekening, c, periode, rente);
        rij.rente = rente;
        rij.tekst = vorm == 5 ? RenteGetal(rente) + QStringLiteral("% (renteplafond ") + RenteGetal(plafond)
                                    + QStringLiteral("%)")
                              : RenteGetal(rente) + QStringLiteral("%");
        lijst.rijen << rij;
        lijst.namen << naam;
    }

    if (anInvoer.ing) {
        lijst.inclusief = QStringLiteral("\r\nInclusief:\r\nde opslagen en kortingen die de rentetool rekent (voor de "
                                         "gekozen rentevastperiode onder \"Opmerkingen t.a.v. rente\").");
    } else if (snsBudget) {
        lijst.lijstTekst = QStringLiteral("Budget-rente opties zijn niet van toepassing bij Extra Inkomen "
                                          "Hypotheek en Extra Ruimte Hypotheek.\r\n \r\n");
    } else {
        if (wu)
            zetInruilRegel(aBerekening.RenteOpslagTekst, kWUInruil, c.provisieKeuze,
                           c.renteInruilLooptijd + c.renteInruilRVP);
        else if (nn)
            zetInruilRegel(aBerekening.RenteOpslagTekst, kNNInruil, c.provisieKeuze, c.renteInruilLooptijd);
        const QString opslagTekst = anInvoer.snsPersoneel ? QString() : aBerekening.RenteOpslagTekst.getValue();
        if (opslag != 0 || !opslagTekst.isEmpty())
            lijst.inclusief = QStringLiteral("\r\nInclusief:\r\n") + opslagTekst;
    }
    if (!opmerking.isEmpty())
        lijst.lijstTekst += QStringLiteral("\r\n") + opmerking;
    const double kosten = aBerekening.administratiekosten.getValue();
    if (kosten > 0) {
        const double totaal = anInvoer.hypotheekTotaal;
        const double aandeel = totaal != 0 ? (totaal - anInvoer.bedragBox3) / totaal * 100 : 0;
        lijst.lijstTekst += QStringLiteral("\r\n") + QStringLiteral("LET OP !! Bij deze hypotheek wordt ")
                            + FormatBedragKaal(true, true, kosten)
                            + QStringLiteral(" administratiekosten per maand in rekening gebracht. Deze kosten "
                                             "zijn voor ")
                            + vast(significant(aandeel, 3), 1) + QStringLiteral("% fiscaal aftrekbaar.")
                            + QStringLiteral("\r\n\r\n");
    }
    return lijst;
}
