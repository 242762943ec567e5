#pragma once

// The motivation texts and what distinguishes the three calamities, as
// rows: the generator (AdviesMotivatie.h) composes every calamity from its
// row the same way. In the texts "\t" is a tab and "\r" the line break of
// the documents; the blanks are the documents' own.

#include <QString>

class MotivatieVariabelenT;

// Which comparison of a row sets a person's flag: the test income against
// the norm's minimum income, or the GHF maximum against the mortgage.
enum class MotivatieMaatT
{
    Inkomen,
    Hypotheek
};

struct MotivatieCalamiteitT
{
    const char *naam; // in the log: "AO", "OL", "WW"
    const char *marker;
    int instellingenCode; // of RisicoEnLifeCycleScenarioDataT::getInstScenario
    int jaarErbij;        // added to the scenario year
    int soortMet;         // scenario kind with the advice's products
    int soortZonder;      // and without them
    bool eigenPercentages; // the disability pair of the person's settings
    bool ghfUitMetProducten; // the GHF maximum and mortgage of the with-products row
    MotivatieMaatT tekortMaat; // flag S (shortfall clause), on the without-products row
    MotivatieMaatT nodigMaat;  // flag N (paragraph 2), on the with-products row

    // Paragraph 1.
    const char *lead1;        // sentence 1 of a couple
    const char *lead2;        // sentence 2, after "2\t"
    const char *leadAlleen;   // the one sentence of a single person
    const char *clause;       // after the GHF maximum when S is set
    bool clauseNoemtAnder;    // the clause names the other person, then " van "
    const char *eind;         // after the shortfall
    bool alleenMetClause;     // a single person may get the clause
    const char *alleenZonder; // a single person's end without the clause
    bool alleenEenRegel;      // that sentence keeps the body on one line

    // Paragraph 2.
    const char *nodigKop;       // before the persons' lines when any N is set
    const char *nodigVoor[2];   // a person's line before the amount (client, partner)
    const char *nodigNa;        // after the amount
    bool nodigNaamErbij;        // then the person's name, "." and "\r"
    const char *nietsNodig;     // when no N is set

    // The variables of the calamity.
    double MotivatieVariabelenT::*maxGHF[2];
    double MotivatieVariabelenT::*tekort[2];
    double MotivatieVariabelenT::*aanvullendInkomen[2];
    bool MotivatieVariabelenT::*isTekort[2];
    QString MotivatieVariabelenT::*tekst;

    // With N set and the advice adding no cover for the calamity: the
    // heading that names the amounts a shortfall that remains, and the
    // sentence after the persons' lines (then the adviser's reason follows
    // in the chapter, or the text says none was given). Null: the calamity
    // has no such text.
    const char *nodigKopZonderDekking = nullptr;
    const char *zonderDekkingSlot = nullptr;
};

// The body of a sentence, with and without the line break.
extern const char *const kMotivatieBody;
extern const char *const kMotivatieBodyEenRegel;

const MotivatieCalamiteitT &MotivatieAO();
const MotivatieCalamiteitT &MotivatieOL();
const MotivatieCalamiteitT &MotivatieWW();

// The term-life and income-protection texts.
namespace MotivatieProductTekst {
extern const char *const kORVInleiding;     // the whole of AdviesOLORVTekst1
extern const char *const kORVAfsluiten;     // "Afsluiten van een nieuwe overlijdensrisicoverzekering,"
extern const char *const kORVGewezen;       // the whole of AdviesOLORVTekst4
extern const char *const kWWAdvies;         // "Wij adviseren u een nieuwe verzekering, "
extern const char *const kWWUitkeringsduur; // "De maximale uitkeringsduur voor de verzekering van "
extern const char *const kWWUWV;            // " maanden ,gemaximeerd tot de uitkeringsduur van het UWV."
} // namespace MotivatieProductTekst
