// The values of the property the lender weighs: market, forced-sale, WOZ
// and VOV value before and after a renovation, the original value on a
// refinancing at a new lender, the valuation's presence, source, costs and
// dates.

#include "hdn/resolvers/HDNObjectContext.h"
#include "model/ModelFinanciering.h"

#include <iterator>

namespace {

// The source of a value by value of Bronwaardebepaling; 0 ("Geen selectie")
// has no code.
const char *const kWrdBronnen[] = {
    nullptr,
    "01 Taxatierapport",
    "02 WOZ",
    "03 Koop overeenkomst",
    "04 Koop-/aanneem overeenkomst",
    "05 Geveltaxatie",
    "06 Stichtingskosten",
};

constexpr int kWrdOversluitingNieuweFinancier = 5;

BestaandeBouwDataT &wrdAankoop(const HDNObjectContextT &c)
{
    return c.berekening.AankoopBestaandeBouw.getBestaandeBouw();
}

// An amount that marks its field required (aVerplicht) or as defined.
void wrdBedrag(const HDNObjectContextT &c, DataFloatFieldT &aBron, bool aVerplicht)
{
    if (aVerplicht)
        c.verplicht(aBron);
    else
        c.markeer(aBron);
    c.bedrag(aBron.getValue());
}

// An amount above 0; otherwise aNul (0.00) or left out.
void wrdPositief(const HDNObjectContextT &c, double aBedrag, bool aNul)
{
    if (aBedrag > 0.0)
        c.bedrag(aBedrag);
    else if (aNul)
        c.bedrag(0.0);
    else
        c.laatWeg();
}

// A new build is sent at the value the advice tested it against (its price
// with the extra work), so the lender weighs the same amount; one lender
// takes 0.00 for any new build, and one without a price yet gets none.
// Without an arrangement the field stays as it is.
void wrdNieuwbouwWaarde(const HDNObjectContextT &c)
{
    const std::optional<QString> code = c.arrangementCode();
    if (!code)
        return;
    if (*code == QLatin1String("EQ"))
        c.bedrag(0.0);
    else
        wrdPositief(c, c.berekening.getMarktwaarde(c.wandeling.HuidigeSituatie()), false);
}

// The value after the renovation, from the renovation or, at one lender,
// for an existing home as well.
void wrdNaVerbouwing(const HDNObjectContextT &c, DataFloatFieldT *aBron)
{
    const std::optional<QString> code = c.arrangementCode();
    if (!c.verbouw && !(code && *code == QLatin1String("WF") && c.bestaand)) {
        c.laatWeg();
        return;
    }
    if (aBron)
        wrdBedrag(c, *aBron, true);
}

// Lender absent: false, untouched; a lender other than "AV" and "WF", or
// not the refinancing at a new lender with NHG: false, left out.
bool wrdOorspronkelijkGevraagd(const HDNObjectContextT &c, const OnderpandMutatieMeldingTypeFieldT &aMutatie)
{
    if (!c.mij())
        return false;
    if (!c.isMij({"AV", "WF"}) || !c.nhg() || aMutatie.isNull() ||
        int(aMutatie.getValue()) != kWrdOversluitingNieuweFinancier) {
        c.laatWeg();
        return false;
    }
    return true;
}

template <class B> void wrdBron(const HDNObjectContextT &c, B &bron)
{
    const char *tekst = nullptr;
    const int v = int(bron.Bronwaardebepaling.getValue());
    if (v >= 0 && v < int(std::size(kWrdBronnen)))
        tekst = kWrdBronnen[v];
    if (bron.Bronwaardebepaling.getDisplayName().isEmpty() || !tekst)
        c.laatWeg();
    else
        c.tekst(QString::fromUtf8(tekst));
}

template <class B> void wrdTaxatieAanwezig(const HDNObjectContextT &c, B &bron)
{
    c.markeer(bron.TaxatieRapportAanwezig);
    c.jaNee(bron.TaxatieRapportAanwezig.getValue());
}

// ---- the property record -------------------------------------------------------------------

void wrdOnderpandMarkt(const HDNObjectContextT &c)
{
    if (c.nieuwbouw)
        wrdNieuwbouwWaarde(c);
    else
        wrdBedrag(c, c.onderpand.VVW, false);
}

void wrdOnderpandMarktNa(const HDNObjectContextT &c) { wrdNaVerbouwing(c, &wrdAankoop(c).VOVWaardeNaVerbouwing); }

void wrdOnderpandExec(const HDNObjectContextT &c)
{
    OnderpandItemDataT &o = c.onderpand;
    if (!c.nieuwbouw)
        wrdBedrag(c, o.Executiewaarde, false);
    else if (o.TaxatieRapportAanwezig.getValue() && o.ExecutiewaardeTaxatie.getValue() > 0.0)
        c.bedrag(o.ExecutiewaardeTaxatie.getValue());
    else
        c.laatWeg();
}

void wrdOnderpandExecNa(const HDNObjectContextT &c)
{
    if (c.verbouw)
        wrdBedrag(c, wrdAankoop(c).EWWaardeNaVerbouwing, false);
    else
        c.laatWeg();
}

void wrdOnderpandVOVNa(const HDNObjectContextT &c)
{
    if (c.verbouw)
        wrdBedrag(c, wrdAankoop(c).VOVWaardeNaVerbouwing, true);
    else
        c.laatWeg();
}

void wrdOnderpandWOZ(const HDNObjectContextT &c) { wrdBedrag(c, c.onderpand.WOZwaarde, false); }

// The price of the home when it was bought; 0.00 when none is known.
void wrdOnderpandOorspronkelijk(const HDNObjectContextT &c)
{
    if (!wrdOorspronkelijkGevraagd(c, c.onderpand.HOCodeSoortMutatie))
        return;
    if (c.nieuwbouw)
        wrdPositief(c, c.berekening.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.getValue(), true);
    else
        wrdPositief(c, wrdAankoop(c).Koopsom.getValue(), true);
}

void wrdOnderpandTaxatie(const HDNObjectContextT &c) { wrdTaxatieAanwezig(c, c.onderpand); }
void wrdOnderpandBron(const HDNObjectContextT &c) { wrdBron(c, c.onderpand); }

void wrdOnderpandKosten(const HDNObjectContextT &c)
{
    if (c.kind == 0)
        c.laatWeg();
    else if (c.kind == 1)
        wrdPositief(c, wrdAankoop(c).Taxatiekosten.getValue(), false);
}

const HDNObjectRijT kWrdOnderpand[] = {
    {{"MarktWaarde", "VOVWaarde"}, &wrdOnderpandMarkt},
    {{"MarktWaardeNaVerb"}, &wrdOnderpandMarktNa},
    {{"ExecWaarde"}, &wrdOnderpandExec},
    {{"ExecWaardeNaVerb"}, &wrdOnderpandExecNa},
    {{"VOVWaardeNaVerb"}, &wrdOnderpandVOVNa},
    {{"WOZWaarde"}, &wrdOnderpandWOZ},
    {{"OorspronkelijkeWaardeWoning"}, &wrdOnderpandOorspronkelijk},
    {{"TaxatieAanwezig"}, &wrdOnderpandTaxatie},
    {{"BronWaardebepaling"}, &wrdOnderpandBron},
    {{"KostenTaxatie"}, &wrdOnderpandKosten},
};

// ---- the current home ---------------------------------------------------------------------

// The current home's value fields per person, each marked as defined.
template <DataFloatFieldT &(*Veld)(HSKoopFieldT &)> void wrdHuidigBedrag(const HDNObjectContextT &c, HSKoopFieldT &koop)
{
    wrdBedrag(c, Veld(koop), false);
}
DataFloatFieldT &wrdMarkt(HSKoopFieldT &k) { return k.VVW; }
DataFloatFieldT &wrdExec(HSKoopFieldT &k) { return k.Executiewaarde; }
DataFloatFieldT &wrdWOZ(HSKoopFieldT &k) { return k.WOZwaarde; }

// A value after the renovation, of the renovation object; a kind without
// one leaves the field untouched.
void wrdHuidigMarktNa(const HDNObjectContextT &c)
{
    const auto object = c.verbouwObject();
    wrdNaVerbouwing(c, object ? &object->vovNaVerbouwing : nullptr);
}

template <DataFloatFieldT &(*Veld)(const HDNObjectContextT::VerbouwObjectT &)>
void wrdHuidigNaVerbouwing(const HDNObjectContextT &c)
{
    if (!c.verbouw) {
        c.laatWeg();
        return;
    }
    if (const auto object = c.verbouwObject())
        wrdBedrag(c, Veld(*object), true);
}
DataFloatFieldT &wrdEW(const HDNObjectContextT::VerbouwObjectT &o) { return o.ewNaVerbouwing; }
DataFloatFieldT &wrdVOV(const HDNObjectContextT::VerbouwObjectT &o) { return o.vovNaVerbouwing; }

void wrdHuidigOorspronkelijk(const HDNObjectContextT &c)
{
    if (wrdOorspronkelijkGevraagd(c, c.huidig.HOCodeSoortMutatie))
        c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) { wrdPositief(c, koop.VVW.getValue(), true); });
}

