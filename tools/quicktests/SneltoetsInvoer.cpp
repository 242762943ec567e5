#include "tools/quicktests/SneltoetsInvoer.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalAlias.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/enum/Enumerations.h"
#include "products/productdb/ValWaarden.h"

#include <cmath>

namespace SneltoetsMelding {
const QString kGezamenlijkInkomen = QStringLiteral("Het gezamenlijk inkomen moet groter zijn dan nul.");
const QString kInkomen = QStringLiteral("Het inkomen moet groter zijn dan nul.");
const QString kKoopsom = QStringLiteral("Geef een koopsom op of maak het veld marktwaarde leeg.");
const QString kVerplicht = QStringLiteral("Voer minimaal alle verplichte velden in.");
const QString kLooptijd =
    QStringLiteral("Bij een hypotheek looptijd langer dan 30 jaar moet toch 30 jaar aangehouden worden.");

QString offerteRente(double aKapitaalrente)
{
    return QStringLiteral("Offerte rente moet liggen tussen 1 en 15%. Er wordt nu met standaard ") +
           QString::number(aKapitaalrente, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral("% gerekend.");
}

QString nhgMarktwaarde(double aMaximum)
{
    return QStringLiteral("Om voor NHG-garantie in aanmerking te komen, is de maximale marktwaarde van de aan te "
                          "kopen woning ") +
           FormatBedragKaal(true, true, aMaximum) + QLatin1Char('\n') +
           QStringLiteral("De opgegeven marktwaarde is dus te hoog om voor NHG garantie in aanmerking te komen.");
}
} // namespace SneltoetsMelding

namespace {

// Days before now of a birth date that makes a person 30, or past the
// state-pension age (the NHG dialog's figure is a year less).
constexpr double kDagenDertig = 10950;
constexpr double kDagenAOW = 24455;
constexpr double kDagenAOWNHG = 24090;
constexpr std::uint8_t kNationaliteitZonderVergunning = 26;
// The monthly charge the test counts per euro of credit.
constexpr double kKredietlastFactor = 0.02;

struct OmgevingT
{
    TDateTime nu;
    double kapitaalrente;
    std::function<double(int, double)> waarde;
};

OmgevingT omgeving(const SneltoetsOmgevingT &anOmgeving)
{
    OmgevingT o;
    o.nu = anOmgeving.nu ? anOmgeving.nu() : Now();
    o.kapitaalrente = anOmgeving.kapitaalrente ? anOmgeving.kapitaalrente() : BlackboxMaximaalT::getKapitaalrente();
    o.waarde = anOmgeving.waarde ? anOmgeving.waarde
                                 : [](int anId, double aDefault) { return ValWaardenT::Instance().GetWaarde(anId, aDefault); };
    return o;
}

// A norm of the product database, defaulted as the maximum defaults it (the
// shipped figures of the year).
double sneltoetsNorm(const OmgevingT &o, int anId)
{
    return o.waarde(anId, NormWaarde::Standaard(anId));
}

// One person's income, birth date, nationality and alimony (steps 2 and 3).
void vulPersoon(const SneltoetsPersoonT &aPersoon, SneltoetsSoortT aSoort, TDateTime aNu, InkomenT &anInkomen,
                TDateTime &aGeboortedatum, std::uint8_t &aNationaliteit, double &anAlimentatie)
{
    anInkomen.AantalDienstverbanden = 1;
    InkomenPartT &verband = anInkomen.GetInkomenUitVerband(0);
    if (aPersoon.aowPlus) {
        verband.Pensioen = SneltoetsWaarde(aPersoon.pensioen);
        aGeboortedatum = aNu - (aSoort == SneltoetsSoortT::NHGJuli2015 ? kDagenAOWNHG : kDagenAOW);
    } else {
        verband.VastInkomen() = SneltoetsWaarde(aPersoon.inkomen);
        verband.Overwerk = SneltoetsWaarde(aPersoon.overwerk);
        verband.Provisie = SneltoetsWaarde(aPersoon.provisie);
        verband.Maand13() = false;
        aGeboortedatum = aNu - kDagenDertig;
    }
    aNationaliteit = kNationaliteitZonderVergunning;
    anAlimentatie = SneltoetsWaarde(aPersoon.alimentatie) * 12;
    // The pension figure already holds the state pension.
    anInkomen.PensioenIsInclAOW = true;
}

// The monthly charge of one person's credits.
double kredietlast(const SneltoetsPersoonT &aPersoon, SneltoetsSoortT aSoort)
{
    if (aSoort == SneltoetsSoortT::NHGJuli2015)
        return kKredietlastFactor * SneltoetsWaarde(aPersoon.verplichting);
    return kKredietlastFactor * SneltoetsWaarde(aPersoon.aflopend) + kKredietlastFactor * SneltoetsWaarde(aPersoon.doorlopend);
}

} // namespace

int SneltoetsLooptijd(const QString &aTekst)
{
    return IsIntegerText(aTekst.trimmed()) ? aTekst.trimmed().toInt() : 0;
}

const std::array<SneltoetsBandT, 8> &SneltoetsBanden()
{
    static const std::array<SneltoetsBandT, 8> banden{{
        {"NHG", 99, 99},
        {"%MW = 49%  en/of %EW <60%", 59, 49},
        {"%MW = 59%   e/o %EW tussen 60-74% ", 74, 59},
        {"%MW = 65%   e/o %EW tussen 75-89% ", 89, 65},
        {"%MW = 80%   e/o %EW tussen 90-99% ", 99, 80},
        {"%MW = 94%   e/o %EW tussen 100-109% ", 109, 94},
        {"%MW = 100% e/o %EW tussen 110-124% ", 124, 100},
        {"%MW > 100%  e/o %EW > 124% ", 125, 105},
    }};
    return banden;
}

std::optional<double> LeesSneltoetsRente(const QString &aTekst)
{
    const QString tekst = aTekst.trimmed();
    int scheidingstekens = 0;
    int cijfers = 0;
    for (const QChar c : tekst) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            ++scheidingstekens;
        else if (c.isDigit() && c.unicode() < 128)
            ++cijfers;
        else
            return std::nullopt;
    }
    if (cijfers == 0 || scheidingstekens > 1)
        return std::nullopt;
    QString punt = tekst;
    punt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double waarde = punt.toDouble(&ok);
    return ok && std::isfinite(waarde) ? std::optional<double>(waarde) : std::nullopt;
}

