#pragma once

#include <QtGlobal>
#include <bitset>
#include <initializer_list>
#include <span>

// The result categories of a calculation year and the kinds of its
// income-tax items: the numbers every calculation object writes under and
// every page, table and report reads. The catalogue below is the one place
// that says what a number means.
//
// An income is written three times: under its own category (6, 41, 49 ...),
// under 2 (gross income) and under 78 (taxed in box 1) or 79 (untaxed);
// CalculationYearResultsT::addInkomenItem does that in one call.

inline constexpr int kAantalResultaatCategorieen = 108; // 0..107
inline constexpr int kAantalBelastingItemSoorten = 32;  // 0..31

namespace Categorie {
inline constexpr int Bezit = 0;
inline constexpr int Schuld = 1;
inline constexpr int Inkomen = 2;
inline constexpr int Uitgaven = 3;
inline constexpr int LijfrenteUitkering = 4;
inline constexpr int LijfrenteUitkeringBancair = 5;
inline constexpr int Arbeidsinkomen = 6;
inline constexpr int Ouderdomspensioen = 7;
inline constexpr int ANWPartner = 8;
inline constexpr int WaardeRekening = 13;
inline constexpr int Hypotheek = 15;
inline constexpr int Overbruggingskrediet = 16;
inline constexpr int HypotheekBox3 = 17;
inline constexpr int Hypotheekrente = 18;
inline constexpr int Aflossing = 19;
inline constexpr int NietAftrekbareRente = 20;
inline constexpr int PremieOverlijdensrisico = 21;
inline constexpr int PremieKapitaalverzekering = 22;
inline constexpr int Inleg = 23;
inline constexpr int PremieArbeidsongeschiktheid = 24;
inline constexpr int OverigeAftrekbareKosten = 25;
inline constexpr int Opname = 32;
inline constexpr int HeffingBox3 = 34;
inline constexpr int OnbelasteUitkeringKapitaal = 36;
inline constexpr int PeriodiekeOnbelasteUitkering = 38;
inline constexpr int PeriodiekeBelasteUitkering = 39;
inline constexpr int UitkeringOverlijdensrisico = 40;
inline constexpr int AOW = 41;
inline constexpr int AOWVakantiegeld = 42;
inline constexpr int Ziektewet = 43;
inline constexpr int LoonEersteZiektejaar = 44;
inline constexpr int LoonTweedeZiektejaar = 45;
inline constexpr int LoongerelateerdEerste2Maanden = 46;
inline constexpr int WGAVervolg = 47;
inline constexpr int WGALoonaanvulling = 48;
inline constexpr int IVA = 49;
inline constexpr int BenutteRestverdiencapaciteit = 50;
inline constexpr int WIAExcedent70 = 51;
inline constexpr int WIAExcedent10 = 52;
inline constexpr int AOHiaatUitkering = 53;
inline constexpr int WW75 = 54;
inline constexpr int WW70 = 55;
inline constexpr int IOAW = 57;
inline constexpr int IOW = 58;
inline constexpr int Nabestaandenpensioen = 71;
inline constexpr int Huur = 72;
inline constexpr int LijfrenteUitkeringOpbouw = 73;
inline constexpr int Kinderbijslag = 74;
inline constexpr int VerplichtingenKredieten = 75;
inline constexpr int Alimentatie = 76;
inline constexpr int Toetsverplichtingen = 77;
inline constexpr int BelastInkomen = 78;
inline constexpr int OnbelastInkomen = 79;
inline constexpr int Vermogen = 80;
inline constexpr int ANWKinderen = 81;
inline constexpr int Arbeidsongeschiktheidspensioen = 82;
inline constexpr int ANWHiaatUitkering = 83;
inline constexpr int MutatieBrutoloon = 84;
inline constexpr int KostenLevensonderhoud = 85;
inline constexpr int PremieLijfrente = 86;
inline constexpr int BelasteUitkeringIneens = 87;
inline constexpr int LoongerelateerdNa2Maanden = 88;
inline constexpr int OverigeWoonlasten = 89;
inline constexpr int SpaarpotSparenOntsparen = 90;
inline constexpr int UitkeringVerzekering = 92;
inline constexpr int SparenVoorGewenstInkomen = 93;
inline constexpr int VermogenSparenOntsparen = 94;
inline constexpr int ANWCompensatie = 95;
inline constexpr int AflossingUitKapitaal = 96;
inline constexpr int GemeentelijkeLasten = 97;
inline constexpr int AbonnementAdviseur = 98;
inline constexpr int KostenBankpakket = 99;
inline constexpr int InkomenMinderWerken = 100;
inline constexpr int Erfpachtcanon = 101;
inline constexpr int OverigeToetslast = 102;
inline constexpr int Starterslening = 103;
inline constexpr int EnergiebesparendeVoorzieningen = 104;
inline constexpr int BezitSpecificatie = 105;
inline constexpr int SchuldSpecificatie = 106;
inline constexpr int OpbrengstZonnepanelen = 107;
} // namespace Categorie

namespace BelastingSoort {
inline constexpr int PersoonlijkInkomen = 0;
inline constexpr int PersoonlijkeAftrek = 1;
inline constexpr int AftrekEigenWoning = 4;
inline constexpr int DividendAanmerkelijkBelang = 9;
inline constexpr int GezamenlijkInkomen = 14;
inline constexpr int GezamenlijkeAftrek = 15;
inline constexpr int InkomenTarief45 = 16;
inline constexpr int InkomenTarief20 = 17;
inline constexpr int BezitBox3 = 18;
inline constexpr int SchuldBox3 = 19;
inline constexpr int Erfenis = 26;
inline constexpr int AftrekErfenis = 27;
inline constexpr int Eigenwoningforfait = 30;
} // namespace BelastingSoort

// One number of the catalogue: its Dutch name and what it holds. A meaning
// that callers only imply, and that this engine chose, says so ("Choice:").
struct CatalogusRegelT
{
    int nummer;
    const char *naam;
    const char *betekenis;
};

// Every result category in use, by number.
std::span<const CatalogusRegelT> resultaatCategorieen();
// The entry of a number; nullptr for a number no object writes.
const CatalogusRegelT *zoekResultaatCategorie(int aNummer);

// Every income-tax item kind in use, by number.
std::span<const CatalogusRegelT> belastingItemSoorten();
const CatalogusRegelT *zoekBelastingItemSoort(int aNummer);

// Raise ECalculationError for a number outside 0..107 or 0..31, which would
// write outside the sums of a year.
void controleerCategorie(int aCategorie);
void controleerBelastingSoort(int aSoort);

// A set of result categories (0..107), as pages and reports pass them.
class CategorieSetT
{
public:
    CategorieSetT() = default;
    // Raises ECalculationError for a number outside 0..107.
    CategorieSetT(std::initializer_list<int> aCategorieen);

    CategorieSetT &voegToe(int aCategorie); // raises as above
    bool bevat(int aCategorie) const;       // false outside 0..107
    bool isLeeg() const { return fBits.none(); }
    int aantal() const { return static_cast<int>(fBits.count()); }
    const std::bitset<kAantalResultaatCategorieen> &bits() const { return fBits; }

    bool operator==(const CategorieSetT &) const = default;

private:
    std::bitset<kAantalResultaatCategorieen> fBits;
};

// A mask of income-tax item kinds: bit k for kind k. Raises
// ECalculationError for a kind outside 0..31.
quint32 belastingMasker(std::initializer_list<int> aSoorten);
