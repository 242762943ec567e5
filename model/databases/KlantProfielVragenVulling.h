#pragma once

// The first rows of the office's client-profile question tables, written
// when the tables are made: the questionnaire's themes as the groups, and a
// few demonstration questions with their answers (one of them a "Basis"
// question, which the editor keeps as it is), so that the editor shows how
// it works before the office adds questions of its own.

class DatabaseSessionT;

namespace KlantProfielVragenVulling {
// "KlProfGroep": one group per theme, "Volgorde" 1, 2, ...
void groepen(DatabaseSessionT &aSession);
// "klprofvraag": the demonstration questions.
void vragen(DatabaseSessionT &aSession);
// "klprofantw": the answers of the demonstration questions found by their text.
void antwoorden(DatabaseSessionT &aSession);
} // namespace KlantProfielVragenVulling
