#pragma once

#include "core/base/ProgramFormat.h"
#include "core/base/Types.h"

#include <QString>
#include <QStringList>

#include <optional>

// The text forms of De Goudse's calculation module "Bbmain32.dll": the
// command's numbers and dates, and the reading of its answer, a tree of
// parenthesised groups found by key.
namespace tielutrecht {

// The numbers and dates of one command. Numbers are written in the general
// form with the decimal separator of the program's format settings taken
// when the command is started; dates always as yyyymmdd. The program-wide
// settings are never switched for it.
class CommandoFormaatT
{
public:
    CommandoFormaatT() = default;
    explicit CommandoFormaatT(const ProgramFormatSettingsT &aSettings) : fFormaat(aSettings) {}

    QString getal(double aWaarde) const { return fFormaat.algemeen(aWaarde); }
    QString datum(TDateTime aDatum) const { return fFormaat.datum(aDatum, QStringLiteral("yyyymmdd")); }

private:
    ProgramFormatT fFormaat;
};

// The key with everything up to the end of the group that encloses it,
// nested groups included, without the closing parenthesis of that group;
// the key is found anywhere in the text, letter case ignored. Empty when
// the key is not there.
QString zoekGroep(const QString &aSleutel, const QString &aTekst);
// The words of a group: blanks at both ends removed, cut at blanks; word 0
// is the key itself.
QStringList splitsWoorden(const QString &aTekst);
// A number the module wrote ("." as decimal point); nothing when the word
// is no number.
std::optional<double> leesGetal(const QString &aWoord);

// Word n of the group of a key inside a text, as a number; nothing when the
// group has no such word. A word that is there but no number raises
// OnleesbaarWoordT.
std::optional<double> woordVanGroep(const QString &aSleutel, const QString &aTekst, int aWoord);

struct OnleesbaarWoordT
{
    QString woord;
};

// A word read as a number: raises OnleesbaarWoordT when it is none.
double getalVanWoord(const QString &aWoord);

} // namespace tielutrecht
