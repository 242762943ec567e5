#include "pages/income/BeroepenTabel.h"

#include "core/base/Exceptions.h"

#include <QFile>

const QString BeroepenTabelT::kOverig = QStringLiteral("Overig");

const BeroepenTabelT &BeroepenTabelT::Instance()
{
    static const BeroepenTabelT tabel = [] {
        QFile bestand(QStringLiteral(":/beroepen/beroepen.txt"));
        if (!bestand.open(QIODevice::ReadOnly))
            throw ETarvoError(QStringLiteral("De beroepentabel kan niet worden gelezen."));
        return Lees(QString::fromUtf8(bestand.readAll()));
    }();
    return tabel;
}

BeroepenTabelT BeroepenTabelT::Lees(const QString &aTekst)
{
    BeroepenTabelT tabel;
    const QStringList regels = aTekst.split(QLatin1Char('\n'));
    for (int i = 0; i < regels.size(); ++i) {
        const QString regel = regels.at(i).trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        const QStringList delen = regel.split(QLatin1Char(';'));
        bool codeOk = false;
        bool klasseOk = false;
        BeroepT beroep;
        if (delen.size() == 3) {
            beroep.naam = delen.at(0).trimmed();
            beroep.code = delen.at(1).trimmed().toInt(&codeOk);
            beroep.klasse = delen.at(2).trimmed().toInt(&klasseOk);
        }
        if (beroep.naam.isEmpty() || !codeOk || !klasseOk || beroep.code < 0 || beroep.code > 8
            || beroep.klasse < 0 || beroep.klasse > 5)
            throw ETarvoError(
                QStringLiteral("Regel %1 van de beroepentabel is ongeldig: %2").arg(i + 1).arg(regel));
        tabel.fBeroepen.push_back(beroep);
    }
    return tabel;
}

QStringList BeroepenTabelT::Namen() const
{
    QStringList namen;
    namen.reserve(Count());
    for (const BeroepT &beroep : fBeroepen)
        namen << beroep.naam;
    return namen;
}

QStringList BeroepenTabelT::Keuzelijst() const
{
    return Namen() << kOverig;
}
