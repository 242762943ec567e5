#pragma once

// What the request pages share: the rows and groups of their forms, the
// enabling of a control that an on/off rule governs, and the notices on an
// office whose name, address or e-mail address is missing.

#include "pages/support/PageFormBuilder.h"

#include <optional>

class BooleanControlAdapterT;
class PersoonsGegevensFieldT;
class EnumerationControlAdapterT;
class ControlAdapterT;
struct TaxatieKantoorT;

PageRowSpecT TaxatieRij(const char *aCaption, PageControlKindT aKind, const char *aNaam,
                        const char *anEenheid = "");
PageGroupSpecT TaxatieGroep(const char *aNaam, const char *aCaption, QList<PageRowSpecT> someRijen);

// Caps the line edits of the form at their lengths.
void ZetMaximaleLengtes(const PageFormControlsT &someControls,
                        std::initializer_list<std::pair<const char *, int>> someLengtes);

// Enabled or disabled, marked required or not.
void ZetAan(ControlAdapterT &anAdapter, bool anAan, bool aVerplicht);

// The object's address as the client's: street, number and addition
// joined by blanks.
QString TaxatieObjectAdres(const PersoonsGegevensFieldT &aKlant);

bool Aangevinkt(const BooleanControlAdapterT &anAdapter);
// The chosen value; -1 when nothing is chosen.
int Gekozen(const EnumerationControlAdapterT &anAdapter);

// One information box per missing name, address or e-mail address of the
// office (caption "Mededeling"); the send goes on after them.
void MeldOntbrekendeKantoorgegevens(const std::optional<TaxatieKantoorT> &aKantoor);
