#pragma once

#include "analysis/generator/GeneratorRegels.h"
#include "analysis/generator/LeningZoeker.h"
#include "analysis/generator/RisicoZoeker.h"
#include "core/base/Types.h"

#include <QString>
#include <functional>
#include <optional>

class DataObjectFieldT;
class OnderpandItemDataT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;

// The cheapest-construction generator of the new-dossier page: fills a
// calculation just added to the dossier with a purchase of one new property
// and a linear loan part of the cheapest product a lender accepts, with the
// cheapest term-life policy with a linearly decreasing cover; the mix then
// splits the amount between an annuity and a linear part so that the net
// monthly cost stays as level as possible.

// What the loan search is asked.
struct GeneratorLeningVraagT
{
    bool nhg = false;
    int ltv = 0;          // the loan-to-value estimate, percent
    int jaren = 10;       // the fixed-rate period asked
    double nodig = 0.0;   // the mortgage amount the lender must allow
};

// The annuity product of an arrangement and its rate.
struct GeneratorAnnuiteitProductT
{
    QString lenGUID;              // empty when the arrangement has none
    std::optional<double> rente;  // none when the product has no rate for the question
};

// What the generator takes from the product database, the lender rules, the
// cost settings and the clock. ProductDbGeneratorDiensten gives the
// program's; tests replace single functions.
struct GeneratorDienstenT
{
    std::function<TDateTime()> vandaag;
    // Numbered value 383 of the product database, 0 when absent.
    std::function<double()> nhgKostengrens;
    std::function<double(double aBedrag)> borgtochtprovisieNHG;
    // Notary costs of a deed (1 transfer, 0 mortgage) for an amount.
    std::function<double(int anAkte, double aBedrag)> notariskosten;
    std::function<double(double aWaarde)> taxatiekosten;
    std::function<double(double aKoopsom)> overdrachtsbelasting;
    // The maximum deduction rate of the year (percent) the mix weighs with.
    std::function<double()> aftrekPercentage;
    std::function<std::optional<GekozenLeningT>(NewDossierDataT &aDossier, HypotheekBerekeningItemDataT &aBerekening,
                                                const GeneratorLeningVraagT &aVraag)>
        zoekLening;
    std::function<std::optional<RisInfoT>(const RisicoZoekInvoerT &anInvoer)> zoekRisicoverzekering;
    std::function<GeneratorAnnuiteitProductT(const QString &anArrangementId, const GeneratorLeningVraagT &aVraag)>
        annuiteitProduct;
};

// The message of a run that found no product.
inline QString GeenArrangementTekst()
{
    return QStringLiteral("Geen arrangement gevonden die voldoet.");
}

// Applies the split to the generated linear construction: nothing without an
// annuity share; all annuity turns loan part 1 into the annuity part;
// otherwise part 1 keeps the linear remainder and part 2 is the annuity part,
// and the calculation is named "Goedkoopste Hypotheek Mix". The annuity part
// has the ten-year fixed period of the linear part, the product's rate or,
// without one, the linear part's.
void PasMixVerhoudingToe(HypotheekBerekeningItemDataT &aBerekening, const MixVerhoudingT &aMix,
                         const GeneratorAnnuiteitProductT &anAnnuiteitProduct);

// One run on one new calculation; the caller creates one per run.
class HypBerBaseGeneratorT
{
public:
    HypBerBaseGeneratorT(NewDossierDataT &aDossier, HypotheekBerekeningItemDataT &aBerekening,
                         GeneratorDienstenT aDiensten);

    // The cheapest mortgage. True when a product was found and the
    // calculation filled; false with foutTekst() otherwise, and then the
    // added property is gone and the chosen property is as it was.
    bool GenereerGoedkoopste(int aLooptijdJaren, int anEigenGeld, QString &anArrangementId, bool aNieuwbouw,
                             int aMarktwaarde);
    // The cheapest mortgage, split between an annuity and a linear part.
    bool GenereerGoedkoopsteMix(int aLooptijdJaren, int anEigenGeld, QString &anArrangementId, bool aNieuwbouw,
                                int aMarktwaarde);

    const QString &foutTekst() const { return fFout; }

private:
    void kopieerVanEersteBerekening();
    void vulAankoop(bool aNieuwbouw, int aMarktwaarde, int anEigenGeld);
    void vulLeningdeel1(int aLooptijdJaren, int aMarktwaarde, int anEigenGeld);
    // Own-home reserve and residual debt of the household; returns the
    // reserve the own means count with.
    double vulReserveEnRestschuld();
    void vulRisicoverzekering(int aLooptijdJaren, double aDekking);
    void herstelNaMislukking();

    NewDossierDataT &fDossier;
    HypotheekBerekeningItemDataT &fBerekening;
    GeneratorDienstenT fDiensten;
    QString fFout;
    GeneratorLeningVraagT fVraag;
    TDateTime fIngangsdatum = 0;
    // What a failed run puts back.
    DataObjectFieldT *fVorigGekozenVeld = nullptr;
    OnderpandItemDataT *fVorigGekozenItem = nullptr;
    OnderpandItemDataT *fNieuwOnderpand = nullptr;
};
