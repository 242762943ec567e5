// The work on the property: renovation costs and the renovation deposit,
// overdue maintenance, the energy-saving provisions financed, and for a new
// build the interest lost during construction, extra work, self-build and
// the completion date.

#include "hdn/resolvers/HDNObjectContext.h"
#include "model/ModelFinanciering.h"

#include <algorithm>

namespace {

// What one lender takes at most as energy-saving provisions with NHG.
constexpr double kVbwEBVMaximumSN = 8000.0;

// The lenders that are sent the provisions only when there are any.
const std::initializer_list<const char *> kVbwEBVAlsAanwezig = {"BL", "AV", "IN", "AA", "AR", "AE", "FH", "WF"};

NieuwbouwDataT &vbwNieuwbouw(const HDNObjectContextT &c) { return c.berekening.AankoopNieuwbouw.getNieuwbouw(); }

// The renovation amount sent: one lender takes it without the energy-saving
// provisions. Provisions above the costs give no negative amount: it stops
// at 0.00.
void vbwKosten(const HDNObjectContextT &c, double aKosten)
{
    const double bedrag = c.isMij({"AE"}) ? aKosten - c.energieBesparend() : aKosten;
    c.bedrag(std::max(bedrag, 0.0));
}

// A deposit recorded; otherwise 0.00 for the lender that asks it on a
// renovation without NHG.
template <class B> bool vbwDepotBedrag(const HDNObjectContextT &c, B &bron)
{
    if (bron.HOVerbouwDepotBedrag.getValue() <= 0.0)
        return false;
    c.markeer(bron.HOVerbouwDepotBedrag);
    c.bedrag(bron.HOVerbouwDepotBedrag.getValue());
    return true;
}

template <class B> void vbwAchterstallig(const HDNObjectContextT &c, B &bron)
{
    if (!c.nhg()) {
        c.laatWeg();
        return;
    }
    c.verplicht(bron.HOAchterstalligOnderhoudbedr);
    c.bedrag(bron.HOAchterstalligOnderhoudbedr.getValue());
}

// ---- the property record -------------------------------------------------------------------

void vbwOnderpandKosten(const HDNObjectContextT &c)
{
    if (!c.verbouw) {
        c.laatWeg();
        return;
    }
    DataFloatFieldT &kosten = c.berekening.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten;
    c.markeer(kosten);
    vbwKosten(c, kosten.getValue());
}

void vbwOnderpandDepot(const HDNObjectContextT &c)
{
    if (vbwDepotBedrag(c, c.onderpand))
        return;
    const std::optional<QString> code = c.arrangementCode();
    if (code && *code == QLatin1String("IN") && c.nieuwbouw)
        c.bedrag(0.0);
    else if (code && *code == QLatin1String("OV") && c.verbouw && !c.nhg())
        c.bedrag(0.0);
    else
        c.laatWeg();
}

void vbwOnderpandAchterstallig(const HDNObjectContextT &c)
{
    if (c.nieuwbouw)
        c.laatWeg();
    else
        vbwAchterstallig(c, c.onderpand);
}

void vbwRenteVerlies(const HDNObjectContextT &c)
{
    if (!c.nieuwbouw) {
        c.laatWeg();
        return;
    }
    c.markeer(vbwNieuwbouw(c).Renteverlies);
    c.bedrag(vbwNieuwbouw(c).Renteverlies.getValue());
}

// Only ever "J Ja": the lender that asks it finances the lost interest.
void vbwInclRenteVerlies(const HDNObjectContextT &c)
{
    const std::optional<QString> code = c.arrangementCode();
    if (!code)
        return;
    if (*code == QLatin1String("IN"))
        c.jaNee(true);
    else
        c.laatWeg();
}

// The extra work and the extra volume together.
void vbwMeerwerk(const HDNObjectContextT &c)
{
    if (!c.nieuwbouw) {
        c.laatWeg();
        return;
    }
    NieuwbouwDataT &n = vbwNieuwbouw(c);
    c.verplicht(n.Meerwerk);
    c.bedrag(n.Meerwerk.getValue() + n.VolumeMeerwerk.getValue());
}

void vbwZelfbouw(const HDNObjectContextT &c)
{
    if (c.nieuwbouw)
        c.jaNee(false);
    else
        c.laatWeg();
}

const HDNObjectRijT kVbwOnderpand[] = {
    {{"VerbouwingsKosten"}, &vbwOnderpandKosten},
    {{"VerbouwingsDepot"}, &vbwOnderpandDepot},
    {{"AchterstalligOnderhoud"}, &vbwOnderpandAchterstallig},
    {{"RenteVerlies"}, &vbwRenteVerlies},
    {{"HypInclRenteVerlies"}, &vbwInclRenteVerlies},
    {{"MeerWerk", "Meerwerk"}, &vbwMeerwerk},
    {{"ZelfBouw"}, &vbwZelfbouw},
};

// ---- the current home ---------------------------------------------------------------------

void vbwHuidigKosten(const HDNObjectContextT &c)
{
    if (!c.verbouw) {
        c.laatWeg();
        return;
    }
    const auto object = c.verbouwObject();
    if (!object)
        return;
    c.verplicht(object->verbouwingsbedrag);
    vbwKosten(c, object->verbouwingsbedrag.getValue());
}

void vbwHuidigDepot(const HDNObjectContextT &c)
{
    if (vbwDepotBedrag(c, c.huidig))
        return;
    if (c.verbouw && c.isMij({"OV"}) && !c.nhg())
        c.bedrag(0.0);
    else
        c.laatWeg();
}

void vbwHuidigAchterstallig(const HDNObjectContextT &c) { vbwAchterstallig(c, c.huidig); }

const HDNObjectRijT kVbwHuidig[] = {
    {{"VerbouwingsKosten"}, &vbwHuidigKosten},
    {{"VerbouwingsDepot"}, &vbwHuidigDepot},
    {{"AchterstalligOnderhoud"}, &vbwHuidigAchterstallig},
    {{"RenteVerlies", "HypInclRenteVerlies", "MeerWerk", "Meerwerk", "ZelfBouw"}, &HDNObjWeg},
};

// ---- both sources -------------------------------------------------------------------------

// The energy-saving provisions financed, by the arrangement's lender.
void vbwKwaliteitsverbetering(const HDNObjectContextT &c)
{
    const std::optional<QString> code = c.arrangementCode();
    const double e = c.energieBesparend();
    if (!code) {
        c.laatWeg();
    } else if (*code == QLatin1String("HT")) {
        // Sent also when there are none; never as a negative amount.
        c.bedrag(std::max(e, 0.0));
    } else if (HDNCodeIn(*code, kVbwEBVAlsAanwezig) ||
               c.arrangementMaatschappij()->HDNMaatschappijNaam == QLatin1String("ZL Zwitserleven")) {
        if (e > 0.0)
            c.bedrag(e);
        else
            c.laatWeg();
    } else if (*code == QLatin1String("SN") && c.nhg()) {
        c.bedrag(e > 0.0 ? std::min(e, kVbwEBVMaximumSN) : 0.0);
    } else {
        c.laatWeg();
    }
}

const HDNObjectRijT kVbwGemeen[] = {
    {{"RenteLeningViaVerbouwingsDepotJN", "BouwRente"}, &HDNObjWeg},
    {{"BedragKwaliteitsverbeteringEBV"}, &vbwKwaliteitsverbetering},
};

// ---- the completion date ------------------------------------------------------------------

// The property record's, whatever the kind, and required.
void vbwOpleveringsDt(const HDNObjectContextT &c)
{
    c.verplicht(c.onderpand.Opleverdatum);
    c.datumDeel(c.onderpand.Opleverdatum);
}

const HDNObjectRijT kVbwOpleveringsDt[] = {{{"Dag", "Maand", "Jaar"}, &vbwOpleveringsDt}};

const HDNObjectSubRijT kVbwSubs[] = {
    {"Object.OpleveringsDt", kVbwOpleveringsDt},
};

} // namespace

const HDNObjectFamilieT &HDNObjectVerbouwingFamilie()
{
    static const HDNObjectFamilieT familie{kVbwOnderpand, kVbwHuidig, kVbwGemeen, kVbwSubs};
    return familie;
}
