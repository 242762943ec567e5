#pragma once

// The rules of the client-profile questionnaire that need no window, as pure
// functions: which pages the process walks for the profile's flags, the
// order of its children, the rule of an excluding check box, page 9's rule
// for its form boxes and pictures, and the contradictions of pages 7, 8
// and 16.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class KlantProfielDataT;
class KlantProfielNewDataT;

// The choice page K.0 in the rules' page numbers.
inline constexpr int kKeuzePagina = -1;

// The process's children after the choice page, by page number: the
// unemployment pages 31 and 32 after the survivors' pages, before the
// adviser's own questions.
inline constexpr std::array<int, 33> kKlantProfielVolgorde{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                           11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                                           22, 23, 24, 25, 31, 32, 26, 27, 28, 29, 30};

// What decides which pages are walked.
struct KlantProfielVlaggenT
{
    // The process runs in the advice wizard; there its restricted mode (a
    // jump to the tab) and the dossier's "KlantprofielActief" count.
    bool adviesWizard = false;
    bool beperkt = false;
    bool klantprofielActief = false;
    // The older profile's "KlantprofielVrij" and "KlantProfielOnNew".
    bool oudVrij = false;
    bool oudStandaard = false;
    // The profile's "KlantprofielVrij" and "KlantProfielKeuze" (skip).
    bool vrij = false;
    bool overslaan = false;
    // The names of the theme flags that are on ("Algemeen", "Doelstellingen", ...).
    QSet<QString> themas;
};

// The flags of the two profiles (the wizard's three are left as they are).
void LeesProfielVlaggen(const KlantProfielDataT &anOud, const KlantProfielNewDataT &aProfiel,
                        KlantProfielVlaggenT &aVlaggen);

// The theme flag that shows a page of the standard profile; empty for
// page 0 (always shown) and for pages the standard profile never shows
// (2, 29, 30).
QString KlantProfielThema(int aPagina);

// Whether the page (kKeuzePagina for K.0) is passed over.
bool KlantProfielOvergeslagen(int aPagina, const KlantProfielVlaggenT &aVlaggen);

// The number each question shows: the questions of the pages the flags
// walk, numbered 1, 2, 3 ... in the process's order, so that a theme left
// out leaves no gap (question 8 followed by 15). Keyed by the question's
// number in the table ("15" of page 7); a question of a page passed over has
// none.
using KlantProfielNummeringT = QHash<QString, int>;
KlantProfielNummeringT KlantProfielNummering(const KlantProfielVlaggenT &aVlaggen);
// The number a question shows: its number in the walk; without a walk (a
// page shown on its own) its number in the table; a question the walk leaves
// out (a stored answer of a theme no longer chosen) its number in the table
// with " (eerder beantwoord)", as that number is another question's here.
QString KlantProfielGetoondNummer(const KlantProfielNummeringT &aNummering, const QString &aVraag);

// One box of a check-box question.
struct KlantProfielVinkjeT
{
    bool aan = false;
    bool actief = true;
};

// The rule of a question with an excluding box (its position in the list):
// checked, it unchecks and disables the others; another box checked
// unchecks and disables it; nothing checked enables all, unless
// aVrijgeven says no (a question the page keeps disabled).
void PasExclusiefToe(QList<KlantProfielVinkjeT> &someVinkjes, int anExclusief, bool aVrijgeven = true);

// Page 9's rule for its eight form boxes after the box aGewijzigd changed
// (-1: none, on showing the page). At most three stay checked: with a
// fourth the first checked box in list order other than the changed one is
// unchecked. The pictures are those of the boxes then checked, in list order.
struct KlantProfielVormUitkomstT
{
    int uitvinken = -1;
    QList<int> plaatjes; // picture numbers, for the picture boxes in order
};
KlantProfielVormUitkomstT KlantProfielVormRegel(std::array<bool, 8> someAan, int aGewijzigd);

// Pairs of question numbers whose answers contradict each other; none when
// an answer is missing.
using KlantProfielPaarT = std::pair<QString, QString>;
// Page 7: Q4 (stored), Q15, Q16, Q17.
QList<KlantProfielPaarT> Tegenstrijdigheden7(std::optional<int> aQ4, std::optional<int> aQ15,
                                             std::optional<int> aQ16, std::optional<int> aQ17);
// Page 8: Q17 (stored), Q18.
QList<KlantProfielPaarT> Tegenstrijdigheden8(std::optional<int> aQ17, std::optional<int> aQ18);
// Page 16: Q36 (stored), Q39 while enabled.
QList<KlantProfielPaarT> Tegenstrijdigheden16(std::optional<int> aQ36, std::optional<int> aQ39, bool aQ39Actief);

// The warning of up to four pairs: a sentence per pair whose second text is
// given, a blank line between them, then "Wilt u dit negeren?".
QString KlantProfielTegenstrijdigTekst(const QList<KlantProfielPaarT> &somePairs);
// The pairs with the numbers the questions show.
QList<KlantProfielPaarT> KlantProfielGetoondePairs(const KlantProfielNummeringT &aNummering,
                                                   const QList<KlantProfielPaarT> &somePairs);
