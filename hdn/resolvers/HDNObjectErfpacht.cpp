// The ground lease on the property: whether there is one, perpetual or
// not, the yearly rent, the buy-off sum the calculation finances, and the
// lease's start, end and rent-revision dates.

#include "hdn/resolvers/HDNObjectContext.h"
#include "model/ModelFinanciering.h"

namespace {

bool erfLeeg(const DataDateFieldT &aDatum) { return aDatum.isNull() || aDatum.getValue() == 0.0; }

// The buy-off sum of the financing object of the kind; none for the kinds
// without one (5, 6, 8 and 10).
DataFloatFieldT *erfAfkoopsom(const HDNObjectContextT &c)
{
    HypotheekBerekeningItemDataT &b = c.berekening;
    switch (c.kind) {
    case 0:
        return &b.AankoopNieuwbouw.getNieuwbouw().BedragAfkoopErfpacht;
    case 1:
        return &b.AankoopBestaandeBouw.getBestaandeBouw().BedragAfkoopErfpacht;
    case 2:
    case 9:
        return &b.TweedeHypotheek.getTweedeHypotheek().BedragAfkoopErfpacht;
    case 3:
    case 7:
        return &b.Verhogen.getVerhogen().BedragAfkoopErfpacht;
    case 4:
        return &b.Oversluiten.getOversluiten().BedragAfkoopErfpacht;
    default:
        return nullptr;
    }
}

// ---- the rules on either source ------------------------------------------------------------

template <class B> void erfErfpacht(const HDNObjectContextT &c, B &bron) { c.jaNee(bron.Erfpacht.getValue()); }

// Perpetual when no end date is recorded (a lease bought off until a date
// has none either).
template <class B> void erfEeuwigdurend(const HDNObjectContextT &c, B &bron)
{
    if (bron.Erfpacht.getValue())
        c.jaNee(erfLeeg(bron.Erfpachteinddatum));
    else
        c.laatWeg();
}

template <class B> void erfOvkOud(const HDNObjectContextT &c, B &bron)
{
    if (!bron.Erfpacht.getValue()) {
        c.laatWeg();
        return;
    }
    c.verplicht(bron.HOErfpachtOvkOud);
    c.jaNee(bron.HOErfpachtOvkOud.getValue());
}

template <class B> void erfCanon(const HDNObjectContextT &c, B &bron)
{
    if (!bron.Erfpacht.getValue()) {
        c.laatWeg();
        return;
    }
    c.verplicht(bron.Erfpachtcanon);
    c.bedrag(bron.Erfpachtcanon.getValue());
}

// The buy-off sum of the kinds in someKinden; other kinds untouched. A sum
// of 0 or below is sent as 0.
template <class B> void erfAfkoop(const HDNObjectContextT &c, B &bron, std::initializer_list<int> someKinden)
{
    if (!bron.Erfpacht.getValue()) {
        c.laatWeg();
        return;
    }
    DataFloatFieldT *som = erfAfkoopsom(c);
    if (!som || !c.isKind(someKinden))
        return;
    if (som->getValue() > 0.0) {
        c.verplicht(*som);
        c.bedrag(som->getValue());
    } else {
        c.bedrag(0.0);
    }
}

template <class B> void erfMeeFinancieren(const HDNObjectContextT &c, B &bron, std::initializer_list<int> someKinden)
{
    if (!bron.Erfpacht.getValue()) {
        c.laatWeg();
        return;
    }
    DataFloatFieldT *som = erfAfkoopsom(c);
    if (som && c.isKind(someKinden))
        c.jaNee(som->getValue() > 0.0);
}

// ---- the property record -------------------------------------------------------------------

void erfOnderpandErfpacht(const HDNObjectContextT &c) { erfErfpacht(c, c.onderpand); }
// The one rule that writes a field the definition left out: a lease is
// always told whether it is perpetual.
void erfOnderpandEeuwigdurend(const HDNObjectContextT &c)
{
    if (c.onderpand.Erfpacht.getValue())
        c.veld.Weglaten = false;
    erfEeuwigdurend(c, c.onderpand);
}
void erfOnderpandOvkOud(const HDNObjectContextT &c) { erfOvkOud(c, c.onderpand); }
void erfOnderpandCanon(const HDNObjectContextT &c) { erfCanon(c, c.onderpand); }
void erfOnderpandAfkoop(const HDNObjectContextT &c) { erfAfkoop(c, c.onderpand, {0, 1}); }
void erfOnderpandMee(const HDNObjectContextT &c) { erfMeeFinancieren(c, c.onderpand, {0, 1, 2, 3, 4, 7, 9}); }

const HDNObjectRijT kErfOnderpand[] = {
    {{"Erfpacht"}, &erfOnderpandErfpacht},
    {{"ErfpachtEeuwigDurend"}, &erfOnderpandEeuwigdurend},
    {{"ErfpachtOvkOud"}, &erfOnderpandOvkOud},
    {{"ErfpachtCanon"}, &erfOnderpandCanon},
    {{"ErfpachtAfkoopsom"}, &erfOnderpandAfkoop},
    {{"ErfpachtMeeFinancieren"}, &erfOnderpandMee},
};

// ---- the current home, per person --------------------------------------------------------------

template <void (*Regel)(const HDNObjectContextT &, HSKoopFieldT &)> void erfPerPersoon(const HDNObjectContextT &c)
{
    c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) { Regel(c, koop); });
}
void erfHuidigAfkoop(const HDNObjectContextT &c, HSKoopFieldT &koop) { erfAfkoop(c, koop, {2, 3, 4, 7, 9}); }
void erfHuidigMee(const HDNObjectContextT &c, HSKoopFieldT &koop) { erfMeeFinancieren(c, koop, {2, 3, 4, 7, 9}); }

