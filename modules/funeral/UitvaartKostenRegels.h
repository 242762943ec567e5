#pragma once

// The rules of the two funeral cost pages, free of widgets: the choices of
// both pages as one table (field, control name, caption, price list), which
// choices a burial or a cremation shows on each page and in what order, the
// two subtotals and the difference text beside the total.
//
// Only the choices a page shows for the funeral type are priced; a hidden
// choice keeps its stored value but costs nothing, so burial-only choices
// do not stay in a cremation's total or the other way round. The number of
// persons that multiplies the per-person refreshments is the assigned
// value of the persons entry (25, 50 or 100) on both pages.

#include <QString>

#include <array>
#include <vector>

class DataSimpleFieldT;
class TableEnumerationAssignedValueT;
class UitvaartDataT;

enum class UitvaartKeuzeT : int
{
    UitvaartKeuze,
    DuurGrafrecht,
    OnderhoudGraf,
    Opbaring,
    ConsumptiesCondoleance,
    AantalPersonen,
    AantalRouwkaarten,
    ToeslagRouwkaarten,
    CondoleanceBox,
    Advertenties,
    Dankbetuigingen,
    UitvoeringKist,
    Lijkwade,
    Extra,
    Bloemenbijdekist,
    Rouwauto,
    AantalVolgautoos, // a whole number, not a list
    Volgauto,
    SpeciaalVervoer,
    Plechtigheid,
    Consumpties,
    Verstrooiing,
    Nagedachtenis,
    PersoonlijkeHerinnering,
    Bijzettingvandeas,
    Gedenkteken,
    BuitenlandsTransport,
    Afscheidsceremonie,
    RitueleBewassing,
    Aflegvereniging,
    RitueleAttributen,
    SurinaamseRadio,
    VervoerBuitenland,
    BekistingMoslimgraf,
};
inline constexpr int kAantalUitvaartKeuzes = int(UitvaartKeuzeT::BekistingMoslimgraf) + 1;

struct UitvaartKeuzeRijT
{
    UitvaartKeuzeT keuze;
    // The control's name without its prefix ("cmb", "edt").
    const char *naam;
    const char *label;
    // The price list; none for the number of following cars.
    const TableEnumerationAssignedValueT *(*lijst)();
    DataSimpleFieldT &(*veld)(UitvaartDataT &);
};
const UitvaartKeuzeRijT &UitvaartKeuzeRij(UitvaartKeuzeT aKeuze);

// The assigned value of an entry: its price, or for the persons list the
// number of persons; 0 for a value outside the list (a damaged dossier).
double UitvaartKeuzeWaarde(UitvaartKeuzeT aKeuze, int aWaarde);

// Burial and cremation are the values of UitvaartType; Geen while no type
// is chosen.
enum class UitvaartSoortT
{
    Begrafenis = 0,
    Crematie = 1,
    Geen = 2,
};

struct UitvaartZichtT
{
    bool getoond = false;
    bool actief = false;
};

// The choices a page shows for a type, in the order of its grid.
const std::vector<UitvaartKeuzeT> &UitvaartVolgorde1(UitvaartSoortT aSoort);
const std::vector<UitvaartKeuzeT> &UitvaartVolgorde2(UitvaartSoortT aSoort);
// Shown and enabled state of a choice on UV.31 and UV.32. A choice shown on
// the other page for a burial (the refreshments and the keepsake) stays
// enabled on UV.31 while hidden. UV.32 knows only burial and cremation.
UitvaartZichtT UitvaartZicht1(UitvaartKeuzeT aKeuze, UitvaartSoortT aSoort);
UitvaartZichtT UitvaartZicht2(UitvaartKeuzeT aKeuze, UitvaartSoortT aSoort);

// The n-th shown choice (from 0) of a grid: rows 1 to 14 in the first
// column, 15 to 20 in the second.
struct UitvaartRasterPlekT
{
    int rij;
    int kolom;
};
UitvaartRasterPlekT UitvaartRasterPlek(int aVolgnummer);

// What the subtotals are computed from: the page's type, the chosen value
// of every choice, the number of following cars, the grave cost of the
// chosen cemetery (UV.31) and the extra costs (UV.32).
struct UitvaartKostenStandT
{
    UitvaartSoortT soort = UitvaartSoortT::Begrafenis;
    std::array<int, kAantalUitvaartKeuzes> waarde{};
    int aantalVolgautoos = 0;
    double gemeenteGrafkosten = 0;
    double meerkosten = 0;

    int &operator[](UitvaartKeuzeT aKeuze) { return waarde[size_t(aKeuze)]; }
    int operator[](UitvaartKeuzeT aKeuze) const { return waarde[size_t(aKeuze)]; }
};

// The fixed charge per following car, besides the surcharge of its list.
inline constexpr double kVolgautoTarief = 170;
// The colour surcharge per printed mourning card.
inline constexpr double kKleurPerKaart = 0.40;

// UV.31: the grave cost, the type's base cost and the shown choices; the
// refreshments per person; the following cars at the fixed charge plus
// their surcharge; with a coloured card surcharge 0.40 per card for the 50,
// 100 or 150 cards chosen, rounded to whole euros (halves to even).
double UitvaartSubtotaal1(const UitvaartKostenStandT &aStand);
// UV.32: the shown choices, the refreshments per person, the extra costs.
double UitvaartSubtotaal2(const UitvaartKostenStandT &aStand);

// The label beside the total after a change: "Uitvaartkosten (+245)" or
// "Uitvaartkosten (-137,5)", the difference in the Dutch number format on
// every machine; empty when the old total was 0 or nothing changed (the
// label then keeps its text).
QString UitvaartVerschilTekst(double anOud, double aNieuw);

// The cemetery's name in the stored municipality text: the part before
// the three blanks and the bracketed cost.
QString UitvaartGemeenteNaam(const QString &aOpgeslagen);
// The municipality text as shown and stored: the name, three blanks and
// the cost in whole euros, "Urk De Vormt   (€ 2.514)".
QString UitvaartGemeenteTekst(const QString &aNaam, double aKosten);
