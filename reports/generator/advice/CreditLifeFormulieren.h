#pragma once

// The fields of TAF's two application forms, filled only when the template
// is a PDF form: the income-protection form (PdfAovVarT) and the term-life
// form (PdfOrvVarT). Each set's members are the form's field names; a text
// field takes its text and a check box is ticked by "Yes" (an unticked box
// is left alone). The values come from the sets the pass filled before
// (the office variables, the income-protection set, the term-life set with
// its person sets) and from the dossier's persons and collateral. Without
// the income-protection or term-life set, that form gets only the
// intermediary's fields.

class ReportGeneratorT;

void FillTAFCreditLifeVariables(ReportGeneratorT &aGenerator);
