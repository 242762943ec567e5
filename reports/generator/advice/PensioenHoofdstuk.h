#pragma once

// The advice report's chapter on retirement: for each person the retirement
// scenario has a chapter for (the scenario switched on; the client, and the
// partner beside her), the day that person's state pension starts and the
// household's income from that year on after the advice. The parts are the
// personal advice's after-advice retirement parts, made by the same calls
// (NaAdviesReportGenerator.h: NaAdviesScenarioAanroepen, insertScenario)
// from the one scenario cache, so both documents print one figure for each
// year: the difference table, the line chart and the chart against the
// wish, at "tabelinkomenpensioennaadviesclient", "grafiekinkomenpensioen-
// naadviesclient", "grNBIvsNBILangLevenClient" and their partner's. The
// template asks for them with the marker "ScenarioPensioenNaAdvies".
//
// The variables the template's conditions and sentences read, "Client" or
// "Partner" at the end:
//   PensioenHoofdstuk                 someone has the chapter (a condition)
//   PensioenHoofdstukClient           this person has it (a condition)
//   PensioenAOWDatumClient            the day the person's state pension
//                                     starts, "dd-mm-jjjj"
//   PensioenAOWLeeftijdClient         the person's state-pension age,
//                                     "67 jaar en 3 maanden"
//   PensioenJaarClient                the year of that day: the year the
//                                     chapter's table starts with
// The date and the age are the settings' (the state-pension ages by year of
// birth), the date the runs start the person's retirement from.
//
// The personal advice fills these parts in its own chapters and a PDF form
// shows none: in either nothing is done, as for a document without advice.

#include "reports/afteradvice/NaAdviesReportGenerator.h"

#include <QString>

class ReportGeneratorT;

// A state-pension age in months as the documents write it: "67 jaar",
// "67 jaar en 3 maanden", "65 jaar en 1 maand".
QString AOWLeeftijdTekst(int aMaanden);

void FillPensioenHoofdstuk(ReportGeneratorT &aGenerator, const NaAdviesBronT &aBron = StandaardNaAdviesBron());
