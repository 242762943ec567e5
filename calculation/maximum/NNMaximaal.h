#pragma once

#include "calculation/maximum/MaximaalComponent.h"
#include "calculation/maximum/WUHMaximaal.h"

#include <QString>
#include <cstdint>

// The exchange with Nationale-Nederlanden's maximum-mortgage component
// "nnmaxv.dll". Amounts are euros, incomes and charges per year.

struct NNMaxInvoerT
{
    double ToetsRente = 0; // percent
    double InkomenAanvrager = 0;
    std::int32_t LeeftijdAanvrager = 0;
    double PensioenInkomenAanvrager = 0; // from the state-pension age on
    double AftrekAanvrager = 0;          // alimony paid, taken off the income sent
    double OverigeLastenAanvrager = 0;
    bool MetPartner = false; // a partner with income takes part
    double InkomenPartner = 0;
    double PensioenInkomenPartner = 0;
    std::int32_t LeeftijdPartner = 0;
    double AftrekPartner = 0;
    double OverigeLastenPartner = 0;
    double BedragBox3 = 0;
    std::int32_t Looptijd = 0;  // years
    std::int32_t RenteVast = 0; // whole years
    double PremieStorting = 0;  // yearly premiums of linked insurances

    void setToetsRente(double aRente) { ToetsRente = aRente; }
};

// The request text "nnmax_in.xml". The element Partner is always there
// (zeros without a partner). ToetsRente is written with two decimals after
// rounding to three significant digits (5,30); BdrPrmStrt in full with two
// decimals, so that premiums of 1,000 or more keep their value.
QString MaakNNMaxInvoer(const NNMaxInvoerT &anInvoer);
// RetCode (-3 reads as 0; no whole number as -1) and the larger of
// MaxHypotheekWL and MaxHypotheek.
MaximaalComponentAntwoordT LeesNNMaxAntwoord(const QString &anAntwoord);
QString NNMaxMelding(std::int32_t aRetCode);
// A number rounded to three significant digits and written with two
// decimals and a decimal comma, as the component reads its rate.
QString NNMaxDrieCijfers(double aWaarde);

class TNNmaximaal : public TNNmaxclass, public NNMaxInvoerT
{
public:
    double MaxHypotheek = 0;
    std::int32_t RetCode = 0;
    QString Melding;

    // As TWUHmaximaal::Bereken, with "nnmax_in.xml" and "nnmax_uit.xml".
    void Bereken();
};
