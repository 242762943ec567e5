// The lenders' rate discounts and surcharges: one ordered table of rules,
// each a lender (or group), a condition, an effect on the total and the
// lines it writes; and the ELQ surcharges by product class and
// loan-to-value band.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "products/constants/Constanten.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cmath>
#include <vector>

namespace {

using W = NormWaarde::IdT;
using O = MaximaalProductOptiesT;

constexpr int kAantalRegels = 84;

// The lenders of the ING group that count as the first mortgage's lender.
constexpr int kINGGroep[] = {3, 7, 43, 66, 80, 187};

// ---- Figures in the lines ---------------------------------------------------------------------

QString bedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

// The shortest decimal text ("0,2", "1").
QString getal(double aWaarde)
{
    return ProgramFormatT().algemeen(aWaarde);
}

// Rounded to a number of significant digits, then written with a fixed
// number of decimals ("-0,2" for -0.2 at two digits and one decimal).
QString significant(double aWaarde, int aCijfers, int aDecimalen)
{
    double afgerond = aWaarde;
    if (aWaarde != 0 && std::isfinite(aWaarde)) {
        const double schaal = std::pow(10.0, std::floor(std::log10(std::fabs(aWaarde))) + 1 - aCijfers);
        afgerond = std::round(aWaarde / schaal) * schaal;
    }
    return ProgramFormatT().vast(afgerond, aDecimalen);
}

// ---- Facts of the case ------------------------------------------------------------------------------

// The self-employed income of an applicant: the lower of the business's
// current and last full year.
double zelfstandigInkomen(const InkomenT &anInkomen)
{
    return std::min(anInkomen.Ondernemer.Jaarcijfers[0], anInkomen.Ondernemer.Jaarcijfers[1]);
}

bool heeftZelfstandigInkomen(const BlackboxMaximaalT &t)
{
    return zelfstandigInkomen(t.InkomenClient) > 0 || (t.MetPartner && zelfstandigInkomen(t.InkomenPartner) > 0);
}

// An income on the applicant's own statement is tested gross.
bool heeftEigenVerklaring(const BlackboxMaximaalT &t)
{
    return t.InkomenClient.BrutoToetsen || (t.MetPartner && t.InkomenPartner.BrutoToetsen);
}

// The lender of the current mortgage is known (neither none nor unknown) and
// outside the ING group.
bool eersteHypotheekBuitenING(const BlackboxMaximaalT &t)
{
    return t.HDNMaatschappijId > 0 &&
           std::find(std::begin(kINGGroep), std::end(kINGGroep), t.HDNMaatschappijId) == std::end(kINGGroep);
}

// What the rules read: the test, the lender record, the arguments and the
// rules that applied so far.
struct KortingT
{
    BlackboxMaximaalT &t;
    const BlackboxMaatschappijT &mij;
    double inkomenClient;
    double inkomenPartner;
    double executiewaarde;
    std::bitset<kAantalRegels + 1> toegepast;

