#pragma once

// Objects and enumerations that a calculation stores on behalf of other
// parts of the program (the answers of an investor profile, the payment
// terms of a financed advice fee, the collateral choice; the documents of a
// lender's document request come from ModelHDNStatus.h). The calculation
// only keeps them; their contents are filled in by the subsystems that own
// them.

#include "core/catalogue/ClientProfileFields.h"
#include "core/enum/Enumeration.h"
#include "core/model/ModelEnumerationFields.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelSupport.h"

namespace berekening_tables {

// Payment terms of a financed advice fee (value: the days, see
// EDRbetaaltermijnEnumerationT::dagen).
inline constexpr EnumerationTableItemT kEDRbetaaltermijnTable[] = {
    {"Per direct", 1}, {"14 dagen", 2}, {"30 dagen", 3}, {"60 dagen", 4}, {"90 dagen", 5},
};

// Which property a calculation is about (the collateral choice page).
inline constexpr EnumerationTableItemT kOnderpandKeuzeTable[] = {
    {"Geen onderpand", 0},
    {"Eigen koopwoning Cliënt", 1},
    {"Eigen koopwoning Partner", 2},
    {"Nieuwe woning (geen array)", 3},
    {"Nieuwe woning (array)", 4},
};

} // namespace berekening_tables

class EDRbetaaltermijnEnumerationT final
    : public TableEnumerationOfT<EDRbetaaltermijnEnumerationT,
                                 berekening_tables::kEDRbetaaltermijnTable>
{
public:
    // The days of a term value: 0 for "Per direct" and unknown values.
    static constexpr int dagen(int aWaarde)
    {
        constexpr int kDagen[] = {0, 0, 14, 30, 60, 90};
        return aWaarde >= 0 && aWaarde <= 5 ? kDagen[aWaarde] : 0;
    }
};

class OnderpandKeuzeEnumerationT final
    : public TableEnumerationOfT<OnderpandKeuzeEnumerationT, berekening_tables::kOnderpandKeuzeTable>
{
};

using EDRbetaaltermijnFieldT = EnumerationFieldT<EDRbetaaltermijnEnumerationT, "EDRbetaaltermijnFieldT">;
using OnderpandKeuzeFieldT = EnumerationFieldT<OnderpandKeuzeEnumerationT, "OnderpandKeuzeFieldT">;

// The answers of one insurer's fixed seven-question investor profile and
// their points total (the investment pages ask them and add up the points).
class ProfielDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ProfielDataT, DataObjectT)
public:
    TypeVraagSoortFieldT &AegonQ1 = addField<TypeVraagSoortFieldT>("AegonQ1");
    TypeVraagSoortFieldT &AegonQ2 = addField<TypeVraagSoortFieldT>("AegonQ2");
    TypeVraagSoortFieldT &AegonQ3 = addField<TypeVraagSoortFieldT>("AegonQ3");
    TypeVraagSoortFieldT &AegonQ4 = addField<TypeVraagSoortFieldT>("AegonQ4");
    TypeVraagSoortFieldT &AegonQ5 = addField<TypeVraagSoortFieldT>("AegonQ5");
    TypeVraagSoortFieldT &AegonQ6 = addField<TypeVraagSoortFieldT>("AegonQ6");
    TypeVraagSoortFieldT &AegonQ7 = addField<TypeVraagSoortFieldT>("AegonQ7");
    DataIntegerFieldT &PuntenAantal = addIntegerField("PuntenAantal");
};

class ProfielFieldT : public TypedObjectFieldT<ProfielDataT, "ProfielFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    ProfielDataT &getProfiel() { return getObject(); }
    const ProfielDataT &getProfiel() const { return getObject(); }
};

