#pragma once

// A finding of the preparation of an HDN message, in Dutch, with its kind:
// a blocking finding (more occurrences than the message holds, a required
// value missing, a reference to no party, data that cannot be filled) stops
// the send and nothing is placed; a warning is shown and the adviser goes
// on (an optional part left out because its required values are not there).

#include <QList>
#include <QString>
#include <QStringList>

enum class HDNBevindingSoortT
{
    Blokkerend,
    Waarschuwing,
};

struct HDNBevindingT
{
    QString tekst;
    HDNBevindingSoortT soort = HDNBevindingSoortT::Blokkerend;

    bool operator==(const HDNBevindingT &) const = default;
};

using HDNBevindingenT = QList<HDNBevindingT>;

// The texts of the findings of one kind, in their order.
QStringList HDNBevindingTeksten(const HDNBevindingenT &someBevindingen, HDNBevindingSoortT aSoort);
// Adds the finding unless the same text is there already; a text found as
// a warning and as blocking keeps the blocking kind.
void HDNVoegBevindingToe(HDNBevindingenT &someBevindingen, const HDNBevindingT &aBevinding);
