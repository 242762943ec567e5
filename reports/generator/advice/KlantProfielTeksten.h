#pragma once

// The client profile in the advice documents: the answers of the current
// questionnaire (per theme, only when the theme is on), the memberships and
// free fields, the adviser's motivation memo with its questions, and the
// earlier questionnaire with its income questions and disclaimers, all
// written into the client-profile set ("KP" variables). Also the reason
// text of a motivation value from the product database.

#include <QString>

class KlantProfielDataT;
class KlantProfielNewDataT;
class KlantProfielVariabelenT;
class ReportGeneratorT;

namespace productdb {
class TControllerDB;
}

// What the client-profile set is filled from.
struct KlantProfielBronT
{
    const KlantProfielDataT &Oud;     // the earlier questionnaire with the memo
    const KlantProfielNewDataT &Nieuw; // the current questionnaire
    bool HeeftPartner = false;         // the general data has a partner
    bool HeeftScenarioLangleven = false; // the dossier has a long-life scenario
    bool AdviesInSamenvatting = false; // the user setting "Advies In Samenvatting"
};

// Fills the set; variables it does not write keep their values. Marks the
// set filled.
void VulKlantProfielVariabelen(KlantProfielVariabelenT &v, const KlantProfielBronT &aBron);

// The set of the generator's output cache (created when absent) from the
// generator's dossier: its current situation, dossier root and the user
// setting.
void FillKlantProfielVariables(ReportGeneratorT &aGenerator);

// A memo text as printed: HTML character references replaced, leading and
// trailing blanks and control characters removed.
QString CleanMemoText(const QString &aText);

// The text of an income question of the earlier questionnaire: for the
// answer "rising" (3) the yearly percentage, for "from an age" (4) the age
// and the percentage still at work, else the answer's display name.
QString KlantProfielInkomenTekst(int anAntwoord, const QString &aWeergave, int aGetal1, int aGetal2);

// The reason of a motivation value (column "Reden" of MotivatieRedenen),
// read with a bound value; empty without row and on any database failure.
QString GetMotivatieReden(productdb::TControllerDB &aLezer, int aWaarde);
// The same from the program's product database.
QString GetMotivatieReden(int aWaarde);
