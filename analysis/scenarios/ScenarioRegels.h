#pragma once

// The rules the scenario calculator applies to the household before it adds
// a scenario's objects to a run: who survives a death and what the survivors'
// benefit (ANW) rests on, and how many years of work history the benefits of
// disability and unemployment count. Pure functions of the dossier model.

#include "core/base/Types.h"

#include <QString>

class AnalyseAlgemeenDataT;
class HuidigeSituatieDataT;

namespace ScenarioRegels {

// The one left behind when a person dies. With a partner: the other person.
// A client who dies without a partner leaves no one: the client's own dates
// stand in and the benefits are told the person is alone (they pay nothing).
struct NabestaandeT
{
    int persoon = 1;     // 0 client, 1 partner
    bool alleen = false; // no surviving partner
    TDateTime geboorteDatum = 0.0;
    TDateTime aowDatum = 0.0;
    int geslacht = 0; // 0 man, 1 woman
    // Yearly gross income, the income as self-employed included.
    double inkomen = 0.0;
    // The owner share of what the survivor receives: 0 when the client
    // dies, 100 when the partner dies.
    double eigenaarAandeel = 0.0;
    // The deceased as the benefit texts name them: "client" or "partner".
    QString naamOverledene;
};

NabestaandeT nabestaande(const HuidigeSituatieDataT &aHuidig, int anOverledene);

// The 18th birthday of the youngest child among the first n children, n the
// smaller of the number of children and the client's "HOKinderAantal";
// children whose "KindVan" is "Voogd" do not count. 0 without such a child.
TDateTime achttiendeVerjaardagJongsteKind(const AnalyseAlgemeenDataT &anAlgemeen);

// Whether the survivor gets the survivors' benefit at a death on the date,
// and up to when: born before 1 January 1950 up to the AOW date; else only
// while the youngest child is under 18 on that date, up to its 18th birthday
// but not past the AOW date.
struct ANWToekenningT
{
    bool recht = false;
    TDateTime eindDatum = 0.0;
};

ANWToekenningT anwToekenning(const NabestaandeT &aNabestaande, TDateTime anAchttiendeVerjaardag,
                             TDateTime aScenarioDatum);

// The years of work history the wage-related benefit counts when the event
// falls in aScenarioJaar of a run that starts in aStartJaar: the person's own
// work history when the years requirement is set or the event lies aDrempel
// or more years after the start year, else 3; plus the years from the start
// year to the event. The threshold is 4 for unemployment, 2 for disability.
int jarenArbeidsverleden(int anArbeidsverleden, bool aJareneis, int aStartJaar, int aScenarioJaar,
                         int aDrempel);

inline constexpr int kDrempelWW = 4;
inline constexpr int kDrempelAO = 2;

} // namespace ScenarioRegels
