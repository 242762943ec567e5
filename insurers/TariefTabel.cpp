#include "insurers/TariefTabel.h"

#include <QFile>
#include <QStringList>

#include <utility>

TariefTabelT::TariefTabelT(int aEersteLeeftijd, int aLaatsteLeeftijd, int aEersteDuur, int aLaatsteDuur,
                           std::vector<double> aWaarden)
    : fEersteLeeftijd(aEersteLeeftijd), fLaatsteLeeftijd(aLaatsteLeeftijd), fEersteDuur(aEersteDuur),
      fLaatsteDuur(aLaatsteDuur), fWaarden(std::move(aWaarden))
{
}

bool TariefTabelT::bevat(int aLeeftijd, int aDuur) const
{
    if (fWaarden.empty() || aLeeftijd < fEersteLeeftijd || aLeeftijd > fLaatsteLeeftijd)
        return false;
    return kolommen() == 1 || (aDuur >= fEersteDuur && aDuur <= fLaatsteDuur);
}

double TariefTabelT::waarde(int aLeeftijd, int aDuur, double aBuiten) const
{
    if (!bevat(aLeeftijd, aDuur))
        return aBuiten;
    const int kolom = kolommen() == 1 ? 0 : aDuur - fEersteDuur;
    return fWaarden[std::size_t((aLeeftijd - fEersteLeeftijd) * kolommen() + kolom)];
}

namespace {

// "a-b" as two numbers.
bool bereik(const QString &aTekst, int &aVan, int &aTot)
{
    const QStringList delen = aTekst.trimmed().split(QLatin1Char('-'));
    bool ok1 = false;
    bool ok2 = false;
    if (delen.size() != 2)
        return false;
    aVan = delen[0].toInt(&ok1);
    aTot = delen[1].toInt(&ok2);
    return ok1 && ok2 && aTot >= aVan;
}

struct SectieT
{
    QString naam;
    int eersteLeeftijd = 0;
    int laatsteLeeftijd = -1;
    int eersteDuur = 0;
    int laatsteDuur = 0;
    bool leeftijden = false;
    std::map<int, std::vector<double>> rijen;
    QString fout;
};

} // namespace

TariefBestandT TariefBestandT::lees(const QString &aTekst)
{
    TariefBestandT bestand;
    std::vector<SectieT> secties;
    const QStringList regels = aTekst.split(QLatin1Char('\n'));
    for (const QString &ruw : regels) {
        const QString regel = ruw.trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char(';')))
            continue;
        if (regel.startsWith(QLatin1Char('[')) && regel.endsWith(QLatin1Char(']'))) {
            secties.push_back({});
            secties.back().naam = regel.mid(1, regel.size() - 2);
            continue;
        }
        if (secties.empty())
            continue;
        SectieT &s = secties.back();
        const int is = regel.indexOf(QLatin1Char('='));
        const QString sleutel = regel.left(is).trimmed();
        const QString waarde = is < 0 ? QString() : regel.mid(is + 1);
        if (is < 0) {
            s.fout = QStringLiteral("regel zonder '='");
        } else if (sleutel == QLatin1String("leeftijden")) {
            s.leeftijden = bereik(waarde, s.eersteLeeftijd, s.laatsteLeeftijd);
            if (!s.leeftijden)
                s.fout = QStringLiteral("ongeldige leeftijden");
        } else if (sleutel == QLatin1String("looptijden")) {
            if (!bereik(waarde, s.eersteDuur, s.laatsteDuur))
                s.fout = QStringLiteral("ongeldige looptijden");
        } else {
            bool ok = false;
            const int leeftijd = sleutel.toInt(&ok);
            std::vector<double> rij;
            for (const QString &getal : waarde.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool getalOk = false;
                rij.push_back(getal.toDouble(&getalOk));
                ok = ok && getalOk;
            }
            if (!ok)
                s.fout = QStringLiteral("onleesbare regel voor leeftijd ") + sleutel;
            else
                s.rijen[leeftijd] = std::move(rij);
        }
    }

    for (SectieT &s : secties) {
        const int kolommen = s.eersteDuur == 0 && s.laatsteDuur == 0 ? 1 : s.laatsteDuur - s.eersteDuur + 1;
        if (s.fout.isEmpty() && !s.leeftijden)
            s.fout = QStringLiteral("geen leeftijden");
        std::vector<double> waarden;
        for (int l = s.eersteLeeftijd; s.fout.isEmpty() && l <= s.laatsteLeeftijd; ++l) {
            const auto rij = s.rijen.find(l);
            if (rij == s.rijen.end() || int(rij->second.size()) != kolommen)
                s.fout = QStringLiteral("leeftijd %1 ontbreekt of heeft niet %2 waarden").arg(l).arg(kolommen);
            else
                waarden.insert(waarden.end(), rij->second.begin(), rij->second.end());
        }
        if (!s.fout.isEmpty()) {
            bestand.fFouten += QStringLiteral("Tabel %1: %2. ").arg(s.naam, s.fout);
            continue;
        }
        bestand.fTabellen[s.naam] =
            TariefTabelT(s.eersteLeeftijd, s.laatsteLeeftijd, s.eersteDuur, s.laatsteDuur, std::move(waarden));
    }
    bestand.fFouten = bestand.fFouten.trimmed();
    return bestand;
}

TariefBestandT TariefBestandT::uitResource(const QString &aNaam)
{
    QFile bestand(QStringLiteral(":/tarvo/tarieven/") + aNaam);
    if (!bestand.open(QIODevice::ReadOnly)) {
        TariefBestandT leeg;
        leeg.fFouten = QStringLiteral("Tariefbestand %1 ontbreekt.").arg(aNaam);
        return leeg;
    }
    return lees(QString::fromUtf8(bestand.readAll()));
}

const TariefTabelT &TariefBestandT::tabel(const QString &aNaam) const
{
    static const TariefTabelT kLeeg;
    const auto t = fTabellen.find(aNaam);
    return t == fTabellen.end() ? kLeeg : t->second;
}