    double waarde(int anId) const { return NormWaarde::Lees(t.productDb(), anId); }
    int waardeInt(int anId) const { return NormWaarde::LeesInt(t.productDb(), anId); }
    double inkomen() const { return inkomenClient + inkomenPartner; }
    // The lender's rate came from its rate tool and holds the tool's
    // surcharges; a tool in use that did not answer left the sheet's rate.
    bool ingRenteService() const { return t.RenteUitRentetool; }
};

// ---- Pieces of the rules --------------------------------------------------------------------------

using VoorwaardeT = bool (*)(const KortingT &);
using BedragT = double (*)(const KortingT &);
using TekstT = QString (*)(const KortingT &);

bool altijd(const KortingT &)
{
    return true;
}
template <double O::*V>
bool gezet(const KortingT &k)
{
    return k.t.*V != 0;
}
template <double O::*V>
bool nietGezet(const KortingT &k)
{
    return k.t.*V == 0;
}
template <bool O::*V>
bool kenmerk(const KortingT &k)
{
    return k.t.*V;
}
template <bool O::*V>
bool geenKenmerk(const KortingT &k)
{
    return !(k.t.*V);
}
template <std::int32_t O::*V, int aWaarde>
bool kenmerkIs(const KortingT &k)
{
    return k.t.*V == aWaarde;
}
template <std::uint8_t MaximaalLeningT::*V, int aEen, int aAnder>
bool eenVan(const KortingT &k)
{
    return k.t.*V == aEen || k.t.*V == aAnder;
}

template <double aBedrag>
double vast(const KortingT &)
{
    return aBedrag;
}
template <int anId>
double waarde(const KortingT &k)
{
    return k.waarde(anId);
}
template <double O::*V>
double veld(const KortingT &k)
{
    return k.t.*V;
}

QString passerenBinnen(const KortingT &k)
{
    return QStringLiteral("Rente korting Passeren binnen ") + QString::number(k.waardeInt(W::LooptijdOpslag167)) +
           QStringLiteral(" maanden = -0,1%");
}
QString passerenNa(const KortingT &k)
{
    return QStringLiteral("Rente opslag Passeren na ") + QString::number(k.waardeInt(W::LooptijdOpslag167)) +
           QStringLiteral(" maanden = 0,1%");
}
QString nieuwbouwActieNN(const KortingT &k)
{
    return QStringLiteral("Rentekortingactie Nieuwbouw =") + significant(-k.waarde(W::KortingNieuwbouwNN), 2, 1) +
           QStringLiteral("%.");
}

// Lender 91 with income on the applicant's own statement, no NHG and a loan
// within a band of amount and forced-sale value.
template <int aGrens, int aPercentage>
bool zelfverklaardBand(const KortingT &k)
{
    return heeftEigenVerklaring(k.t) && !k.t.NHG && k.t.Hypotheekbedrag <= k.waarde(aGrens) &&
           k.t.Hypotheekbedrag <= k.waarde(aPercentage) / 100 * k.executiewaarde;
}

// Delta Lloyd's NHG discount below 90 % of the value counts only for fixed
// periods of five years and more.
bool nhgOnder90(const KortingT &k)
{
    const BlackboxMaximaalT &t = k.t;
    return k.waardeInt(W::ActieNHGDeltaLloyd) == 1 && t.WoningwaardeGebruikt > 0 && t.NHG &&
           t.Hypotheekbedrag / t.WoningwaardeGebruikt <= 0.9;
}

// NN's action for movers, increases and refinancing.
bool doorstromersNN(const KortingT &k)
{
    const BlackboxMaximaalT &t = k.t;
    const bool soort = t.SoortTransactie == 4 || t.SoortTransactie == 3 ||
                       (t.SoortTransactie != 5 && t.HuidigeKoopwoning);
    return soort && k.waarde(W::ActieDoorstromersNN) != 0;
}
bool rvpMetActie(const KortingT &k)
{
    return k.t.ToetsRVPMaanden == 12 || k.t.ToetsRVPMaanden == 24 || k.t.ToetsRVPMaanden == 60;
}

bool nieuwbouw(const KortingT &k)
{
    return k.t.SoortTransactie == 1;
}
bool nieuwbouwActie(const KortingT &k)
{
    return nieuwbouw(k) && k.waarde(W::ActieNieuwbouwNN) != 0;
}

double hoofdsomWU(const KortingT &k)
{
    const BlackboxMaximaalT &t = k.t;
    return t.Hypotheekbedrag + (t.SoortTransactie == 4 || t.SoortTransactie == 5 ? t.HuidigeHypotheek : 0);
}

bool ingBeschikbaar(const KortingT &k)
{
    return k.ingRenteService();
}
template <bool O::*V, bool aGezet>
bool zonderINGService(const KortingT &k)
{
    return !k.ingRenteService() && (k.t.*V) == aGezet;
}

// The ING lenders' surcharge for a second mortgage whose first mortgage lies
// with another lender.
bool tweedeHypotheekBuitenING(const KortingT &k)
{
    const BlackboxMaximaalT &t = k.t;
    return t.SoortTransactie == 5 && eersteHypotheekBuitenING(t) &&
           k.mij.HDNcode.toUpper() != t.HDNMaatschappijCode && t.HDNMaatschappijId != 256;
}

// ---- The table ---------------------------------------------------------------------------------------

enum class EffectT { Geen, Plus, Min, Wordt };

// The lenders a rule is for: ids, the sub-lenders of a head lender of the
// product database, or a fixed set of the lender constants.
struct LenersT
{
    std::vector<int> ids;
    const char *groep = nullptr;
    bool (*reeks)(int) = nullptr;