void wrdHuidigTaxatie(const HDNObjectContextT &c, HSKoopFieldT &koop) { wrdTaxatieAanwezig(c, koop); }
void wrdHuidigBron(const HDNObjectContextT &c) { wrdBron(c, c.huidig); }

void wrdHuidigKosten(const HDNObjectContextT &c)
{
    const auto object = c.verbouwObject();
    wrdPositief(c, object ? object->taxatiekosten.getValue() : 0.0, false);
}

const HDNObjectRijT kWrdHuidig[] = {
    {{"MarktWaarde", "VOVWaarde"}, &HDNObjPerPersoon<&wrdHuidigBedrag<&wrdMarkt>>},
    {{"MarktWaardeNaVerb"}, &wrdHuidigMarktNa},
    {{"ExecWaarde"}, &HDNObjPerPersoon<&wrdHuidigBedrag<&wrdExec>>},
    {{"ExecWaardeNaVerb"}, &wrdHuidigNaVerbouwing<&wrdEW>},
    {{"VOVWaardeNaVerb"}, &wrdHuidigNaVerbouwing<&wrdVOV>},
    {{"WOZWaarde"}, &HDNObjPerPersoon<&wrdHuidigBedrag<&wrdWOZ>>},
    {{"OorspronkelijkeWaardeWoning"}, &wrdHuidigOorspronkelijk},
    {{"TaxatieAanwezig"}, &HDNObjPerPersoon<&wrdHuidigTaxatie>},
    {{"BronWaardebepaling"}, &wrdHuidigBron},
    {{"KostenTaxatie"}, &wrdHuidigKosten},
};

