#pragma once

// The block writer of the extended inventory of current provisions and the
// block builders of each kind. A block is a bold title, an empty row, its
// label rows, for policies and annuities the closing question, and a row
// with one blank. A kind's label rows are a constant list (label, value,
// condition) that one writer walks.

#include "reports/tables/TabelBouwers.h"

#include <QString>

#include <span>

class AnalyseBestaandeVoorzieningenDataT;

// One build: the table, its row counter (always on the last row) and the
// title counters of the kinds numbered by sub-kind; all start at 1.
struct InventarisatieBouwT
{
    FilledInReportTableT &Tabel;
    const AnalyseBestaandeVoorzieningenDataT &Voorzieningen;
    int Rij = 0;
    int SEW = 1;
    int Spaarverzekering = 1;
    int BEW = 1;
    int BeleggingsHypotheek = 1;

    // Appends one row and moves the counter onto it.
    int nieuweRij();
    // A row with the label in column 0 and the value in column 1.
    void regel(const QString &aLabel, const QString &aWaarde);
    void titel(const QString &aTitel);
    void slotvraag(const QString &aVraag, const QString &anAntwoord);
    void einde();
};

// Which blocks a row belongs to, for kinds that share a list.
enum InventarisSoortT : unsigned
{
    kInventarisKapitaal = 1,
    kInventarisSpaar = 2,
    kInventarisAlle = 3,
};

template <class T> struct InventarisRegelT
{
    const char *Label;
    QString (*Waarde)(const T &);
    bool (*Toon)(const T &) = nullptr; // none: always
    unsigned Soorten = kInventarisAlle;
};

template <class T>
void SchrijfInventarisRegels(InventarisatieBouwT &aBouw, const T &anItem,
                             std::span<const InventarisRegelT<T>> aRegels,
                             unsigned aSoort = kInventarisAlle)
{
    for (const InventarisRegelT<T> &regel : aRegels)
        if ((regel.Soorten & aSoort) && (!regel.Toon || regel.Toon(anItem)))
            aBouw.regel(QString::fromUtf8(regel.Label), regel.Waarde(anItem));
}

// The item at an existing position, none past the list (the count field
// may run ahead of the list; the builders only read).
template <class List>
auto InventarisItem(const List &aLijst, int anIndex) -> decltype(&aLijst.getObjects(0))
{
    return anIndex >= 0 && anIndex < aLijst.getCount() ? &aLijst.getObjects(anIndex) : nullptr;
}

// ---- Value formats ---------------------------------------------------

// The number in general format with the program's decimal separator,
// followed by the suffix ("2,5% per jaar", "0%").
QString InventarisPercentage(double aWaarde, const char *aSuffix);
// A return above 0 as percentage with "%", else "Onbekend / niet ingevuld".
QString InventarisRendement(double aWaarde);
// Years × 12 + months.
QString InventarisMaanden(int aJaren, int aMaanden);
QString InventarisJaNee(bool aJa);

// "Fondsen" when the first name is filled, then a row per filled name with
// its whole percentage and "%".
void SchrijfInventarisFondsen(InventarisatieBouwT &aBouw, const QString (&aNamen)[4],
                              const int (&aPercentages)[4]);

// ---- Block builders ----------------------------------------------------

void AddBestaandeKapitaalverzekering(InventarisatieBouwT &aBouw, int anIndex);
void AddBestaandeSpaarverzekering(InventarisatieBouwT &aBouw, int anIndex);
void AddBestaandeRisicoverzekering(InventarisatieBouwT &aBouw, int anIndex);
void AddBestaandeBeleggingsrekening(InventarisatieBouwT &aBouw, int anIndex);
void AddBestaandeAOV(InventarisatieBouwT &aBouw, int anIndex);
void AddBestaandeBancaireLijfrentes(InventarisatieBouwT &aBouw);
void AddBestaandeLijfrenteverzekeringen(InventarisatieBouwT &aBouw);
void AddBestaandeUitgesteldeLijfrentes(InventarisatieBouwT &aBouw);
void AddBestaandSpaartegoed(InventarisatieBouwT &aBouw, int anIndex);
void AddBestaandAandelentegoed(InventarisatieBouwT &aBouw, int anIndex);
void AddBestaandOnroerendgoed(InventarisatieBouwT &aBouw, int anIndex);
