#pragma once

// The question pages of the client-profile questionnaire as data. Each of
// the 33 pages (numbered 0 to 32, as their classes are) has a page code, a
// description and its questions; each question its group caption (the
// number first), its controls bound to fields of the profile by name, the
// answers its radio group offers and whether it must be answered. One page
// class builds, loads, stores and checks every page from these rows; what a
// page does beyond them (enabling rules, contradictions, the pictures of
// page 9) is in KlantProfielRegels.h and the page classes.

#include "core/enum/Enumeration.h"

#include <QList>
#include <QString>

#include <array>

enum class KlantProfielControlSoortT
{
    Keuze,  // a radio group bound to an answer enumeration
    Vinkje, // a check box bound to one boolean
    Tekst,  // a line edit bound to a text
    Memo,   // a multi-line text
    Uitleg, // a label without a field (page 0's explanations)
};

struct KlantProfielControlT
{
    KlantProfielControlSoortT soort = KlantProfielControlSoortT::Tekst;
    QString naam;  // as on the program's forms: "rgpQ1", "chkAntwoord7_1", "edt1"
    QString veld;  // the field of the profile; empty for an explanation
    QString tekst; // a check box's or label's text, or the caption in front of an edit
    int maxLengte = 0;
    // A text that holds an amount in euros ("Ja, namelijk €"): shown with
    // its thousands points once typed or loaded.
    bool bedrag = false;
};

// The text of an amount edit as the page shows it: a whole or cents amount
// ("25000", "€ 25000,5", "25.000") with thousands points and cents only
// when it has them ("25.000", "25.000,50"); any other text as it is.
QString KlantProfielBedragTekst(const QString &aTekst);

struct KlantProfielVraagT
{
    // The number messages use ("16"); empty for a group without a question.
    QString nummer;
    // The group's caption: "15. Kunt u leven met financiële risico's?".
    QString kop;
    QList<KlantProfielControlT> controls;
    // The answers the radio group offers.
    ValueSetT waarden;
    // Must be answered while the question is enabled: a radio group a
    // choice, an edit a text, check boxes at least one tick.
    bool verplicht = false;
    // The box that excludes the question's other boxes; none when empty.
    QString exclusief;
};

struct KlantProfielPaginaT
{
    int nummer = 0;
    QString code;
    QString omschrijving;
    QList<KlantProfielVraagT> vragen;

    const KlantProfielControlT *control(const QString &aNaam) const;
};

inline constexpr int kKlantProfielPaginas = 33;

// The pages by number, 0 to 32.
const std::array<KlantProfielPaginaT, kKlantProfielPaginas> &KlantProfielPaginas();
const KlantProfielPaginaT &KlantProfielPagina(int aNummer);

// Page 9's forms: the check boxes "chkVorm1" to "chkVorm8" in list order and
// the picture number each form shows ("kp" + number + "_bl.bmp").
inline constexpr int kHypotheekVormen = 8;
inline constexpr std::array<int, kHypotheekVormen> kVormPlaatje{6, 0, 1, 2, 3, 4, 5, 7};
QString VormNaam(int anIndex); // "chkVorm1" for 0

// A question's text as its household reads it. The table words the
// questions for a couple; a client without a partner is asked of his own
// income and his own risk: "u of uw partner", "u en/of (uw) partner" and
// "uw gezamenlijke" lose their partner. The number before the text stays.
QString VraagTekstVoor(const QString &aTekst, bool aPartner);
QString PlaatjeBestand(int aPlaatje); // "kp3_bl.bmp" for 3
