#pragma once

// The one place where a mixed policy or a term-life policy of a calculation
// becomes the inputs of the product module that prices it. The calculation
// factory and the document generator both call these, so a policy reaches
// its module with the same inputs for the year-by-year run and for the
// documents. They set inputs only: the caller creates the module for the
// policy's product code beforehand and calculates afterwards.

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

#include <functional>

class GemengdeVerzekeringDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class RisicoVerzekeringDataT;
class VerzekeringBlackboxT;

// What the office says about the commission of one product code: its own
// entry for the code, else the code's defaults; read only, so a lookup never
// adds an entry to the office or marks it changed.
struct PolisProvisieT
{
    QString basis;
    QString doorlopend;
    // The office's commission product of the Goudse Flexx.
    QString goudseFlexxProductId;
};

using PolisProvisieZoekerT = std::function<PolisProvisieT(const QString &aProductCode)>;

// The lookup in use: the one installed, else KantoorPolisProvisie. Start-up
// installs one that adds the office's Flexx product.
PolisProvisieZoekerT GetPolisProvisieZoeker();
void SetPolisProvisieZoeker(PolisProvisieZoekerT aZoeker);
// The commission defaults of a product code, as a new office entry gets them.
PolisProvisieT StandaardPolisProvisie(const QString &aProductCode);
// The office's own entry of the code through the office source the product
// modules read (products/bridge/KantoorBron.h), else the code's defaults;
// no Flexx product.
PolisProvisieT KantoorPolisProvisie(const QString &aProductCode);

// Copies a mixed policy into its module, starting from reset inputs: the
// start date (0: the first day of next month), the insured by the policy's
// Verzekerden, the general inputs, net pricing, a brought-in surrender
// value, the mortgage link, the options, the commission, the fund
// distribution and the extra deposits and withdrawals. aItem (may be none)
// gives the advice fees. The policy is never changed: modules funds without
// a matching choice get 0; what the adviser should read (choices of funds
// the module does not have) is appended to aMeldingen when given.
void FillBlackboxFromGemengdeVerzekering(VerzekeringBlackboxT &aModule,
                                         const HuidigeSituatieFieldT &aSituatie,
                                         const HypotheekBerekeningItemDataT *aItem,
                                         const GemengdeVerzekeringDataT &aPolis,
                                         TDateTime aIngangsDatum,
                                         QStringList *aMeldingen = nullptr);

// Copies a term-life policy into its module: the start date as given, the
// insured with their health and income data, the smoking input by the
// product's rule, net pricing for a net mortgage, term, premium and the
// commission texts.
void FillBlackboxFromRisicoVerzekering(VerzekeringBlackboxT &aModule,
                                       const HuidigeSituatieFieldT &aSituatie,
                                       const HypotheekBerekeningItemDataT *aItem,
                                       TDateTime aIngangsDatum,
                                       const RisicoVerzekeringDataT &aPolis);

// The smoking input of a term-life module for a person: the person's own
// detailed value for the products that take it, else 4 (smoker) or 1
// (never smoked).
int RisicoRookgedrag(const QString &aProductCode, bool aRoker, int aRookGedrag);