SneltoetsControleT ControleerSneltoets(const SneltoetsWaardenT &aWaarden, SneltoetsSoortT aSoort)
{
    SneltoetsControleT c;
    const int termijn = SneltoetsLooptijd(aWaarden.looptijd);
    auto heeftInkomen = [](const SneltoetsPersoonT &p) { return SneltoetsWaarde(p.inkomen) >= 0 || SneltoetsWaarde(p.pensioen) >= 0; };
    bool rente = false;
    if (aWaarden.vasteRente) {
        // An empty rate, or one that reads as 0 or less, is missing; a text
        // that is no number goes on to the offered-rate message.
        const std::optional<double> r = LeesSneltoetsRente(aWaarden.rente);
        rente = !aWaarden.rente.trimmed().isEmpty() && (!r || *r > 0);
    } else {
        rente = aSoort == SneltoetsSoortT::NHGJuli2015 || aWaarden.band >= 0;
    }
    c.ok = heeftInkomen(aWaarden.client) && termijn > 0 && termijn <= 30 && rente && aWaarden.rvp > 0;
    if (aWaarden.heeftPartner)
        c.ok = c.ok && heeftInkomen(aWaarden.partner);

    double totaal = SneltoetsWaarde(aWaarden.client.inkomen) + SneltoetsWaarde(aWaarden.client.pensioen);
    if (aWaarden.heeftPartner)
        totaal += SneltoetsWaarde(aWaarden.partner.inkomen) + SneltoetsWaarde(aWaarden.partner.pensioen);
    if (totaal <= 0) {
        c.meldingen << (aWaarden.heeftPartner ? SneltoetsMelding::kGezamenlijkInkomen : SneltoetsMelding::kInkomen);
        c.ok = false;
    }
    if (aSoort == SneltoetsSoortT::Maximaal && !aWaarden.koopsom && aWaarden.marktwaarde) {
        c.meldingen << SneltoetsMelding::kKoopsom;
        c.ok = false;
    }
    if (!c.ok) {
        if (termijn <= 30) {
            c.meldingen << SneltoetsMelding::kVerplicht;
        } else {
            c.meldingen << SneltoetsMelding::kLooptijd;
            c.looptijdNaar30 = true;
        }
    }
    return c;
}

