#pragma once

// The investor-profile questionnaire in the advice documents: the questions
// of the definition the client answered (products/records/BeleggingsProfiel.h)
// with the stored answers of an investment account or a mixed policy,
// written straight into the report without a set prefix ("ProfielTitel",
// "ProfielvraagA", "ProfielAntwoordOpVraagA", ...). Three routines print it
// and differ only in the rules of one table row each.
//
// Also the two mixed-policy routines that print it: the ABN AMRO set with
// the advised and the chosen fund model ("ABN" variables) and the plain
// questionnaire of a policy.

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

class BeleggingsProfielDataT;
class GemengdeVerzekeringDataT;
class ReportGeneratorT;

// Who prints the questionnaire.
enum class BeleggersProfielBronT
{
    Beleggingsrekening, // the investment account of the advice
    ABNAMRO,            // the ABN AMRO set of a mixed policy
    BelegProfiel,       // the questionnaire of a mixed policy
};

// Where the three differ.
struct BeleggersProfielRegelsT
{
    BeleggersProfielBronT Bron;
    // A chosen answer without points (-999) prints only its letter and adds
    // nothing to the total; otherwise it counts like any other.
    bool PuntenloosAlleenLetter;
    // "ProfielAntwoordnrOpVraag" + question letter: the chosen answer's letter.
    bool AntwoordLetter;
    // "ProfielvraagAntwoord" + question number 1..26: the answer text again.
    bool AntwoordPerNummer;
};
const BeleggersProfielRegelsT &BeleggersProfielRegels(BeleggersProfielBronT aBron);

// The points of an answer that has none.
inline constexpr int kBeleggersProfielGeenPunten = -999;

// The stored answer of a question: the one character after its key and "="
// in the answers text ("K1=2#K2=1#"); the key counts only at the start of
// the text or after a "#". Empty when the key does not occur or nothing
// follows it.
QString BeleggersProfielOpgeslagenAntwoord(const QString &someAntwoorden, const QString &aVraagGUID);

// The variables of a questionnaire with the stored answers, by the rules of
// the source, in the order they are written. Questions take the letters A
// to Z, answers a to j; what lies beyond is not printed.
using BeleggersProfielVariabelenT = std::vector<std::pair<QString, QVariant>>;
BeleggersProfielVariabelenT BeleggersProfielVariabelen(const BeleggingsProfielDataT &aDefinitie,
                                                       const QString &someAntwoorden,
                                                       BeleggersProfielBronT aBron);

// Reads the definition of a questionnaire through the generator's services
// (the loader tells the adviser when the product database cannot be read;
// the definition then stays empty). False when nothing could be read.
bool LaadBeleggersProfiel(ReportGeneratorT &aGenerator, const QString &aProfielID,
                          BeleggingsProfielDataT &aDefinitie);

// Writes the variables into the generator's report.
void SchrijfBeleggersProfiel(ReportGeneratorT &aGenerator, const BeleggingsProfielDataT &aDefinitie,
                             const QString &someAntwoorden, BeleggersProfielBronT aBron);

// The fund model ABN AMRO advises for a risk profile: "1" to "7" for the
// profiles other than none (0) and "Neutraal" (4), which advise none (empty).
QString ABNAMROFondsModel(int aBeleggingProfiel);

// The ABN AMRO set of the mixed policy: its risk profile, its questionnaire,
// the advised fund model and the model of the chosen funds (the last
// character of the name of a fund with a share, as the generator's capital
// module lists it), and whether the two differ. Without a policy the set is
// only marked filled.
void FillABNAMROProfielVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT *aPolis);

// The questionnaire of the mixed policy, when it has one.
void FillBelegProfielVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis);
