#include "hdn/resolvers/HDNPolisLopendResolver.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "products/constants/Constanten.h"

#include <array>
#include <optional>

namespace {

constexpr int kPlTekstLengte = 100;
constexpr int kPlPolisNrLengte = 20;
const QString kPlAnders = QStringLiteral("ZZ Anders");

// What both families give the rules: the running policy's insurer name and
// number of the occurrence's number, the product, and whether the cover is a
// term-life insurance.
struct PlPolisT
{
    QString naam;
    QString nummer;
    QString product;
    bool risico = false;
};

struct PlContextT : HDNWaardeContextT
{
    PlContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, PlPolisT aPolis,
               const HDNLosseDekkingOnderdeelInvoerT &anOnderdeel)
        : HDNWaardeContextT(aVeld, anAanroep), polis(std::move(aPolis)), onderdeel(anOnderdeel)
    {
    }

    const PlPolisT polis;
    const HDNLosseDekkingOnderdeelInvoerT &onderdeel;

    // The current situation's existing term-life policy of the running
    // policy's number (the first for number 1, else the second); none when
    // the situation holds fewer.
    const RisicoVerzekeringDataT *bestaandePolis() const
    {
        const AnalyseBestaandeVoorzieningenDataT &v =
            wandeling.HuidigeSituatie().getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
        return v.getRisicoPolis(onderdeel.aPolisNummer == 1 ? 0 : 1);
    }
};

// ---- running policy ---------------------------------------------------------------------

void plMaatschappij(const PlContextT &c)
{
    const std::optional<QString> bekend = HDNLopendePolisMaatschappij(c.wandeling.Producten(), c.polis.naam, false);
    if (bekend) {
        c.tekst(*bekend);
    } else if (c.polis.risico) {
        const HDNProductGegevensT &p = c.wandeling.Producten();
        const QString tekst = !c.polis.naam.isEmpty() && p.hdnMaatschappijCodeEnNaam
                                  ? p.hdnMaatschappijCodeEnNaam(c.polis.naam)
                                  : QString();
        c.tekst(tekst.isEmpty() ? kPlAnders : tekst);
    }
}

void plMaatschappijOmschr(const PlContextT &c)
{
    const std::optional<QString> bekend = HDNLopendePolisMaatschappij(c.wandeling.Producten(), c.polis.naam, false);
    if (bekend && *bekend != kPlAnders)
        c.laatWeg();
    else if (bekend || c.polis.risico)
        c.geknipt(c.polis.naam, kPlTekstLengte);
}

// A field the term-life variant reads of the existing policy; the mixed
// insurance leaves it out, as does a missing policy.
template <double (*Waarde)(const RisicoVerzekeringDataT &)>
void plBestaandBedrag(const PlContextT &c)
{
    const RisicoVerzekeringDataT *bestaand = c.polis.risico ? c.bestaandePolis() : nullptr;
    if (bestaand)
        c.bedrag(Waarde(*bestaand));
    else
        c.laatWeg();
}
double plKapitaal(const RisicoVerzekeringDataT &p) { return p.BedragClient.getValue(); }
double plPremie(const RisicoVerzekeringDataT &p) { return p.Premie.getValue(); }

using PlRegelT = void (*)(const PlContextT &);
struct PlRijT
{
    const char *naam;
    PlRegelT regel;
};

const std::array kPlPolisLopend = {
    PlRijT{"MaatschappijPolisLopend", &plMaatschappij},
    PlRijT{"MaatschappijPolisLopendOmschr", &plMaatschappijOmschr},
    PlRijT{"PolisNr", [](const PlContextT &c) { c.geknipt(c.polis.nummer, kPlPolisNrLengte); }},
    PlRijT{"PolisAfkoopWaarde", [](const PlContextT &c) { c.laatWeg(); }},
    PlRijT{"PolisOmzettingJN",
           [](const PlContextT &c) {
               if (c.polis.risico)
                   c.jaNee(false);
               else
                   c.laatWeg();
           }},
    PlRijT{"VerzekerdKapPolisLopend", &plBestaandBedrag<&plKapitaal>},
    PlRijT{"PolisLopendPremieHoog", [](const PlContextT &c) { c.laatWeg(); }},
    PlRijT{"PolisLopendPremieLaag", &plBestaandBedrag<&plPremie>},
};