const HDNObjectRijT kErfHuidig[] = {
    {{"Erfpacht"}, &erfPerPersoon<&erfErfpacht<HSKoopFieldT>>},
    {{"ErfpachtEeuwigDurend"}, &erfPerPersoon<&erfEeuwigdurend<HSKoopFieldT>>},
    {{"ErfpachtOvkOud"}, &erfPerPersoon<&erfOvkOud<HSKoopFieldT>>},
    {{"ErfpachtCanon"}, &erfPerPersoon<&erfCanon<HSKoopFieldT>>},
    {{"ErfpachtAfkoopsom"}, &erfPerPersoon<&erfHuidigAfkoop>},
    {{"ErfpachtMeeFinancieren"}, &erfPerPersoon<&erfHuidigMee>},
};

// ---- both sources -------------------------------------------------------------------------

void erfWeg(const HDNObjectContextT &c) { c.laatWeg(); }

const HDNObjectRijT kErfGemeen[] = {
    {{"StijgingCanon", "ErfpachtPartJN"}, &erfWeg},
};

// ---- the dates of the lease --------------------------------------------------------------------

// The end, or the date up to which the rent is bought off.
void erfEindDt(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) {
        c.datumDeel(erfLeeg(bron.Erfpachteinddatum) ? bron.ErfpachtAfgekochtTot : bron.Erfpachteinddatum);
    });
}
void erfBeginDt(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) {
        if (c.veld.Naam == QLatin1String("Dag"))
            c.markeer(bron.HOErfpachtBegindatum);
        c.datumDeel(bron.HOErfpachtBegindatum);
    });
}
// The next rent revision; without one the end of the lease.
void erfAanpassingDt(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) {
        c.datumDeel(erfLeeg(bron.HOErfpachtAanpassingsdatum) ? bron.Erfpachteinddatum
                                                             : bron.HOErfpachtAanpassingsdatum);
    });
}

const HDNObjectRijT kErfEindDt[] = {{{"Dag", "Maand", "Jaar"}, &erfEindDt}};
const HDNObjectRijT kErfBeginDt[] = {{{"Dag", "Maand", "Jaar"}, &erfBeginDt}};
const HDNObjectRijT kErfAanpassingDt[] = {{{"Dag", "Maand", "Jaar"}, &erfAanpassingDt}};

const HDNObjectSubRijT kErfSubs[] = {
    {"Object.ErfpachtEindDt", kErfEindDt},
    {"Object.ErfpachtBeginDt", kErfBeginDt},
    {"Object.AanpassingDtCanon", kErfAanpassingDt},
};

} // namespace

const HDNObjectFamilieT &HDNObjectErfpachtFamilie()
{
    static const HDNObjectFamilieT familie{kErfOnderpand, kErfHuidig, kErfGemeen, kErfSubs};
    return familie;
}
