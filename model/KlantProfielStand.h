#pragma once

// Whether a client profile is entered, and which: the one rule every reader
// asks (the browse list's summary, the dossier window, the synchronisation
// into a new calculation, the documents' profile chapters and tables and the
// personal financial advice's checks). The standard profile counts as
// entered once chosen and its questionnaire made: a subject of the risk
// profile asked, by its theme ticked or one of its questions answered;
// choosing it, or answering the civil status alone, enters nothing. The
// self-composed profile counts once chosen. The calculation's profile switch
// (KlantprofielActief) is not part of it: that switch decides which pages
// the advice wizard walks, not whether what was typed is reported.

#include <QStringList>

#include <functional>
#include <optional>

class AnalyseAlgemeenDataT;
class KlantProfielDataT;
class KlantProfielNewDataT;

enum class KlantProfielSoortT { Geen, Standaard, Vrij };

struct KlantProfielStandT
{
    KlantProfielSoortT soort = KlantProfielSoortT::Geen;
    // The standard profile's three parts, each asked when its theme was
    // ticked; all false for another kind.
    bool doelstellingen = false;
    bool inkomensvoorzieningen = false;
    bool risicobereidheid = false;
    // The standard profile's total score and the risk profile it gives
    // ("Neutraal"); none for another kind.
    std::optional<int> score;
    QString risicoprofiel;

    bool ingevoerd() const { return soort != KlantProfielSoortT::Geen; }
    bool standaard() const { return soort == KlantProfielSoortT::Standaard; }
    bool vrij() const { return soort == KlantProfielSoortT::Vrij; }
};

// The state as a short line for a summary: "Ingevoerd, risicoprofiel
// Neutraal (score 13)", "Ingevoerd (vrij klantprofiel)" or "Niet ingevoerd".
QString KlantProfielStandTekst(const KlantProfielStandT &aStand);

// The choice in the earlier profile's flags (KlantProfielOnNew,
// KlantprofielVrij), the questionnaire beside it.
KlantProfielStandT KlantProfielStand(const KlantProfielDataT &aKeuze, const KlantProfielNewDataT &aVragenlijst);
// A calculation's (or the current situation's) profile.
KlantProfielStandT KlantProfielStand(const AnalyseAlgemeenDataT &aAlgemeen);

// The fields of the questionnaire the rule reads, by the names of their
// columns.
const QStringList &KlantProfielStandVelden();

// For a reader of the stored rows (the summary reads the tables straight):
// the value of one of those columns, none when it is empty; a flag reads as
// on for any value but 0.
using KlantProfielKolomT = std::function<std::optional<qint32>(const QString &aKolom)>;
// The rule over the choice's two flags and the questionnaire's columns.
KlantProfielStandT KlantProfielStandUitRijen(bool aStandaardGekozen, bool aVrijGekozen,
                                             const KlantProfielKolomT &aVragenlijst);