    bool bevat(const KortingT &k, int anId) const
    {
        return std::find(ids.begin(), ids.end(), anId) != ids.end() || (reeks && reeks(anId)) ||
               (groep && k.t.productDb().inGroep(QString::fromLatin1(groep), anId));
    }
};

LenersT mij(std::vector<int> anIds)
{
    return LenersT{std::move(anIds)};
}
LenersT groep(const char *aHoofdCode, std::vector<int> anIds = {})
{
    return LenersT{std::move(anIds), aHoofdCode};
}
LenersT reeks(bool (*aReeks)(int))
{
    return LenersT{{}, nullptr, aReeks};
}

// One rule: for its lenders, when the condition holds, the effect on the
// total (+x, -x, = x) and its lines. A rule whose line or effect depends on
// a further condition is written as two rows with the same number.
struct RenteKortingRegelT
{
    int nummer;
    LenersT leners;
    VoorwaardeT voorwaarde;
    EffectT effect = EffectT::Geen;
    BedragT bedrag = nullptr;
    QStringList regels = {};
    TekstT tekst = nullptr;
};

const std::vector<RenteKortingRegelT> &renteKortingRegels()
{
    using E = EffectT;
    static const std::vector<RenteKortingRegelT> theRegels = [] {
        const QString opslagDagrente =
            QStringLiteral("Renteopslag dagrente = +0,25%. (geldt niet voor variabele- en Krediethypotheekrente)");
        const QString offerteIsPasseer = QStringLiteral("Offerterente = passeerrente");
        const QString geldigheid4Maanden = QStringLiteral("Rente Opslag geldigheidsduur offerte wordt 4 maanden = +0,1%");
        const QString rentekeuzeOfferte = QStringLiteral("Uw rentekeuze is offerterente.");
        const LenersT zeroLeners = mij({328, 329, 338, 351, 352, 386, 387, 406, 407});
        LenersT annuiteitLeners = zeroLeners;
        annuiteitLeners.ids.insert(annuiteitLeners.ids.end(), {292, 384});

        return std::vector<RenteKortingRegelT>{
            {1, mij({91}), zelfverklaardBand<W::GrensZelfverklaard1, W::PercentageZelfverklaard1>, E::Wordt,
             waarde<W::OpslagZelfverklaard1>},
            {2, mij({91}),
             [](const KortingT &k) {
                 return !k.toegepast[1] &&
                        zelfverklaardBand<W::GrensZelfverklaard2, W::PercentageZelfverklaard2>(k);
             },
             E::Wordt, waarde<W::OpslagZelfverklaard2>},
            {3, reeks(ConstantenT::IsDeltaLloydMij),
             [](const KortingT &k) { return nhgOnder90(k) && k.t.ToetsRVPMaanden > 59; }, E::Wordt, vast<0.0>,
             {QStringLiteral("Rentekorting NHG lager dan 90% Marktwaarde = 0,4% (alleen voor rentevastperiodes van 5 "
                             "jaar en langer)")}},
            {3, reeks(ConstantenT::IsDeltaLloydMij),
             [](const KortingT &k) { return nhgOnder90(k) && k.t.ToetsRVPMaanden <= 59; }, E::Geen, nullptr,
             {QStringLiteral("Rentekorting NHG lager dan 90% Marktwaarde = 0,4% (alleen voor rentevastperiodes van 5 "
                             "jaar en langer)")}},
            {4, groep("MNF", {295}), eenVan<&MaximaalLeningT::SoortWoning, 5, 6>, E::Plus, vast<0.2>,
             {QStringLiteral("Rente opslag woon-winkelpand of woon-bedrijfspand = 0,2%")}},
            {5, mij({265}), altijd, E::Geen, nullptr,
             {QStringLiteral("De rente van ING BasisVoordeel is o.a. gebaseerd op \"Afzien van dagrente\" en \"Afzien "
                             "van verhuisrente\".")}},
            {6, groep("DB", {13, 310}), eenVan<&MaximaalLeningT::SoortWoning, 5, 6>, E::Plus, vast<0.5>,
             {QStringLiteral("Rente opslag woon-winkelpand of woon-bedrijfspand = 0,5%")}},
            {7, groep("DB"),
             [](const KortingT &k) {
                 return Today() + 60 >= k.t.Ingangsdatum && k.waardeInt(W::ActieRente60Dagen) != 0;
             },
             E::Min, waarde<W::ActieRente60DagenOpslag>, {},
             [](const KortingT &k) {
                 return QStringLiteral("Actie rente korting voor passeren binnen 60 dagen = ") +
                        significant(-k.waarde(W::ActieRente60DagenOpslag), 2, 1) +
                        QStringLiteral("% (geldt niet voor variabel)");
             }},
            {8, mij({13}), [](const KortingT &k) { return k.waardeInt(W::Actie13) != 0; }, E::Geen, nullptr,
             {QStringLiteral("Actie korting met 0,2% voor alle rentevastperioden (behalve maandvariabel) Bij deze "
                             "actierente is de offerterente tevens de passeerrente")}},
            {9, mij({2, 167, 234, 235}), [](const KortingT &k) { return k.t.SoortWoning == 9; }, E::Plus,
             vast<0.4>, {QStringLiteral("Rente opslag recreatiewoning = 0,4%")}},
            {10, mij({167}), altijd, E::Plus, waarde<W::Opslag167>},
            {11, mij({167}), kenmerk<&O::ProductKenmerk72>, E::Min, vast<0.1>, {}, passerenBinnen},
            {12, mij({167}), geenKenmerk<&O::ProductKenmerk72>, E::Geen, nullptr, {}, passerenNa},
            {13, mij({167}), gezet<&O::OpslagSNSSpaarrekening>, E::Min, veld<&O::OpslagSNSSpaarrekening>,
             {QStringLiteral("Rente Korting SNS Betaalrekening aanwezig = -0,1% (niet bij Plafondrente en "
                             "bandbreedte)")}},
            {14, mij({167}), nietGezet<&O::OpslagSNSSpaarrekening>, E::Geen, nullptr,
             {QStringLiteral("Rente opslag geen SNS Betaalrekening aanwezig = 0,1% (niet bij Plafondrente en "
                             "bandbreedte)")}},
            {15, mij({235}), altijd, E::Plus, vast<0.2>},
            {16, mij({235}), gezet<&O::OpslagSNSRegioPriverekening>, E::Min, veld<&O::OpslagSNSRegioPriverekening>,
             {QStringLiteral("Rente korting RegioBank Betaalrekening aanwezig = -0,1% (niet bij Plafondrente en "
                             "bandbreedte)")}},
            {16, mij({235}), nietGezet<&O::OpslagSNSRegioPriverekening>, E::Geen, nullptr,
             {QStringLiteral("Rente opslag geen RegioBank Betaalrekening aanwezig = 0,1% (niet bij Plafondrente en "
                             "bandbreedte)")}},
            {17, mij({235}), gezet<&O::OpslagKenmerk77>, E::Min, vast<0.1>, {}, passerenBinnen},
            {17, mij({235}), nietGezet<&O::OpslagKenmerk77>, E::Geen, nullptr, {}, passerenNa},
            {18, reeks(ConstantenT::IsNNMij),
             [](const KortingT &k) { return nieuwbouw(k) && !k.t.NHG && k.t.PercentageMarktwaarde > 90; }, E::Min,
             waarde<W::CorrectieNieuwbouwNN>,
             {QStringLiteral("Rente correctie: Nieuwbouw tarieven zijn gelijk aan risicoklasse <=90% marktwaarde.")}},
            {19, reeks(ConstantenT::IsNNMij), nieuwbouwActie, E::Min, waarde<W::KortingNieuwbouwNN>, {},
             nieuwbouwActieNN},
            {20, reeks(ConstantenT::IsNNMij), [](const KortingT &k) { return doorstromersNN(k) && rvpMetActie(k); },
             E::Plus, waarde<W::ActieDoorstromersNN>,
             {QStringLiteral("Rentekortingactie = 0,3% alleen bij rentevastperiodes van 1,2 en 5 jaar en alleen voor "
                             "doorstromers, verhogingen en oversluitingen [NN03125].")}},
            {20, reeks(ConstantenT::IsNNMij), [](const KortingT &k) { return doorstromersNN(k) && !rvpMetActie(k); },
             E::Geen, nullptr,
             {QStringLiteral("Rentekortingactie = 0,3% alleen bij rentevastperiodes van 1,2 en 5 jaar en alleen voor "
                             "doorstromers, verhogingen en oversluitingen.")}},
            {21, mij({256}), gezet<&O::OpslagNNDalrente>, E::Plus, veld<&O::OpslagNNDalrente>,
             {QStringLiteral("Rente opslag optie dalrente gekozen = 0,2%")}},
            {22, mij({256}), nieuwbouwActie, E::Min, waarde<W::KortingNieuwbouwNN>, {}, nieuwbouwActieNN},
            {23, mij({255, 206}), gezet<&O::OpslagFortisBoetevrij>, E::Plus, veld<&O::OpslagFortisBoetevrij>,
             {QStringLiteral("Rente opslag boetevrij aflossen bij verkoop = 0,05%")}},
            {24, mij({255, 206}), gezet<&O::OpslagFortisDalrente>, E::Plus, veld<&O::OpslagFortisDalrente>,
             {QStringLiteral("Rente opslag optie dalrente gekozen = 0,25%")}},
            {25, mij({255, 206}), kenmerk<&O::ProductKenmerk69>, E::Plus, vast<0.1>,
             {QStringLiteral("Geen of minder dan 25% ASR bijverband bijgesloten. Rente opslag = 0,1% (bij "
                             "rentevastperiode > 2 jaar)")}},
            {26, mij({340}), kenmerk<&O::ProductKenmerk69>, E::Plus, vast<0.2>,
             {QStringLiteral("Geen of minder dan 25% ASR bijverband bijgesloten. Rente opslag = 0,2%")}},
            {27, mij({363}), altijd, E::Geen, nullptr,
             {QStringLiteral("Offerterentekorting = -0,2% (reeds verwerkt in tarief van Maatwerk)"),
              QStringLiteral("Loyaliteitskorting  = -0,1% (reeds verwerkt in tarief van Maatwerk)")}},
            {28, mij({80}), gezet<&O::OpslagWUOffertekorting>, E::Min, veld<&O::OpslagWUOffertekorting>,
             {QStringLiteral("Rente korting door keuze offerterentekorting = -0,2% (bij rentevastperiode vanaf 1 "
                             "jaar)")}},
            {29, mij({80}), gezet<&O::OpslagWULoyaliteitskorting>, E::Min, veld<&O::OpslagWULoyaliteitskorting>,
             {QStringLiteral("Rente korting door keuze Loyaliteitskorting = -0,1% (bij rentevastperiode vanaf 1 "
                             "jaar)")}},
            {30, reeks(ConstantenT::IsWestlandUtrechtMij), gezet<&O::OpslagWUDepotkorting>, E::Min,
             veld<&O::OpslagWUDepotkorting>, {QStringLiteral("Rente korting door effectendepot 20.000 of hoger= -0,2%")}},
            {31, reeks(ConstantenT::IsWestlandUtrechtMij), gezet<&O::OpslagKenmerk66>, E::Min,
             veld<&O::OpslagKenmerk66>,
             {QStringLiteral("Extra rente korting door effectendepot meer dan 100.000 = -0,1%")}},
            {32, reeks(ConstantenT::IsWestlandUtrechtMij),
             [](const KortingT &k) { return 200000 < k.t.Hypotheekbedrag && k.t.Hypotheekbedrag < 300000; }, E::Min,
             vast<0.2>, {},
             [](const KortingT &) {
                 return QStringLiteral("Hoofdsomkorting: hypotheekbedrag tussen ") + bedrag(200000) +
                        QStringLiteral(" en ") + bedrag(300000) +
                        QStringLiteral(" = -0,2% (bij rentevastperiode groter/gelijk 10 jaar.)");
             }},
            {33, reeks(ConstantenT::IsWestlandUtrechtMij),
             [](const KortingT &k) { return k.t.Hypotheekbedrag >= 300000; }, E::Min, vast<0.3>, {},
             [](const KortingT &) {
                 return QStringLiteral("Hoofdsomkorting: hypotheekbedrag groter dan ") + bedrag(300000) +
                        QStringLiteral(" = -0,3% (bij rentevastperiode groter/gelijk 10 jaar.)");
             }},
            {34, reeks(ConstantenT::IsWestlandUtrechtMij), [](const KortingT &k) { return hoofdsomWU(k) < 50000; },
             E::Plus, vast<0.2>, {QStringLiteral("Rente opslag voor hypotheken kleiner dan 50.000 euro = 0,2%.")}},
            {35, reeks(ConstantenT::IsABNAMROMij), gezet<&O::OpslagABNAMROTypeOnderpand>, E::Plus,
             veld<&O::OpslagABNAMROTypeOnderpand>, {QStringLiteral("Rente opslag geen reguliere woning = 0,2%")}},
            {36, reeks(ConstantenT::IsABNAMROMij), gezet<&O::OpslagABNAMROBetaalrekening>, E::Min,
             veld<&O::OpslagABNAMROBetaalrekening>,
             {QStringLiteral("Rente korting t.b.v. particulier betaalpakket (ABN AMRO) = -0,2%")}},
            {37, reeks(ConstantenT::IsABNAMROMij), gezet<&O::OpslagKenmerk78>, E::Min, veld<&O::OpslagKenmerk78>,
             {QStringLiteral("Rente korting t.b.v. ABN AMRO Werknemersarrangement = -0,2%")}},
            {38, reeks(ConstantenT::IsABNAMROMij), [](const KortingT &k) { return k.t.RenteOpslagBerekend; },
             E::Geen, nullptr, {QStringLiteral("Kortingen gelden niet bij variabele rente")}},
            {39, mij({187}), altijd, E::Plus, vast<0.4>},
            {40, mij({3, 43, 187}),
             [](const KortingT &k) { return k.t.SoortTransactie == 5 && eersteHypotheekBuitenING(k.t); }, E::Plus,
             vast<0.2>, {QStringLiteral("Rente opslag 1ste hypotheek niet bij ING Groep = 0,2%")}},
            {41, mij({187}), altijd, E::Geen, nullptr,
             {QStringLiteral("Rente opslag boetevrij aflossen bij verkoop = 0,15%")}},
            {42, mij({187}), gezet<&O::OpslagPostbankOfferteRente>, E::Min, veld<&O::OpslagPostbankOfferteRente>,
             {QStringLiteral("Rente Korting Offerterente is passeerente = -0,25%.")}},
            {42, mij({187}), nietGezet<&O::OpslagPostbankOfferteRente>, E::Geen, nullptr,
             {QStringLiteral("Rente opslag Offerterente is niet passeerente = 0,25%.")}},
            {43, mij({43, 197}), gezet<&O::OpslagINGBoeteVrij>, E::Min, veld<&O::OpslagINGBoeteVrij>,
             {QStringLiteral("Rentekorting boetevrij aflossen bij verkoop = -0,15%")}},
            {44, mij({43, 197}), gezet<&O::OpslagINGOfferteRente>, E::Min, veld<&O::OpslagINGOfferteRente>,
             {QStringLiteral("Rentekorting Offerterente is passeerente = -0,25%.")}},
            {45, mij({43, 197}),
             [](const KortingT &k) {
                 return k.waardeInt(W::ActieTijdelijkeKorting) == 1 && k.t.OpslagINGActieRente != 0;
             },
             E::Min, veld<&O::OpslagINGActieRente>, {QStringLiteral("Tijdelijke rentekorting actie = -0,25%.")}},
            {46, mij({272}), zonderINGService<&O::ProductKenmerk75, true>, E::Geen, nullptr, {offerteIsPasseer}},
            {47, mij({272}), zonderINGService<&O::ProductKenmerk75, false>, E::Plus, vast<0.25>, {opslagDagrente}},
            {48, mij({272}), [](const KortingT &k) { return !k.ingRenteService(); }, E::Plus,
             waarde<W::AfzienBetaalrekening272>, {},
             [](const KortingT &k) {
                 return QStringLiteral("Afzien van Actieve Betaalrekening Korting ") +
                        ProgramFormatT().vast(k.waarde(W::AfzienBetaalrekening272), 2) +
                        QStringLiteral("% (geldt niet voor variabele rente)");
             }},
            {49, mij({274}), zonderINGService<&O::ProductKenmerk38, true>, E::Geen, nullptr, {offerteIsPasseer}},
            {49, mij({274}), zonderINGService<&O::ProductKenmerk38, false>, E::Plus, vast<0.25>, {opslagDagrente}},
            {50, mij({276}), kenmerk<&O::ProductKenmerk40>, E::Geen, nullptr, {offerteIsPasseer}},
            {50, mij({276}), geenKenmerk<&O::ProductKenmerk40>, E::Plus, vast<0.25>, {opslagDagrente}},
            {51, mij({274, 276}), [](const KortingT &k) { return k.t.RenteOpslagBerekend; }, E::Geen, nullptr,
             {QString(),
              QStringLiteral("(Genoemde kortingen zijn standaard al verwerkt in het tarief. Genoemde opslagen worden "
                             "verrekend.)")}},
            {52, reeks(ConstantenT::IsINGMij), tweedeHypotheekBuitenING, E::Plus, vast<0.2>, {},
             [](const KortingT &k) {
                 return QStringLiteral("Rente opslag: Tweede Hypotheek en 1ste hypotheek niet bij ") +
                        k.mij.DisplayNaam + QStringLiteral(" Groep = 0,2%");
             }},
            {53, mij({274}), [](const KortingT &k) { return nieuwbouw(k) && k.t.ProductKenmerk47; }, E::Min,
             waarde<W::KortingNieuwbouwpakket>, {},
             [](const KortingT &k) {
                 return QStringLiteral("Rente korting door Nieuwbouw Hypotheekpakket = -") +
                        getal(k.waarde(W::KortingNieuwbouwpakket)) +
                        QStringLiteral("% (geldt niet voor variabele rente).");
             }},
            {54, mij({274}), kenmerk<&O::ProductKenmerk46>, E::Min, waarde<W::KortingStarterspakket>, {},
             [](const KortingT &k) {
                 return QStringLiteral("Rente korting door Starters Hypotheekpakket = -") +
                        getal(k.waarde(W::KortingStarterspakket)) +
                        QStringLiteral("% (geldt niet voor variabele rente).");
             }},
            {55, mij({274}), kenmerk<&O::ProductKenmerk48>, E::Min, waarde<W::KortingExtrapakket>, {},
             [](const KortingT &k) {
                 return QStringLiteral("Rente korting door Extra Hypotheekpakket = -") +
                        getal(k.waarde(W::KortingExtrapakket)) + QStringLiteral("% (geldt niet voor variabele rente).");
             }},
            {56, mij({274}), kenmerk<&O::ProductKenmerk49>, E::Min, waarde<W::KortingVoordeelPlus>, {},
             [](const KortingT &k) {
                 return QStringLiteral("Rente korting door VoordeelPlus Hypotheek = -") +
                        getal(k.waarde(W::KortingVoordeelPlus)) +
                        QStringLiteral("% (geldt niet voor variabele rente).");
             }},
            {57, mij({272, 275}), ingBeschikbaar, E::Wordt, vast<0.0>},
            {58, mij({128}), nieuwbouw, E::Min, waarde<W::KortingNieuwbouw128>, {},
             [](const KortingT &k) {
                 return QStringLiteral("Rente korting voor Nieuwbouw = -") + getal(k.waarde(W::KortingNieuwbouw128)) +
                        QStringLiteral("% (geldt niet voor variabele-, orientatie- en Krediethypotheekrente).");
             }},
            {59, mij({185}), gezet<&O::OpslagUCBZonderCardif>, E::Plus, veld<&O::OpslagUCBZonderCardif>,
             {QStringLiteral("Rente opslag niet meeverbinden Cardif-HOP = +0,1%.")}},
            {60, mij({185, 319}), [](const KortingT &k) { return k.t.Hypotheekbedrag < 265000 && !k.t.NHG; },
             E::Plus, vast<0.1>, {},
             [](const KortingT &) {
                 return QStringLiteral("Rente opslag financieringsbehoefte < ") + bedrag(265000) +
                        QStringLiteral(" = +0,1% (geldt NIET voor leningdelen met NHG).");
             }},
            {61, mij({185}), [](const KortingT &k) { return k.t.Hypotheekbedrag > 500000; }, E::Min, vast<0.1>, {},
             [](const KortingT &) {
                 return QStringLiteral("Rente Korting financieringsbehoefte > ") + bedrag(500000) +
                        QStringLiteral(" = -0,1% (geldt NIET voor leningdelen tegen variabele rente).");
             }},
            {62, mij({283}), altijd, E::Plus, waarde<W::Opslag283>},
            {63, mij({283}), kenmerk<&O::ProductKenmerk72>, E::Min, vast<0.1>, {}, passerenBinnen},
            {63, mij({283}), geenKenmerk<&O::ProductKenmerk72>, E::Geen, nullptr, {}, passerenNa},
            {64, mij({283}), kenmerk<&O::ProductKenmerk51>, E::Min, vast<0.1>,
             {QStringLiteral("Rente Korting SNS Betaalrekening aanwezig = -0,1%")}},
            {64, mij({283}), geenKenmerk<&O::ProductKenmerk51>, E::Geen, nullptr,
             {QStringLiteral("Rente opslag SNS Betaalrekening afwezig = 0,1%")}},
            {65, mij({211}), gezet<&O::OpslagTransparantOfferteLengte>, E::Plus,
             veld<&O::OpslagTransparantOfferteLengte>, {geldigheid4Maanden}},
            {65, mij({249}), gezet<&O::OpslagWoonFlexxOfferteLengte>, E::Plus, veld<&O::OpslagWoonFlexxOfferteLengte>,
             {geldigheid4Maanden}},
            {65, mij({250}), gezet<&O::OpslagWoonMatchOfferteLengte>, E::Plus, veld<&O::OpslagWoonMatchOfferteLengte>,
             {geldigheid4Maanden}},
            {66, mij({267}), kenmerk<&O::ProductKenmerk34>, E::Plus, vast<0.1>, {geldigheid4Maanden}},
            {67, mij({267}), kenmerk<&O::ProductKenmerk30>, E::Min, vast<0.1>,
             {QStringLiteral("Rente korting 100% Ovr-dekking = -0,1%")}},
            {68, mij({267}), kenmerk<&O::ProductKenmerk31>, E::Min, vast<0.1>,
             {QStringLiteral("Rente korting 100% maandlastendekking = -0,1%")}},
            {69, mij({267}), kenmerk<&O::ProductKenmerk32>, E::Min, vast<0.1>,
             {QStringLiteral("Rente korting 50% ovr-dekking en 50% maandlastendekking = -0,1%")}},
            {70, mij({267}), kenmerk<&O::ProductKenmerk33>, E::Min, vast<0.2>,
             {QStringLiteral("Rente korting 100% ovr-dekking en 100% maandlastendekking = -0,2%")}},
            {71, mij({268}), kenmerkIs<&O::ProductKenmerk36, 1>, E::Geen, nullptr,
             {QStringLiteral("Bestedingsvrijheid hypotheek 1 gekozen")}},
            {71, mij({268}), kenmerkIs<&O::ProductKenmerk36, 2>, E::Min, vast<0.1>,
             {QStringLiteral("Bestedingsvrijheid hypotheek 2 gekozen")}},
            {71, mij({268}), kenmerkIs<&O::ProductKenmerk36, 3>, E::Geen, nullptr,
             {QStringLiteral("Bestedingsvrijheid hypotheek 3 gekozen")}},
            {72, mij({400}), [](const KortingT &k) { return heeftZelfstandigInkomen(k.t); }, E::Plus, vast<0.2>,
             {QStringLiteral("Rente opslag i.v.m. zelfstandigen = +0,2%")}},
            {73, mij({202}),
             [](const KortingT &k) {
                 return k.t.InkomenNietGespecificeerdClient ||
                        (k.t.MetPartner && k.t.InkomenNietGespecificeerdPartner);
             },
             E::Min, vast<0.2>, {QStringLiteral("Rente korting i.v.m. Self Certified aanvraag = -0,2%")}},
            {74, mij({202, 301}), [](const KortingT &k) { return AddMonths(2, Today()) > k.t.Ingangsdatum; },
             E::Min, vast<0.1>, {QStringLiteral("Rente korting Passeren binnen 2 maanden = -0,1%")}},
            {75, mij({133, 239}), altijd, E::Wordt,
             [](const KortingT &k) { return k.t.getRenteOpslagELQ(k.executiewaarde); }},
            {76, mij({301}), [](const KortingT &k) { return 3 * k.inkomen() > k.t.Hypotheekbedrag; }, E::Min,
             vast<0.1>, {QStringLiteral("Rente korting Lening < 3 keer inkomen = -0,1%")}},
            {77, mij({301}),
             [](const KortingT &k) {
                 return !(3 * k.inkomen() > k.t.Hypotheekbedrag) && k.t.Hypotheekbedrag < 4 * k.inkomen();
             },
             E::Min, vast<0.05>, {QStringLiteral("Rente korting Lening < 4 keer inkomen = -0,05%")}},
            {78, mij({128}), [](const KortingT &k) { return k.waardeInt(W::GeenAdviseurskorting128) != 1; }, E::Min,
             vast<0.1>, {QStringLiteral("Speciale korting voor SNSbank-adviseurs  = 0,1%")}},
            {79, mij({128}), kenmerkIs<&O::ProductKenmerk61, 1>, E::Geen, nullptr, {rentekeuzeOfferte}},
            {79, mij({128}), kenmerkIs<&O::ProductKenmerk61, 3>, E::Plus, vast<0.15>,
             {QStringLiteral("Rente opslag vanwege keuze dagrente = +0,15%.")}},
            {80, mij({339}), kenmerk<&O::ProductKenmerk67>, E::Min, vast<0.15>,
             {QStringLiteral("Snelpasseerkorting: Rente korting Passeren binnen 3 maanden = -0,15%, (geldt alleen voor "
                             "rentevastperiodes vanaf 1 jaar).")}},
            {81, zeroLeners, [](const KortingT &k) { return k.t.ProductKenmerk68 && k.t.ToetsRVPMaanden > 5; },
             E::Min, vast<0.1>,
             {QStringLiteral("Zerohypotheek: Rentekorting = -0,1% (geldt alleen tijdens de eerste rentevastperiode, "
                             "geldt niet bij variabele rente)")}},
            {81, zeroLeners, [](const KortingT &k) { return k.t.ProductKenmerk68 && k.t.ToetsRVPMaanden <= 5; },
             E::Geen, nullptr,
             {QStringLiteral("Zerohypotheek: Rentekorting = -0,1% (geldt alleen tijdens de eerste rentevastperiode, "
                             "geldt niet bij variabele rente)")}},
            {82, annuiteitLeners, [](const KortingT &k) { return k.t.ProductKenmerk73 && k.t.ToetsRVPMaanden > 5; },
             E::Min, vast<0.3>,
             {QStringLiteral("100% Annuïteitenhypotheek: Rentekorting = -0,3% (geldt alleen tijdens de eerste "
                             "rentevastperiode, geldt niet bij variabele rente)")}},
            {82, annuiteitLeners, [](const KortingT &k) { return k.t.ProductKenmerk73 && k.t.ToetsRVPMaanden <= 5; },
             E::Geen, nullptr,
             {QStringLiteral("100% Annuïteitenhypotheek: Rentekorting = -0,3% (geldt alleen tijdens de eerste "
                             "rentevastperiode, geldt niet bij variabele rente)")}},
            {83, mij({38}), kenmerkIs<&O::ProductKenmerk59, 3>, E::Plus, vast<0.2>,
             {QStringLiteral("Rente opslag vanwege keuze dagrente = +0,2% (geldt niet voor variabele rente).")}},
            {83, mij({38}), [](const KortingT &k) { return k.t.ProductKenmerk59 != 0 && k.t.ProductKenmerk59 != 3; },
             E::Geen, nullptr, {rentekeuzeOfferte}},
            {83, mij({38}), kenmerkIs<&O::ProductKenmerk59, 0>, E::Plus, vast<0.2>,
             {QStringLiteral("Rente opslag vanwege keuze dalrente = +0,2% (geldt niet voor variabele rente).\rLET OP: "
                             "LENINGDELEN MET DALRENTE KUNNEN NIET MEER WORDEN AANGEVRAAGD.")}},
            {84, mij({18}), [](const KortingT &k) { return k.t.Hypotheekbedrag > 0 && k.t.ProductKenmerk60 == 1; },
             E::Geen, nullptr, {rentekeuzeOfferte}},
            {84, mij({18}), [](const KortingT &k) { return k.t.Hypotheekbedrag > 0 && k.t.ProductKenmerk60 == 3; },
             E::Plus, waarde<W::OpslagDagrente18>, {QStringLiteral("Uw rentekeuze is dagrente.")}},
            {84, mij({18}), [](const KortingT &k) { return k.t.Hypotheekbedrag > 0 && k.t.ProductKenmerk60 == 0; },
             E::Plus, waarde<W::OpslagDalrente18>, {},
             [](const KortingT &k) {
                 return QStringLiteral("Rente opslag vanwege keuze dalrente = +") +
                        significant(k.waarde(W::OpslagDalrente18), 1, 2) +
                        QStringLiteral("%(geldt niet voor variabele rente).");
             }},
        };
    }();
    return theRegels;
}

// ---- ELQ surcharges ------------------------------------------------------------------------------------

constexpr int kBoven = INT_MAX;

// A band of the loan against the forced-sale value, up to and including
// `tot` percent.
struct ElqBandT
{
    int tot;
    double opslag;
};

// The surcharges of a group of product classes.
struct ElqGroepT
{
    std::vector<int> klassen;
    std::vector<ElqBandT> zelfstandig;
    std::vector<ElqBandT> eigenVerklaring;
};

const std::vector<ElqGroepT> &elqGroepen()
{
    static const std::vector<ElqGroepT> theGroepen{
        {{2, 3, 10, 11, 12},
         {{75, 0.25}, {85, 0.5}, {100, 0.75}, {110, 1.0}, {kBoven, 1.25}},
         {{75, 0.25}, {85, 0.5}, {100, 0.75}, {kBoven, 1.0}}},
        {{4, 13},
         {{75, 0.25}, {85, 0.5}, {100, 0.75}, {110, 1.0}, {kBoven, 1.5}},
         {{75, 0.25}, {85, 0.5}, {105, 0.75}, {kBoven, 1.25}}},
        {{5, 14},
         {{75, 0.25}, {85, 0.5}, {95, 0.75}, {100, 1.0}, {105, 1.25}, {kBoven, 1.5}},
         {{75, 0.25}, {85, 0.5}, {95, 0.75}, {kBoven, 1.0}}},
        {{6, 15},
         {{75, 0.25}, {85, 0.5}, {90, 0.75}, {95, 1.0}, {kBoven, 1.25}},
         {{75, 0.25}, {90, 0.75}, {kBoven, 1.0}}},
        {{7, 16},
         {{65, 0.25}, {75, 0.5}, {80, 0.75}, {85, 1.0}, {kBoven, 1.25}},
         {{75, 0.25}, {80, 0.75}, {85, 1.0}, {kBoven, 1.25}}},
        {{8, 17}, {{65, 0.5}, {70, 0.75}, {75, 1.0}, {kBoven, 1.25}}, {{70, 0.5}, {kBoven, 0}}},
    };
    return theGroepen;
}

double opslagInBand(const std::vector<ElqBandT> &aBanden, int aPercentage)
{
    for (const ElqBandT &band : aBanden)
        if (aPercentage <= band.tot)
            return band.opslag;
    return 0;
}

} // namespace

