#pragma once

// Field classes of the client-profile enumerations (ClientProfileEnums.h,
// OlderClientProfileEnums.h) and of the fixed investor profile
// (InvestorProfileEnums.h): a model field of one of these classes holds a
// value of its enumeration.

#include "core/catalogue/ClientProfileEnums.h"
#include "core/catalogue/InvestorProfileEnums.h"
#include "core/catalogue/OlderClientProfileEnums.h"
#include "core/model/ModelEnumerationFields.h"

// The current questionnaire.
using TypeKlantProfielNewAlgemeenVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNewAlgemeenVraagSoortEnumerationT, "TypeKlantProfielNewAlgemeenVraagSoortFieldT">;
using TypeKlantProfielNew2VraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNew2VraagSoortEnumerationT, "TypeKlantProfielNew2VraagSoortFieldT">;
using TypeKlantProfielNew3VraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNew3VraagSoortEnumerationT, "TypeKlantProfielNew3VraagSoortFieldT">;
using TypeKlantProfielNew4VraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNew4VraagSoortEnumerationT, "TypeKlantProfielNew4VraagSoortFieldT">;
using TypeKlantProfielNew6VraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNew6VraagSoortEnumerationT, "TypeKlantProfielNew6VraagSoortFieldT">;
using TypeKlantProfielNew7VraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNew7VraagSoortEnumerationT, "TypeKlantProfielNew7VraagSoortFieldT">;
using TypeKlantProfielNew8VraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNew8VraagSoortEnumerationT, "TypeKlantProfielNew8VraagSoortFieldT">;
using TypeKlantProfielNew9VraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNew9VraagSoortEnumerationT, "TypeKlantProfielNew9VraagSoortFieldT">;
using TypeKlantProfielNew10VraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNew10VraagSoortEnumerationT, "TypeKlantProfielNew10VraagSoortFieldT">;
using TypeKlantProfielNew11VraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNew11VraagSoortEnumerationT, "TypeKlantProfielNew11VraagSoortFieldT">;

// The earlier profile.
using TypeKlantProfielAlgemeenVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielAlgemeenVraagSoortEnumerationT, "TypeKlantProfielAlgemeenVraagSoortFieldT">;
using TypeKlantProfielInkomenVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielInkomenVraagSoortEnumerationT, "TypeKlantProfielInkomenVraagSoortFieldT">;
using TypeKlantProfielRisicoVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielRisicoVraagSoortEnumerationT, "TypeKlantProfielRisicoVraagSoortFieldT">;
using TypeKlantProfielHypothekenVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielHypothekenVraagSoortEnumerationT, "TypeKlantProfielHypothekenVraagSoortFieldT">;
using TypeKlantProfielVermogenVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielVermogenVraagSoortEnumerationT, "TypeKlantProfielVermogenVraagSoortFieldT">;
using TypeKlantProfielArbeidsOngVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielArbeidsOngVraagSoortEnumerationT, "TypeKlantProfielArbeidsOngVraagSoortFieldT">;
using TypeKlantProfielPensioenVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielPensioenVraagSoortEnumerationT, "TypeKlantProfielPensioenVraagSoortFieldT">;
using TypeKlantProfielNabestaandenVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielNabestaandenVraagSoortEnumerationT, "TypeKlantProfielNabestaandenVraagSoortFieldT">;
using TypeKlantProfielDisclaimerVraagSoortFieldT =
    EnumerationFieldT<TypeKlantProfielDisclaimerVraagSoortEnumerationT, "TypeKlantProfielDisclaimerVraagSoortFieldT">;

// The fixed investor profile.
using TypeVraagSoortFieldT = EnumerationFieldT<TypeVraagSoortEnumerationT, "TypeVraagSoortFieldT">;
