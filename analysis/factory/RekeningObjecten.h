#pragma once

#include "analysis/factory/FactoryExtensions.h"

#include <vector>

// The account objects the calculation factory makes from an investment or
// savings account of the dossier.

// One extra deposit (positive) or withdrawal (negative) of an account.
struct RekeningMutatieT
{
    TDateTime datum = 0.0;
    double bedrag = 0.0;
};

// An account whose expected capital per year comes from the outside
// portfolio calculation. Its value does not move with its terms: a term only
// sets the year index (calendar year of the term minus that of the start).
// Each year it reports entry k of the expected-capital table for year index
// k from 0 to 30 (index 0: the start year, reported with a start-of-year
// value of 0) and 0 from index 31 on, whatever the table holds; the value
// at the start of a year is the current-year value of the year before and
// goes to box 3. The account's extra deposits and withdrawals reach it
// through its own proxy on their dates, as any other object's would.
class BeleggenBBCalculationObjectT : public BeleggenSparenCalculationObjectT
{
public:
    // The last year index that takes a value from the table.
    static constexpr int kLaatsteJaarIndex = 30;

    BeleggenBBCalculationObjectT(BeleggenSparenParametersT aParameters,
                                 const PortefeuilleTabelT &aTabel,
                                 std::vector<RekeningMutatieT> aMutaties);

    const PortefeuilleTabelT &getTabel() const { return fTabel; }
    // A second table, read beside the first; nothing fills it yet.
    const PortefeuilleTabelT &getTweedeTabel() const { return fTweedeTabel; }
    const std::vector<RekeningMutatieT> &getRekeningMutaties() const { return fRekeningMutaties; }

    int getJaarIndex() const { return fJaarIndex; }
    double getWaardeBeginJaar() const { return fWaardeBeginJaar; }
    double getWaardeHuidigJaar() const { return fWaardeHuidigJaar; }
    double getGerapporteerdeWaarde() const { return fGerapporteerd; }
    double getTweedeTabelWaarde() const { return fTweedeTabelWaarde; }

    TDateTime nextDate(TDateTime aNa) const override;
    void beforeStep(TDateTime aDatum) override;
    void doTerm(TDateTime aDatum) override;
    void collectYear(CalculationYearResultsT &aJaar) override;

private:
    PortefeuilleTabelT fTabel;
    PortefeuilleTabelT fTweedeTabel{};
    std::vector<RekeningMutatieT> fRekeningMutaties;
    std::size_t fVolgendeMutatie = 0;
    int fStartJaar;
    int fJaarIndex = 0;
    double fWaardeBeginJaar = 0.0;
    double fWaardeHuidigJaar = 0.0;
    double fGerapporteerd = 0.0;
    double fTweedeTabelWaarde = 0.0;
};

// The deposits and withdrawals of an account's extra-deposit list, one per
// term between their begin and end dates (once for a single one).
std::vector<RekeningMutatieT> rekeningMutaties(const BeleggingsrekeningDataT &aRekening);

// The fixed name of an account whose product code has a name of its own
// ("VSMOBL" "VSM obligaties", "BRLMBF" "LMBF", "MAXNAV" "88% Max Nav Fund",
// in any case of letters); empty for any other code. The builders below
// give it, and the account keeps it also when it is projected at a return
// given for it (the income-building scenario).
QString rekeningNaamVanCode(const QString &aCode);

// The account builders of the codes that have their own: "VSMOBL" (the
// bond account, "VSM obligaties"), "BRLMBF" ("LMBF") and "BR4LAND" (the
// portfolio table, read through the extensions' reader into a zeroed table).
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakVSMObligatieRekening(const BeleggingsrekeningDataT &aRekening,
                         BeleggenSparenParametersT aParameters);
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakLMBFRekening(const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters);
// "MAXNAV": the basic account (the builder given, the program's standard
// one) under the fund's name "88% Max Nav Fund".
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakMaxNavRekening(const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters,
                   const FactoryExtensions::RekeningBouwerT &aBasis);
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakPortefeuilleRekening(const BeleggingsrekeningDataT &aRekening,
                         BeleggenSparenParametersT aParameters,
                         const FactoryExtensions::PortefeuilleLezerT &aLezer);
