#pragma once

// The starting points of the death, disability and unemployment chapters
// in the personal financial advice. The document fills its variables
// itself: what these chapters set is written at once, for the chapters
// whose bookmarks the document holds.

class ReportGeneratorT;

void FillPFAScenarioUitgangspunten(ReportGeneratorT &aGenerator);
