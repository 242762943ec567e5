#pragma once

// The column help of the scenario result page: "uitlegKolommen.htm" of the
// configuration folder (the shipped text when none is installed there),
// opened at the anchor of the scenario's kind in the notices window. When
// it cannot be shown the adviser reads "Geen help gevonden.".

#include <QString>
#include <QUrl>

#include <functional>

class TfrmMededelingen;

namespace ScenarioKolomUitleg {

inline const QString kBestand = QStringLiteral("uitlegKolommen.htm");
inline const QString kGeenHelp = QStringLiteral("Geen help gevonden.");
// The text shipped with the program.
inline const QString kIngebouwd = QStringLiteral(":/tarvo/etc/ini/uitlegKolommen.htm");

// "_TocOVL", "_TocAO", "_TocWW", "_TocES", "_TocLL"; empty for the other kinds.
QString anker(int aSoort);

// The help of the kind: the file in anIniMap when it is there, else the
// shipped one (aIngebouwd); an empty address when neither exists.
QUrl adres(int aSoort, const QString &anIniMap, const QString &aIngebouwd = kIngebouwd);

// Opens the help in the window (aToon runs it, modally in the program); any
// failure shows kGeenHelp. True when the help was shown.
bool toon(int aSoort, const QString &anIniMap, TfrmMededelingen &aVenster,
          const std::function<void(TfrmMededelingen &)> &aToon, const QString &aIngebouwd = kIngebouwd);

} // namespace ScenarioKolomUitleg
