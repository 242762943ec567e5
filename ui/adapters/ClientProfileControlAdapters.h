#pragma once

// The adapter classes of the client-profile answers: a radio group (or combo
// box) bound to the enumeration of its question, offering in table order the
// values the page allows (setAllowedValues), since several questions share
// one table. The disclaimer choice of the earlier profile offers its three
// values.

#include "core/catalogue/ClientProfileEnums.h"
#include "core/catalogue/OlderClientProfileEnums.h"
#include "ui/adapters/EnumerationControlDecorators.h"

using TypeKlantProfielNewAlgemeenVraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNewAlgemeenVraagSoortEnumerationT>;
using TypeKlantProfielNew2VraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNew2VraagSoortEnumerationT>;
using TypeKlantProfielNew3VraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNew3VraagSoortEnumerationT>;
using TypeKlantProfielNew4VraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNew4VraagSoortEnumerationT>;
using TypeKlantProfielNew6VraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNew6VraagSoortEnumerationT>;
using TypeKlantProfielNew7VraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNew7VraagSoortEnumerationT>;
using TypeKlantProfielNew8VraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNew8VraagSoortEnumerationT>;
using TypeKlantProfielNew9VraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNew9VraagSoortEnumerationT>;
using TypeKlantProfielNew10VraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNew10VraagSoortEnumerationT>;
using TypeKlantProfielNew11VraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielNew11VraagSoortEnumerationT>;
using TypeKlantProfielDisclaimerVraagSoortControlAdapterT =
    EnumerationControlAdapterOfT<TypeKlantProfielDisclaimerVraagSoortEnumerationT>;
