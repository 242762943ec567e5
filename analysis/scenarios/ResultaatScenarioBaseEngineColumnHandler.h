#pragma once

#include <QString>
#include <QtGlobal>

#include <bitset>
#include <initializer_list>
#include <memory>
#include <vector>

class ResultaatScenarioBaseEngineRowItemT;

// The columns of the scenario table: a fixed catalogue numbered 0..161.
// Every number has a caption, a cell value per row, a colour in the graph
// and a hint; 36 and 61..149 have no column of their own ("Onbekend",
// value 0). Amounts are per month unless the caption says otherwise, whole
// euros. The shown item of a row is its net item in net mode, else its
// gross item (ResultaatScenarioBaseEngineRowItem.h).
namespace ResultaatKolom {
inline constexpr int Jaar = 0;
inline constexpr int TekortNBI = 1;          // net mode: desired NBI − NBI, not below 0; gross: 0
inline constexpr int TekortToetsinkomen = 2; // minimum income − test income, not below 0
inline constexpr int JaarLeeftijd = 3;       // the row's label (text)
inline constexpr int MinimaalInkomen = 4;
inline constexpr int Toetsinkomen = 5;
inline constexpr int NBI = 6;
inline constexpr int Scheiding = 7; // always 0
inline constexpr int TotaalInkomen = 8;
inline constexpr int TotaalInkomenClient = 9;
inline constexpr int TotaalInkomenPartner = 10;
inline constexpr int Box1Inkomen = 11;
inline constexpr int OnbelastInkomen = 12;
inline constexpr int Pensioen = 13;
inline constexpr int AOW = 14;
inline constexpr int Kinderbijslag = 15;
inline constexpr int ToetsinkomenMinusMinimaal = 16; // may be negative
inline constexpr int NBIMinusGewenst = 17;
inline constexpr int OnbelasteUitkeringORV = 18; // yearly
inline constexpr int BelasteUitkeringORV = 19;   // yearly; always 0
inline constexpr int PeriodiekeOnbelasteUitkering = 20;
inline constexpr int PeriodiekeBelasteUitkering = 21;
inline constexpr int Hypotheek = 22; // without the bridging loan
inline constexpr int HypotheekInclOverbrugging = 23;
inline constexpr int HypotheekBox3 = 24;
inline constexpr int MaximaleHypotheek = 25;
inline constexpr int MaximaleHypotheekMinusHypotheek = 26;
inline constexpr int Opbouwwaarde = 27;
inline constexpr int BelastingClient = 28;  // " 37,5 %" (text)
inline constexpr int BelastingPartner = 29; // text
inline constexpr int FiscaalVoordeel = 30;
inline constexpr int Woonlast = 31;
inline constexpr int OverigeWoonlasten = 32;
inline constexpr int Verplichtingen = 33;
inline constexpr int Uitgaven = 34;
inline constexpr int PremieLijfrente = 35;
inline constexpr int OverigOnbelastInkomen = 37;
inline constexpr int OverigBox1Inkomen = 38;
inline constexpr int ANWPartner = 39;
inline constexpr int ANWKinderen = 40;
inline constexpr int ANWHiaat = 41;
inline constexpr int WW75 = 42;
inline constexpr int WW70 = 43;
inline constexpr int IOAW = 44;
inline constexpr int IOW = 45;
inline constexpr int WIAExcedent70 = 46;
inline constexpr int WIAExcedent10 = 47;
inline constexpr int AOHiaat = 48;
inline constexpr int LoonJaar1 = 49;
inline constexpr int LoonJaar2 = 50;
inline constexpr int LoongerelateerdEerste2Mnd = 51;
inline constexpr int WGAVervolg = 52;
inline constexpr int WGALoonaanvulling = 53;
inline constexpr int IVA = 54;
inline constexpr int BenutteRestcapaciteit = 55;
inline constexpr int LoongerelateerdNa2Mnd = 56;
inline constexpr int Lijfrente = 57;
inline constexpr int WaardeSparenOntsparen = 58;
inline constexpr int ANWCompensatie = 59;
inline constexpr int Abonnementen = 60;
// The graph's lines.
inline constexpr int GrafiekGewenstNBI = 150;
inline constexpr int GrafiekMinimaalInkomen = 151;
inline constexpr int GrafiekToetsinkomen = 152;
inline constexpr int GrafiekNBI = 153;
// The break-even graph of a refinancing.
inline constexpr int BreakEvenTotaal = 154;
inline constexpr int BreakEvenKosten = 155;
inline constexpr int PremiesEnInleg = 156;
inline constexpr int Aflossing = 157;
inline constexpr int WoonlastBruto = 158;
inline constexpr int WoonlastNetto = 159;
inline constexpr int HeffingBox3 = 160;
inline constexpr int Hypotheekrente = 161;

inline constexpr int kAantal = 162;
} // namespace ResultaatKolom

// A set of column numbers with a flag byte, as engines, handlers and the
// result view pass them; it says which lines the graph shows by default.
// It holds every number 0..161; numbers outside are ignored.
class ResultaatKolomSetT
{
public:
    ResultaatKolomSetT() = default;
    ResultaatKolomSetT(std::initializer_list<int> aKolommen);

    ResultaatKolomSetT &voegToe(int aKolom);
    bool bevat(int aKolom) const;
    bool isLeeg() const { return fKolommen.none(); }

    quint8 getVlag() const { return fVlag; }
    void setVlag(quint8 aVlag) { fVlag = aVlag; }

