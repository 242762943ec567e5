#pragma once

#include <QString>

// The demonstration "GoudseBelKarakter.dll" of De Goudse
// (insurers/goudse/GoudseBelKarakterAbi.h).
//
// BeleggingsKarakter reads the twenty answers ("Vragen/Vraag/Antwoord/Id")
// of the request. Each must be 1 to 5; otherwise "Resultaat" is
// "ONVOLLEDIG" and no fund distribution is given. Otherwise the sum of the
// answers (20..100) chooses the profile: up to 40 defensive (100 %
// "De Goudse Obligatiefonds"), up to 70 neutral (60 % "De Goudse Mixfonds",
// 40 % "De Goudse Obligatiefonds"), above 70 offensive (70 % "De Goudse
// Aandelenfonds", 30 % "De Goudse Mixfonds"); "Resultaat" is "OK" and the
// document carries the insurer, the questions with their texts and the
// answers with their descriptions.
namespace si::goudsebelkarakter {

constexpr const char *kComponent = "goudsebelkarakter";

QString beleggingsKarakter(const QString &aVerzoek);

} // namespace si::goudsebelkarakter
