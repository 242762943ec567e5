#pragma once

// Field classes of the basic enumerations: a model field of one of these
// classes holds a value of its enumeration.

#include "core/enum/Enumerations.h"
#include "core/model/ModelEnumerationFields.h"

using GeslachtFieldT = EnumerationFieldT<SexEnumerationT, "GeslachtFieldT">;
using BurgerlijkeStaatFieldT =
    EnumerationFieldT<BurgerlijkeStaatEnumerationT, "BurgerlijkeStaatFieldT">;
using EigenaarFieldT = EnumerationFieldT<EigenaarEnumerationT, "EigenaarFieldT">;
using SoortHypotheekFieldT =
    EnumerationFieldT<SoortHypotheekEnumerationT, "SoortHypotheekFieldT", SoortHypotheekT>;
using TermijnFieldT = EnumerationFieldT<TermijnEnumerationT, "TermijnFieldT", TermijnT>;
using TermijnBetalenFieldT = EnumerationFieldT<TermijnBetalenEnumerationT, "TermijnBetalenFieldT">;
using OverlijdensdekkingMethodeFieldT =
    EnumerationFieldT<OverlijdensdekkingMethodeEnumerationT, "OverlijdensdekkingMethodeFieldT">;
using BewoningFieldT = EnumerationFieldT<BewoningEnumerationT, "BewoningFieldT">;
using OpnameStortingFieldT = EnumerationFieldT<OpnameStortingEnumerationT, "OpnameStortingFieldT">;
using SoortBeleggenFieldT = EnumerationFieldT<SoortBeleggenEnumerationT, "SoortBeleggenFieldT">;
using FiscaleBehandelingKVFieldT =
    EnumerationFieldT<FiscaleBehandelingKVEnumerationT, "FiscaleBehandelingKVFieldT">;
using SoortWoningFieldT = EnumerationFieldT<SoortWoningEnumerationT, "SoortWoningFieldT">;
using SoortVerplichtingFieldT =
    EnumerationFieldT<SoortVerplichtingEnumerationT, "SoortVerplichtingFieldT">;
using SoortDienstverbandFieldT =
    EnumerationFieldT<SoortDienstverbandEnumerationT, "SoortDienstverbandFieldT">;
using SoortScenarioFieldT = EnumerationFieldT<SoortScenarioEnumerationT, "SoortScenarioFieldT">;
using SoortConstructieFieldT =
    EnumerationFieldT<SoortConstructieEnumerationT, "SoortConstructieFieldT">;
using KoopvoorwaardeFieldT = EnumerationFieldT<KoopvoorwaardeEnumerationT, "KoopvoorwaardeFieldT">;
using WoonsituatieFieldT = EnumerationFieldT<WoonsituatieEnumerationT, "WoonsituatieFieldT">;
using VerzekeringUitgangssituatieFieldT =
    EnumerationFieldT<VerzekeringUitgangssituatieEnumerationT, "VerzekeringUitgangssituatieFieldT">;
class ToetsRVPFieldT : public EnumerationFieldT<ToetsRVPEnumerationT, "ToetsRVPFieldT">
{
public:
    using EnumerationFieldT::EnumerationFieldT;

    // The fixed-rate period in months (1 for empty or variable).
    int getMaanden() const { return ToetsRVPEnumerationT::getMaanden(getValue()); }
};
