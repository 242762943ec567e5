#pragma once

// The NHG choice of a situation page and the HDN message: while the advice
// wizard's required-field check is on, ticking NHG marks the dossier fields a
// lender's message then needs (current home, property record, alimony,
// overtime and income term) as required, and unticking gives them back the
// marks the last message left. Outside the advice wizard, or with the check
// off, nothing happens.

class WizardPageControllerT;

void VolgNHGInHDNVelden(const WizardPageControllerT &aPagina, bool aNHG);
