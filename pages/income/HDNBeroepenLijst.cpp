#include "pages/income/HDNBeroepenLijst.h"

#include "core/base/Exceptions.h"

#include <QFile>

#include <algorithm>

const HDNBeroepenLijstT &HDNBeroepenLijstT::Instance()
{
    static const HDNBeroepenLijstT lijst = [] {
        QFile bestand(QStringLiteral(":/beroepen/HDNkeuzelijstBeroepType.txt"));
        if (!bestand.open(QIODevice::ReadOnly))
            throw ETarvoError(QStringLiteral("De lijst van beroepen kan niet worden gelezen."));
        return Lees(QString::fromUtf8(bestand.readAll()));
    }();
    return lijst;
}

HDNBeroepenLijstT HDNBeroepenLijstT::Lees(const QString &aTekst)
{
    HDNBeroepenLijstT lijst;
    const QStringList regels = aTekst.split(QLatin1Char('\n'));
    for (int i = 0; i < regels.size(); ++i) {
        const QString regel = regels.at(i).trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        const QStringList delen = regel.split(QLatin1Char(';'));
        HDNBeroepT beroep;
        if (delen.size() == 2) {
            beroep.code = delen.at(0).trimmed();
            beroep.omschrijving = delen.at(1).trimmed();
        }
        // The code ends at the first blank of the value the message carries.
        const bool goed = !beroep.code.isEmpty() && !beroep.omschrijving.isEmpty() &&
                          !beroep.code.contains(QLatin1Char(' '));
        const bool dubbel = goed && std::any_of(lijst.fBeroepen.begin(), lijst.fBeroepen.end(),
                                                [&](const HDNBeroepT &b) { return b.code == beroep.code; });
        if (!goed || dubbel)
            throw ETarvoError(
                QStringLiteral("Regel %1 van de lijst van beroepen is ongeldig: %2").arg(i + 1).arg(regel));
        lijst.fBeroepen.push_back(beroep);
    }
    return lijst;
}

QStringList HDNBeroepenLijstT::Omschrijvingen() const
{
    QStringList namen;
    namen.reserve(qsizetype(fBeroepen.size()));
    for (const HDNBeroepT &beroep : fBeroepen)
        namen << beroep.omschrijving;
    return namen;
}

const HDNBeroepT *HDNBeroepenLijstT::ZoekWaarde(const QString &aWaarde) const
{
    const QString waarde = aWaarde.trimmed();
    for (const HDNBeroepT &beroep : fBeroepen)
        if (beroep.Waarde() == waarde)
            return &beroep;
    return nullptr;
}

const HDNBeroepT *HDNBeroepenLijstT::ZoekOmschrijving(const QString &anOmschrijving) const
{
    const QString omschrijving = anOmschrijving.trimmed();
    for (const HDNBeroepT &beroep : fBeroepen)
        if (beroep.omschrijving == omschrijving)
            return &beroep;
    return nullptr;
}
