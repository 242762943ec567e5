#pragma once

// The extended advised-policies table of the advice report ("Polissen
// Overzicht na Advies"): every policy of the household as a block of its
// own, a heading and then one label/value row per property. In this order:
// the existing provisions, the products under each loan part of the advised
// construction, the separate insurances of the construction, the starter
// loan and the products that close the shortfalls of the scenarios.
//
// One build is one AdviesPolissenUitgebreidOpbouwT: the table, its row
// counter, the dossier and advice it reads and the numbering counters of the
// block headings. Two builds never share counters, so every build numbers
// from 1.

#include "reports/tables/TabelBouwers.h"

#include <QString>

class AnalyseBestaandeVoorzieningenDataT;
class LijfrenteDataT;

class AdviesPolissenUitgebreidOpbouwT
{
public:
    AdviesPolissenUitgebreidOpbouwT(FilledInReportTableT &aTabel,
                                    const HuidigeSituatieFieldT &aSituatie,
                                    const HypotheekBerekeningItemDataT &anItem)
        : fTabel(aTabel), fSituatie(aSituatie), fItem(anItem)
    {
    }

    // Row kinds. Each appends one row and leaves the counter on it.
    int voegRijToe();                                      // empty row
    void spacer();                                         // " "
    void kop(const QString &aTekst, int aGrootte = 0);     // bold, size adjustment
    void subKop(const QString &aTekst);                    // bold, column 0 only
    void tekst(const QString &aTekst);                     // plain, column 0 only
    void regel(const QString &aLabel, const QString &aWaarde); // label | value

    FilledInReportTableT &tabel() { return fTabel; }
    int rij() const { return fRij; }
    const HuidigeSituatieFieldT &situatie() const { return fSituatie; }
    const HypotheekBerekeningItemDataT &item() const { return fItem; }
    const AnalyseBestaandeVoorzieningenDataT &voorzieningen() const;

    // Numbering of the block headings. The new-product counters are raised
    // before their heading; the existing-product counters are printed first
    // and raised afterwards. Either way the first heading carries 1.
    struct TellersT
    {
        int nieuwLeven = 0;
        int nieuwSpaar = 0;
        int nieuwHybride = 0;
        int nieuwBankspaar = 0;
        int nieuwRisico = 0;
        int nieuwBeleggingsHypotheek = 0;
        int nieuwBeleggingsrekening = 0;
        int bestaandSEW = 1;
        int bestaandSpaar = 1;
        int bestaandBEW = 1;
        int bestaandBeleggingsHypotheek = 1;
    };
    TellersT tellers;

private:
    FilledInReportTableT &fTabel;
    const HuidigeSituatieFieldT &fSituatie;
    const HypotheekBerekeningItemDataT &fItem;
    int fRij = 0;
};

// Value texts the blocks share: "Ja"/"Nee", and a plain number in the
// program's number format followed by "%" ("4%", "3,5%").
QString UitgebreidJaNee(bool aJa);
QString UitgebreidProcent(double aWaarde);

// The increase and the two transfer percentages of an annuity payout, each
// as a row only when above 0.
void AddUitkeringPercentages(AdviesPolissenUitgebreidOpbouwT &aOpbouw, const LijfrenteDataT &aLijfrente);

// The rows of an annuity's build-up from its premium (labelled aPremie, only
// when above 0, with its tax box) to its end capital.
void AddOpbouwPremieTotEindkapitaal(AdviesPolissenUitgebreidOpbouwT &aOpbouw, const LijfrenteDataT &aLijfrente,
                                    const QString &aPremie);

// The blocks of the existing provisions, one policy each (by its index in
// its list of the dossier's inventory), and the three annuity passes over
// the whole list of existing annuities.
void AddBestaandeKapitaalverzekering(AdviesPolissenUitgebreidOpbouwT &aOpbouw, int anIndex);
void AddBestaandeSpaarverzekering(AdviesPolissenUitgebreidOpbouwT &aOpbouw, int anIndex);
void AddBestaandeRisicoVerzekering(AdviesPolissenUitgebreidOpbouwT &aOpbouw, int anIndex);
void AddBestaandeBeleggingsrekening(AdviesPolissenUitgebreidOpbouwT &aOpbouw, int anIndex);
void AddBestaandeAOV(AdviesPolissenUitgebreidOpbouwT &aOpbouw, int anIndex);
void AddBestaandeBancaireLijfrentes(AdviesPolissenUitgebreidOpbouwT &aOpbouw);
void AddBestaandeLijfrenteVerzekeringen(AdviesPolissenUitgebreidOpbouwT &aOpbouw);
void AddBestaandeUitgesteldeLijfrentes(AdviesPolissenUitgebreidOpbouwT &aOpbouw);

// The blocks of the advised products.
void AddNieuweGemengdeVerzekering(AdviesPolissenUitgebreidOpbouwT &aOpbouw, int aLeningdeel);
void AddNieuweRisicoVerzekering(AdviesPolissenUitgebreidOpbouwT &aOpbouw, int aLeningdeel);
void AddNieuweBeleggingsrekening(AdviesPolissenUitgebreidOpbouwT &aOpbouw, int aLeningdeel);
void AddLosseRisicoVerzekering(AdviesPolissenUitgebreidOpbouwT &aOpbouw);
void AddOverlijdenTekortOplossingen(AdviesPolissenUitgebreidOpbouwT &aOpbouw);
void AddEersteLosseAOV(AdviesPolissenUitgebreidOpbouwT &aOpbouw);
void AddTweedeLosseAOV(AdviesPolissenUitgebreidOpbouwT &aOpbouw);
void AddAOVTekortOplossingen(AdviesPolissenUitgebreidOpbouwT &aOpbouw);
void AddStarterslening(AdviesPolissenUitgebreidOpbouwT &aOpbouw);
void AddLijfrenteTekortOplossingen(AdviesPolissenUitgebreidOpbouwT &aOpbouw);

// Bookmark "TabelAdviesPolissenUitgebreid". Without an existing provision or
// an advised product the title is followed by the sentence below alone: it
// says none belongs to the advice, never that none is advised, since the
// chapter goes on with the death cover a lender may ask.
inline const QString kGeenAdviesPolissen =
    QStringLiteral("U heeft geen verzekeringen of andere producten die bij dit advies horen.");
ReportT::TablePtr CreateTabelAdviesPolissenUitgebreid(const HuidigeSituatieFieldT &aSituatie,
                                                      const HypotheekBerekeningItemDataT &anItem);