double BlackboxMaximaalT::BepaalRenteKortingen(BlackboxMaatschappijT &aMaatschappij, double anInkomenPartner,
                                               double anInkomenClient, double anExecutiewaarde)
{
    KortingT k{*this, aMaatschappij, anInkomenClient, anInkomenPartner, anExecutiewaarde, {}};
    if (!RenteOpslagTeksten)
        RenteOpslagTeksten.emplace();
    auto voegToe = [this](const QString &aRegel) {
        RenteOpslagTeksten->append(aRegel);
        RenteOpslagBerekend = true;
    };

    double totaal = 0;
    for (const RenteKortingRegelT &regel : renteKortingRegels()) {
        if (!regel.leners.bevat(k, aMaatschappij.GUID) || !regel.voorwaarde(k))
            continue;
        k.toegepast.set(std::size_t(regel.nummer));
        switch (regel.effect) {
        case EffectT::Geen: break;
        case EffectT::Plus: totaal += regel.bedrag(k); break;
        case EffectT::Min: totaal -= regel.bedrag(k); break;
        case EffectT::Wordt: totaal = regel.bedrag(k); break;
        }
        for (const QString &tekst : regel.regels)
            voegToe(tekst);
        if (regel.tekst)
            voegToe(regel.tekst(k));
    }
    return totaal;
}

