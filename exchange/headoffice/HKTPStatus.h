#pragma once

// The two status enumerations of the exchange as the handlers use them: the
// numbers of each side's statuses, the wire names of the service's
// THKStatus (the same ordinals as the head-office status, so a value the
// service returns is stored unchanged) and the refusal of an operation whose
// status is not in its allowed set.

#include <QList>
#include <QString>

#include <optional>

class EnumerationT;

// The head office's statuses (HKStatus fields).
namespace HKStatus {
enum : int { Geen = 0, Ontvangen = 1, InBehandeling = 2, Afgewezen = 3, OfferteGereed = 4, Aangepast = 5, Afgerond = 6 };
}

// The intermediary's statuses (TPStatus fields); the numbers mean other
// things than the head office's.
namespace TPStatus {
enum : int { Geen = 0, Verstuurd = 1, Gestopt = 2, OfferteBinnen = 3, Aangepast = 4, Afgewezen = 5, Afgerond = 6 };
}

// THKStatus by its value names, "hksNone" to "hksVerwerkt".
QString THKStatusNaam(int aStatus);
// The ordinal of a wire name; none for any other text.
std::optional<int> THKStatusVanNaam(const QString &aNaam);

// The refusal: aPrefix, one blank, the allowed statuses' display names in
// ascending order between double quotes (", " between them, " of " before
// the last, " is. " after it), then "De huidige status van deze
// hypotheekberekening is " and the current status's name between double
// quotes. Status 0 shows as two double quotes.
QString StatusWeigering(const EnumerationT &anEnumeratie, int aHuidig, QList<int> aToegestaan, const QString &aPrefix);
QString TPStatusWeigering(int aHuidig, const QList<int> &aToegestaan, const QString &aPrefix);
QString HKStatusWeigering(int aHuidig, const QList<int> &aToegestaan, const QString &aPrefix);