SneltoetsVullingT VulSneltoets(const SneltoetsWaardenT &aWaarden, SneltoetsSoortT aSoort, BlackboxMaximaalT &aTest,
                               const SneltoetsOmgevingT &anOmgeving)
{
    const OmgevingT o = omgeving(anOmgeving);
    const bool nhgDialoog = aSoort == SneltoetsSoortT::NHGJuli2015;
    MaximaalAliasT t(aTest);
    SneltoetsVullingT uitkomst;

    // Steps 2 to 5: the applicants, their incomes and credits.
    vulPersoon(aWaarden.client, aSoort, o.nu, aTest.InkomenClient, aTest.GeboortedatumClient,
               aTest.NationaliteitClient, aTest.AlimentatieClient);
    t.ManClient() = true;
    t.HeeftPartner() = aWaarden.heeftPartner;
    // The quick test knows no household beyond its applicants.
    aTest.Alleenstaand = !aWaarden.heeftPartner;
    if (aWaarden.heeftPartner) {
        vulPersoon(aWaarden.partner, aSoort, o.nu, aTest.InkomenPartner, aTest.GeboortedatumPartner,
                   aTest.NationaliteitPartner, aTest.AlimentatiePartner);
        if (!nhgDialoog) {
            aTest.AflopendKredietPartner = SneltoetsWaarde(aWaarden.partner.aflopend);
            t.KredietlimietPartner() = SneltoetsWaarde(aWaarden.partner.doorlopend);
        }
        t.KredietlastPartner() = kredietlast(aWaarden.partner, aSoort);
        t.ManPartner() = false;
    } else {
        aTest.InkomenPartner.Leeg();
        aTest.AlimentatiePartner = 0;
    }
    // A student loan weighs its DUO instalment as in every maximum (grossed
    // up by the factor of the test's rate); the NHG dialog of 2015 knows none.
    aTest.StudieschuldMaandlastClient = nhgDialoog ? 0.0 : SneltoetsWaarde(aWaarden.client.studielening);
    aTest.StudieschuldMaandlastPartner =
        nhgDialoog || !aWaarden.heeftPartner ? 0.0 : SneltoetsWaarde(aWaarden.partner.studielening);
    if (!nhgDialoog) {
        aTest.AflopendKredietClient = SneltoetsWaarde(aWaarden.client.aflopend);
        t.KredietlimietClient() = SneltoetsWaarde(aWaarden.client.doorlopend);
    }
    t.KredietlastClient() = kredietlast(aWaarden.client, aSoort);
    t.EigenaarClient() = true;
    t.EigenaarPartner() = true;

    // Steps 6 to 8: the transaction, term and collateral.
    if (!nhgDialoog) {
        aTest.SoortTransactie = aWaarden.nieuwbouw ? 1 : 2; // new build or existing home
        t.PremieLevensverzekering() = SneltoetsWaarde(aWaarden.premie) * 12;
        aTest.Executiewaarde = SneltoetsWaarde(aWaarden.executiewaarde);
    } else {
        t.PremieLevensverzekering() = 0;
        aTest.Executiewaarde = 0;
    }
    t.Looptijd() = SneltoetsLooptijd(aWaarden.looptijd);
    t.RenteVastPeriode() = ToetsRVPEnumerationT::getMaanden(aWaarden.rvp);
    t.GebruikExecutiewaarde() = true;
    t.HeeftKoopsubsidie() = false;
    t.ExecutiewaardeBekend() = aTest.Executiewaarde > 0;

    // Step 9: the rate, per lender from the band or one offered rate.
    if (!aWaarden.vasteRente) {
        t.VasteRente() = false;
        t.RenteUitTabel() = true;
        if (nhgDialoog) {
            t.PercentageEW() = 0;
        } else {
            const SneltoetsBandT &band = SneltoetsBanden().at(std::clamp(aWaarden.band, 0, kBandHoogste));
            t.PercentageEW() = band.percentageEW;
            t.PercentageMW() = band.percentageMW;
        }
    } else {
        t.RenteUitTabel() = false;
        const std::optional<double> rente = LeesSneltoetsRente(aWaarden.rente);
        if (rente && *rente >= 1 && *rente <= 15) {
            t.OfferteRente() = *rente;
        } else {
            uitkomst.meldingen << SneltoetsMelding::offerteRente(o.kapitaalrente);
            t.OfferteRente() = o.kapitaalrente;
        }
        t.VasteRente() = true;
    }

    // Steps 10 to 15: the dwelling, box 3, the property figures.
    t.SoortOnderpand() = 1;
    t.Box3Deel() = SneltoetsWaarde(aWaarden.box3);
    t.Box3Besteding() = SneltoetsWaarde(aWaarden.box3);
    aTest.InkomenClient.HeeftAfwijkendOverigInkomen() = false;
    aTest.InkomenPartner.HeeftAfwijkendOverigInkomen() = false;
    if (!nhgDialoog) {
        aTest.Koopsom = SneltoetsWaarde(aWaarden.koopsom);
        t.MarktwaardeNaVerbouwing() = SneltoetsWaarde(aWaarden.marktwaarde);
        t.Marktwaarde() = SneltoetsWaarde(aWaarden.marktwaarde);
        t.KostenKoper() =
            aWaarden.nieuwbouw ? 0 : aTest.Koopsom * sneltoetsNorm(o, NormWaarde::OverdrachtsbelastingEigenWoning);
    } else if (aWaarden.canon) {
        t.Canon() = *aWaarden.canon;
        aTest.ErfpachtWaarde = 100000;
    } else {
        t.Canon() = 0;
    }
    t.Passeerdatum() = FirstDayOfMonth(std::floor(o.nu) + 31);

    // Step 16: NHG, within the market-value limit.
    if (nhgDialoog) {
        aTest.NHG = true;
        t.AlleenNHGNormen() = true;
    } else {
        aTest.NHG = aWaarden.nhg;
        if (aWaarden.nhg) {
            const double maximum =
                sneltoetsNorm(o, NormWaarde::KostengrensNHGWoningen) / (1 + sneltoetsNorm(o, NormWaarde::KostenNHG));
            if (SneltoetsWaarde(aWaarden.marktwaarde) > maximum) {
                uitkomst.meldingen << SneltoetsMelding::nhgMarktwaarde(maximum);
                uitkomst.doorgaan = false;
            }
        }
    }
    return uitkomst;
}