double BlackboxMaximaalT::getRenteOpslagELQ(double anExecutiewaarde)
{
    // 1. and 2.
    if (anExecutiewaarde <= 0) {
        RenteOpslagBerekend = false;
        return 0;
    }
    // Multiplied first, so a whole percentage is not lost to binary rounding
    // (29,000 of 100,000 is 29, not 28).
    const int percentage = int(std::trunc(Hypotheekbedrag * 100 / anExecutiewaarde));

    // 3. and 4.
    const bool zelfstandig = heeftZelfstandigInkomen(*this);
    const bool eigenVerklaring = heeftEigenVerklaring(*this);
    if (!RenteOpslagTeksten)
        RenteOpslagTeksten.emplace();
    QStringList &regels = *RenteOpslagTeksten;
    const qsizetype kopPositie = regels.isEmpty() ? 0 : regels.size() - 1;

    // 5.
    double totaal = 0;
    bool opgeslagen = false;
    const auto &groepen = elqGroepen();
    const auto groep = std::find_if(groepen.begin(), groepen.end(), [this](const ElqGroepT &g) {
        return std::find(g.klassen.begin(), g.klassen.end(), int(ProductKlasse)) != g.klassen.end();
    });
    auto voegToe = [&](const std::vector<ElqBandT> &aBanden, const QString &aSoort, const QString &aDeel) {
        const double opslag = opslagInBand(aBanden, percentage);
        totaal += opslag;
        opgeslagen = true;
        regels << QStringLiteral("Opslag ") + aSoort + QStringLiteral(" bij ") + QString::number(percentage) +
                      QStringLiteral("% EW    : ") + getal(opslag) + QStringLiteral("%.");
        regels << QStringLiteral("Dit is de maximale opslag. De opslag wordt berekend afhankelijk van het gedeelte ") +
                      aDeel;
    };
    if (groep != groepen.end()) {
        if (zelfstandig)
            voegToe(groep->zelfstandig, QStringLiteral("Zelfstandige"), QStringLiteral("zelfstandige inkomen"));
        if (eigenVerklaring)
            voegToe(groep->eigenVerklaring, QStringLiteral("eigen verklaring"),
                    QStringLiteral("inkomen met eigen verklaring"));
    }

    // 6. and 7.
    if (opgeslagen) {
        regels.insert(kopPositie, QStringLiteral("Rente opslagen ELQ Hypotheken"));
        regels.insert(kopPositie, QString(73, QLatin1Char('-')));
    }
    if (!regels.isEmpty()) {
        regels << QString() << QString();
        RenteOpslagBerekend = true;
    }
    return totaal;
}