    bool operator==(const ResultaatKolomSetT &) const = default;

private:
    std::bitset<ResultaatKolom::kAantal> fKolommen;
    quint8 fVlag = 0;
};

// One column of the catalogue as a result grid uses it: the defaults that
// depend on the engine (its kind, whether the dossier is calculated on the
// current situation alone, whether the household has a partner, the column
// set), and the grid's own state of the column, which the result view keeps
// here.
class ResultaatScenarioBaseEngineColumnItemT
{
public:
    ResultaatScenarioBaseEngineColumnItemT(int aNummer, bool isHuidigeSituatie, bool aHeeftPartner);

    int getNummer() const { return fNummer; }
    // False for the numbers without a column of their own.
    bool heeftKolom() const;
    QString getCaption() const;

    int getKind() const { return fKind; }
    void setKind(int aKind) { fKind = aKind; }
    const ResultaatKolomSetT &getKolomSet() const { return fKolomSet; }
    void setKolomSet(const ResultaatKolomSetT &aSet) { fKolomSet = aSet; }

    // Shown in the grid when the user chose nothing:
    //   current situation alone: 3, 6, 17, 34, 150, 158, 159;
    //   else kind 8: 3, 22, 27, 30, 156..161;
    //   else 3, 4, 5, 16, 22, 25, 26, 27, 31, 32, 33, 10 with a partner, and
    //   for kind 0 also 10 and 18, and 29 with a partner.
    bool isStandaardZichtbaar() const;
    // The place in the grid by default, from 1; 100 is behind the others.
    int getStandaardPositie() const;
    // Whether the user may show or hide it (see the .cpp for the rules).
    bool isKiesbaar() const;
    // Amounts that do not follow the chosen gross or net mode.
    bool isAltijdBruto() const;
    bool isAltijdNetto() const;
    // The mortgage interest: gross or net as the mode is, its two figures
    // apart by the fiscal advantage.
    bool isVolgtModus() const;
    // A line of the graph by default: with 154 in the set only 0, 154 and
    // 155; else 0 always, 1 and 150 with 150 in the set, 2 and 151 with 4,
    // 152 with 5, 153 with 6.
    bool isGrafiekStandaard() const;
    // A line the graph draws with markers.
    bool isGrafiekMarkering() const;

    // The grid's state of the column.
    bool zichtbaar = false;
    int positie = 100;
    int breedte = 0;
    bool inGrafiek = false;

private:
    int fNummer;
    bool fHuidigeSituatie;
    bool fPartner;
    int fKind = 8;
    ResultaatKolomSetT fKolomSet;
};

// The 162 columns of an engine, numbers 0..161 in order. Setting the kind or
// the column set here sets it on every column.
class ResultaatScenarioBaseEngineColumnHandlerT
{
public:
    ResultaatScenarioBaseEngineColumnHandlerT(bool isHuidigeSituatie, bool aHeeftPartner);
    ~ResultaatScenarioBaseEngineColumnHandlerT();
    ResultaatScenarioBaseEngineColumnHandlerT(const ResultaatScenarioBaseEngineColumnHandlerT &) =
        delete;
    ResultaatScenarioBaseEngineColumnHandlerT &
    operator=(const ResultaatScenarioBaseEngineColumnHandlerT &) = delete;

    int getCount() const { return int(fKolommen.size()); }
    // Raises EListError outside 0..161.
    ResultaatScenarioBaseEngineColumnItemT &getHeaderItems(int anIndex);
    const ResultaatScenarioBaseEngineColumnItemT &getHeaderItems(int anIndex) const;

    void setKind(int aKind);
    void setKolomSet(const ResultaatKolomSetT &aSet);

    // By column number; a number without a column gives "Onbekend", the
    // colour "?", thickness 1, no graph line and format 6.
    QString getCaption(int aNummer) const;
    // "#" and the six hexadecimal digits of the graph colour (RRGGBB).
    QString getKleur(int aNummer) const;
    // 6 for the lines 150, 151, 154 and 155, else 1.
    int getLijnDikte(int aNummer) const;
    // The column's own answer, but never for column 0.
    bool isGrafiekStandaard(int aNummer) const;
    // 256 (text) for 0, 3, 28 and 29, else 6 (amount).
    int getFormaat(int aNummer) const;

    // The explanation of the column with that caption; "onbekende kolom voor
    // hints" when no column has it or the column has none.
    QString getHint(const QString &aCaption) const;
    // The column whose caption equals the text; none when no column has it.
    ResultaatScenarioBaseEngineColumnItemT *findByCaption(const QString &aCaption);

    // Puts every number 0..161 into the set.
    static void vulAlleKolommen(ResultaatKolomSetT &aSet);

    // The cell of a column in a row: the value as a whole number (rounded),
    // the texts of 3, 28 and 29, "0" for a number without a column.
    static QString getCelWaarde(int aNummer, const ResultaatScenarioBaseEngineRowItemT &aRij);
    // A cell of getCelWaarde as the adviser reads it in a table: an amount
    // with the thousands point ("201.188", "-431"); the year, the texts and
    // anything that is no whole number unchanged. Charts read getCelWaarde.
    static QString getCelTekst(int aNummer, const QString &aCelWaarde);
    // The value of a column in a row, rounded to whole euros; 0 for the text
    // columns and the numbers without a column.
    static double getWaarde(int aNummer, const ResultaatScenarioBaseEngineRowItemT &aRij);

private:
    bool fPartner;
    std::vector<std::unique_ptr<ResultaatScenarioBaseEngineColumnItemT>> fKolommen;
};
