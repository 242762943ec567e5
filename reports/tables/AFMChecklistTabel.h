#pragma once

// The AFM checklists the adviser chose on RAG.1, as the personal financial
// advice prints them: per chosen list its name, then each question (under
// its group's heading) with the answer given. A list not chosen, or the
// advice's AFM part not taken into the document, prints nothing.

#include "reports/tables/TabelBouwers.h"

// The table's rule: at least one list is chosen (PFAChecklistGekozen).
bool HeeftAFMChecklist(const HypotheekBerekeningItemDataT &anItem);

// Two columns, the question at 80 percent and the answer: a sentence that
// introduces the lists, then per chosen list its name in
// bold over its questions, a group's heading in italics; an unanswered
// question reads "Niet beantwoord".
ReportT::TablePtr CreateTabelAFMChecklisten(const HuidigeSituatieFieldT &aSituatie,
                                            const HypotheekBerekeningItemDataT &anItem);