// ---- both sources -------------------------------------------------------------------------

const HDNObjectRijT kWrdGemeen[] = {
    {{"OorsprWaardeWoning"}, &HDNObjWeg},
};

// ---- the valuation dates ------------------------------------------------------------------

struct WrdTaxatieDatumT
{
    template <class B> static DataDateFieldT &van(B &bron) { return bron.Taxatiedatum; }
};
struct WrdWOZDatumT
{
    template <class B> static DataDateFieldT &van(B &bron) { return bron.HOWOZTaxatiedatum; }
};

const HDNObjectRijT kWrdTaxatieDt[] = {{{"Dag", "Maand", "Jaar"}, &HDNObjSubDatum<WrdTaxatieDatumT>}};
const HDNObjectRijT kWrdWOZDt[] = {{{"Dag", "Maand", "Jaar"}, &HDNObjSubDatum<WrdWOZDatumT>}};

const HDNObjectSubRijT kWrdSubs[] = {
    {"Object.TaxatieDt", kWrdTaxatieDt},
    {"Object.WOZWaardeTaxatieDt", kWrdWOZDt},
};

} // namespace

const HDNObjectFamilieT &HDNObjectWaardeFamilie()
{
    static const HDNObjectFamilieT familie{kWrdOnderpand, kWrdHuidig, kWrdGemeen, kWrdSubs};
    return familie;
}