template <std::size_t N>
void plPasToe(const PlContextT &c, const std::array<PlRijT, N> &someRijen)
{
    for (const PlRijT &rij : someRijen)
        if (c.veld.Naam == QLatin1String(rij.naam)) {
            rij.regel(c);
            return;
        }
}

void plPolisLopend(const PlContextT &c)
{
    const QString &pad = c.aanroep.invoer.aPad;
    if (pad == QLatin1String("FinancieleDekking.PolisLopend")) {
        plPasToe(c, kPlPolisLopend);
    } else if (c.polis.risico && pad == QLatin1String("FinancieleDekking.PolisLopend.AanvangPolisLopendDt")) {
        const RisicoVerzekeringDataT *bestaand = c.bestaandePolis();
        // Without the policy the date stays out (a date never entered).
        HDNDatumDeel(c, bestaand ? HDNWaardeContextT::datumWaarde(bestaand->BestaandBeginDatum) : 0.0,
                     QStringLiteral("de lopende polis"));
    }
}

// ---- pledge -------------------------------------------------------------------------------

// The party a policy is pledged to: the arrangement's lender, BNP Paribas
// for the ASR arrangements, else the insurer of the product's module.
struct PlPartijT
{
    QString code;
    QString naam;
};

PlPartijT plVerpandingsPartij(const PlContextT &c, const std::optional<HDNProductModuleT> &aModule)
{
    static const QString kBNP = QStringLiteral("BN BNP Paribas Personal Finance");
    static const QString kNaamOnbekend = QStringLiteral("Naam Onbekend");
    const ArrangementBlackboxP &arrangement = c.wandeling.HuidigArrangement;
    const auto ofAnders = [](const QString &aTekst, const QString &anAnders) {
        return aTekst.trimmed().isEmpty() ? anAnders : aTekst;
    };
    if (!arrangement) {
        const BlackboxMaatschappijT *verzekeraar = aModule ? aModule->verzekeraar.get() : nullptr;
        if (!verzekeraar)
            return {kPlAnders, kNaamOnbekend};
        return {ofAnders(verzekeraar->HDNMaatschappijNaam, kPlAnders),
                ofAnders(LeftChars(verzekeraar->Naam, kPlTekstLengte), kNaamOnbekend)};
    }
    if (ConstantenT::IsASRMij(arrangement->MaatschappijGUID))
        return {kBNP, kBNP};
    const BlackboxMaatschappijP geldverstrekker = c.arrangementMaatschappij();
    if (!geldverstrekker)
        return {kPlAnders, kNaamOnbekend};
    if (c.onderdeel.aAanvraag) {
        // The life applications know these lenders by their list names.
        if (geldverstrekker->MaatspCode == QLatin1String("BU"))
            return {QStringLiteral("BU Combi BudgetPlus"), QStringLiteral("BU Combi BudgetPlus")};
        if (geldverstrekker->MaatspCode == QLatin1String("IN"))
            return {QStringLiteral("IN ING Bank"), QStringLiteral("IN ING")};
    }
    return {ofAnders(geldverstrekker->HDNMaatschappijNaam, kPlAnders), ofAnders(geldverstrekker->Naam, kNaamOnbekend)};
}

// An office detail of the insurer, in a life application only; anOnbekend
// when the insurer or the detail is missing.
void plKantoor(const PlContextT &c, const std::optional<HDNProductModuleT> &aModule,
               QString BlackboxMaatschappijT::*aVeld, const QString &anOnbekend)
{
    if (!c.onderdeel.aAanvraag) {
        c.laatWeg();
        return;
    }
    const BlackboxMaatschappijT *verzekeraar = aModule ? aModule->verzekeraar.get() : nullptr;
    const QString tekst = verzekeraar ? LeftChars(verzekeraar->*aVeld, kPlTekstLengte) : QString();
    c.tekst(tekst.trimmed().isEmpty() ? anOnbekend : tekst);
}

