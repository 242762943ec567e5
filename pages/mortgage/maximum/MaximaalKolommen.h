#pragma once

// The columns of the maximum grid on page M.1 and the adviser's switches
// that show or hide them.
//
// The grid knows 22 logical columns in a fixed order (MaximaalKolomT); a
// "#" in a caption is a line break of the header. The last three carry data
// for the page and are always present and zero wide. Each column has a
// switch, kept per user in the settings store under "SOFTWARE\dravelin\Tarvo"
// (one boolean value per column, named in the table), read once per program
// run by the shared KolommenHandlerT and written by "Opslaan" on the column
// tab. Whether a column is shown follows from its switch and the
// calculation (isKolomZichtbaar).

#include "core/platform/Registry.h"

#include <QString>

#include <array>

class HypotheekBerekeningItemDataT;

enum MaximaalKolomT : int
{
    mkIcoon = 0,
    mkProduct = 1,
    mkWFD = 2,
    mkMaxLening = 3,
    mkSelectie = 4,
    mkGHF = 5,
    mkExplain = 6,
    mkAdvies = 7,
    mkAnnRente = 8,
    mkVerplRisico = 9,
    mkMarktwaarde = 10,
    mkGHFNormInkomen = 11,
    mkGHFNormOnderpand = 12,
    mkMaxObvExplain = 13,
    mkWoonlast = 14,
    mkToetsGHF = 15,
    mkToetsrente = 16,
    mkRenteEffect = 17,
    mkInformatie = 18,
    mkExtraInfo = 19,
    mkNieuweRente = 20,
    mkID = 21,
};
inline constexpr int kMaximaalKolommen = 22;

// One logical column: its caption and the name of its switch.
struct MaximaalKolomInfoT
{
    const char *kop;
    const char *schakelaar;
    // What the column shows, in words, for the header's tooltip: a caption
    // short enough for a laptop's width is mostly abbreviations.
    const char *uitleg;
};

// The 22 columns in their order.
const std::array<MaximaalKolomInfoT, kMaximaalKolommen> &MaximaalKolomInfo();
// The caption of a column, "#" included; with NHG the Explain column reads
// "NHG" and column 13 "Leenbedrag op#basis van NHG".
QString MaximaalKolomKop(int aKolom, bool aNHG);
// What a column shows, as the header's tooltip and the column choice explain
// it; with NHG the two norm columns speak of NHG's norms.
QString MaximaalKolomUitleg(int aKolom, bool aNHG);
// A caption as one line, for a tooltip or the column choice: a line break
// after a hyphen joins the word again ("Selectie-#criteria"), any other is a
// space.
QString MaximaalKolomKopVoluit(const QString &aKop);

class KolommenHandlerT
{
public:
    static const QString kSleutel;
    static const QString kBewaarFout;

    // Defaults, then the stored switches of aRoot's key.
    explicit KolommenHandlerT(RegistryRootT aRoot = GetUserConfigRoot(), QString aSleutel = kSleutel);

    // The program's one instance, made on first use.
    static KolommenHandlerT &getInstance();

    // All on but column 14 ("Beschik. woonlast#per jaar").
    void zetStandaard();
    // Reads every stored switch. A missing value counts as on for columns 0
    // to 18 and off for 19 to 21, and then all switches are written back.
    // Columns 6, 7, 18, 19, 20 and 21 are on afterwards whatever is stored.
    // A store that cannot be read leaves the switches as far as they were
    // read and writes nothing.
    void laadInstellingen();
    // Writes all 22 switches; false when the store cannot be written (the
    // caller shows kBewaarFout).
    bool bewaarInstellingen();

    bool isKolomAan(int aKolom) const;
    void setKolomZichtbaar(int aKolom, bool aZichtbaar);

    // Whether the grid shows the column for the calculation: its switch,
    // except that 6, 7, 18 to 21 are always shown, 10 exactly for a purchase
    // (SoortScenario 0 or 1), and 4 only when switched on, not for a
    // conversion and when the selection criteria apply.
    bool isKolomZichtbaar(int aKolom, const HypotheekBerekeningItemDataT &aBerekening, bool anOmzetting,
                          bool aNonConforming) const;
    // The selection criteria apply: not a non-conforming dossier and the
    // calculation asks for them (ExtraSelectieCriteriaToepassen).
    static bool isSelectieCriteriaMogelijk(const HypotheekBerekeningItemDataT &aBerekening, bool aNonConforming);

private:
    RegistryRootT fRoot;
    QString fSleutel;
    std::array<bool, kMaximaalKolommen> fAan{};
};
