#pragma once

// The set of De Goudse's investment account ("bl"): the account under the
// highest of loan parts 1 to 3 whose product is the Goudse account, its
// dates, fund and return, and, for the balance variant of the template
// ("DocVarGoudseBelegSaldo"), the capitals and returns of the module's
// projection per return scenario.
//
// The module is the product layer's investment module for the account's
// code; its projection is the module's own. The source that makes it can be
// replaced (tests); by default it is the product controller.

#include "core/base/Types.h"

#include <functional>
#include <memory>

class BeleggingBlackboxT;
class BeleggingsrekeningDataT;
class QString;
class ReportGeneratorT;

// Fills the set once per output cache when the template holds
// "DocVarGoudseBeleg", "DocVarGoudseBelegSaldo" or "DocVarGoudseBelegIfExist"
// and a Goudse account hangs under loan part 1, 2 or 3. A projection the
// module refuses shows its text under "Mededeling"; the set then keeps the
// account's own figures and is not marked filled.
void FillGoudseBeleggingVariables(ReportGeneratorT &aGenerator);

// Loads the module with the account: the start date (after the 25th the
// first of the next month), the term, the initial deposit (the single
// "Aanvangstorting" plus every single surrender value brought in, "Inleg
// Afkoopwaarde"), the account's effective yearly rate, the chosen fund (by
// its exact name) at 100 % and the account's other deposits and withdrawals
// as mutations; "Maandelijks" and the initial deposit are none, and each
// entry counts once.
void FillGoudseBeleggingModule(BeleggingBlackboxT &aModule,
                               const BeleggingsrekeningDataT &aRekening, TDateTime aStartdatum);

// The module's start date for a calculation start date: after the 25th of
// a month the first of the next month, else the date itself.
TDateTime GoudseBeleggingStartdatum(TDateTime aDatum);

// The entries that are no extra deposit or withdrawal: the initial and the
// monthly deposit the account carries itself.
bool GoudseBeleggingEigenStorting(const QString &anOmschrijving);

using GoudseBeleggingBronT =
    std::function<std::unique_ptr<BeleggingBlackboxT>(const QString &aCode)>;
// Installs the source of investment modules; an empty source restores the
// product controller.
void SetGoudseBeleggingBron(GoudseBeleggingBronT aBron);