void plVerpanding(const PlContextT &c)
{
    if (c.aanroep.invoer.aPad != QLatin1String("FinancieleDekking.Verpanding"))
        return;
    const QString &naam = c.veld.Naam;
    const HDNProductGegevensT &p = c.wandeling.Producten();
    std::optional<HDNProductModuleT> module;
    if (p.productModule && !c.polis.product.isEmpty())
        module = p.productModule(c.polis.product);
    if (naam == QLatin1String("CodeVerpandingsPartij")) {
        c.tekst(plVerpandingsPartij(c, module).code);
    } else if (naam == QLatin1String("VerpandingsPartijNaam")) {
        c.tekst(plVerpandingsPartij(c, module).naam);
    } else if (naam == QLatin1String("VerpandingsPartijAdres")) {
        plKantoor(c, module, &BlackboxMaatschappijT::KantoorAdres, QStringLiteral("Kantooradres Onbekend"));
    } else if (naam == QLatin1String("VerpandingsPartijPlaats")) {
        if (c.polis.risico && ConstantenT::IsReaalRisicoProduct(c.polis.product))
            c.tekst(QStringLiteral("Plaats Onbekend"));
        else if (c.polis.risico)
            plKantoor(c, module, &BlackboxMaatschappijT::KantoorPlaats, QStringLiteral("Kantoorplaats Onbekend"));
        else if (c.onderdeel.aAanvraag)
            c.tekst(QStringLiteral("Plaats Onbekend"));
        else
            c.laatWeg();
    } else if (naam == QLatin1String("VerpandingsPartijpostcode")) {
        if (!c.polis.risico)
            c.laatWeg();
    } else if (naam == QLatin1String("VerpandingsPartijPostcode")) {
        if (c.polis.risico)
            plKantoor(c, module, &BlackboxMaatschappijT::KantoorPostcode, QStringLiteral("Onbekend"));
    } else if (naam == QLatin1String("VerpandingsPartijHuisNr") ||
               naam == QLatin1String("VerpandingsPartijKantoorTe")) {
        c.laatWeg();
    }
}

template <class D>
PlPolisT plPolis(const D &aDekking, int aNummer, bool aRisico)
{
    const bool eerste = aNummer == 1;
    return {(eerste ? aDekking.HDNLXNaamPolis1 : aDekking.HDNLXNaamPolis2).getValue(),
            (eerste ? aDekking.HDNLXPolisnummer1 : aDekking.HDNLXPolisnummer2).getValue(), aDekking.Product.getValue(),
            aRisico};
}

} // namespace

void ResolvePolisLopend(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const GemengdeVerzekeringDataT &aDekking,
                        const HDNLosseDekkingOnderdeelInvoerT &anOnderdeel)
{
    plPolisLopend(PlContextT(aVeld, anAanroep, plPolis(aDekking, anOnderdeel.aPolisNummer, false), anOnderdeel));
}

void ResolvePolisLopendVariant(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                               const RisicoVerzekeringDataT &aDekking,
                               const HDNLosseDekkingOnderdeelInvoerT &anOnderdeel)
{
    plPolisLopend(PlContextT(aVeld, anAanroep, plPolis(aDekking, anOnderdeel.aPolisNummer, true), anOnderdeel));
}

void ResolveVerpanding(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const GemengdeVerzekeringDataT &aDekking,
                       const HDNLosseDekkingOnderdeelInvoerT &anOnderdeel)
{
    plVerpanding(PlContextT(aVeld, anAanroep, plPolis(aDekking, anOnderdeel.aPolisNummer, false), anOnderdeel));
}

void ResolveVerpandingVariant(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                              const RisicoVerzekeringDataT &aDekking,
                              const HDNLosseDekkingOnderdeelInvoerT &anOnderdeel)
{
    plVerpanding(PlContextT(aVeld, anAanroep, plPolis(aDekking, anOnderdeel.aPolisNummer, true), anOnderdeel));
}
