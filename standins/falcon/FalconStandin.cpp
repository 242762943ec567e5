#include "standins/falcon/FalconStandin.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "standins/core/SiKern.h"

#include <QStringList>

#include <algorithm>

namespace si::falcon {

namespace {

class RecordT
{
public:
    explicit RecordT(const QByteArray &aTekst)
    {
        QString t = Windows1252T::decode(aTekst);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        fRegels = t.split(QLatin1Char('\n'));
        if (!fRegels.isEmpty() && fRegels.constLast().isEmpty())
            fRegels.removeLast();
    }
    QString veld(int n) const { return n >= 1 && n <= fRegels.size() ? fRegels.at(n - 1).trimmed() : QString(); }
    double getal(int n) const { return ProgramFormatT::leesGetalOf0(veld(n)); }
    bool ja(int n) const { return veld(n) == QLatin1String("J"); }
    void zet(int n, const QString &aWaarde)
    {
        while (fRegels.size() < n)
            fRegels << QString();
        fRegels[n - 1] = aWaarde;
    }
    QByteArray tekst() const { return Windows1252T::encode(fRegels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

private:
    QStringList fRegels;
};

QByteArray regels(const QStringList &aRegels)
{
    return (aRegels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

DekkingT dekking(const RecordT &r, int aBedrag, int aDalend, int aEind, double aRente, int aMaanden)
{
    DekkingT d;
    d.bedrag = r.getal(aBedrag);
    d.maanden = aMaanden;
    const QString soort = r.veld(aDalend);
    if (soort == QLatin1String("L")) {
        d.verloop = VerloopT::Lineair;
        d.eindbedrag = r.getal(aEind);
    } else if (soort == QLatin1String("A")) {
        d.verloop = VerloopT::Annuitair;
        d.rente = aRente > 0 ? aRente : 5;
    }
    return d;
}

} // namespace

UitkomstT reken(const QByteArray &aRecord, const QString &aRapport, ScenarioT aScenario)
{
    UitkomstT u;
    RecordT r(aRecord);
    if (aRapport == QLatin1String("abort")) {
        u.bestanden[QStringLiteral("abort")] = "Demonstratie LvnCalc: de berekening is afgebroken.\r\n";
        return u;
    }
    if (aRapport == QLatin1String("fout") || aScenario == ScenarioT::Weigering) {
        u.bestanden[QStringLiteral("error.txt")] = (weigeringTekst(QLatin1String(kComponent)) + QStringLiteral("\r\n")).toLatin1();
        return u;
    }
    const std::optional<TDateTime> geboorte = ProgramFormatT::leesDatum(r.veld(15), QStringLiteral("dd-mm-yyyy"));
    const int jaren = r.veld(39).toInt();
    const QStringList start = r.veld(36).split(QLatin1Char('-'));
    if (!geboorte || jaren <= 0 || start.size() != 2) {
        u.bestanden[QStringLiteral("error.txt")] =
            "Demonstratie LvnCalc: geboortedatum, ingangsdatum of looptijd ontbreekt.\r\n";
        return u;
    }
    const TDateTime ingang = MakeDate(1, std::clamp(start.at(0).toInt(), 1, 12), start.at(1).toInt());
    const int maanden = jaren * 12;
    int termijnen = r.veld(42).toInt();
    if (termijnen != 1 && termijnen != 2 && termijnen != 4)
        termijnen = 12;
    const double rendement = r.veld(111).isEmpty() ? kRendementStandaard : r.getal(111);
    const PersoonT client{double(WholeYearsBetween(ingang, *geboorte)), r.veld(16) == QLatin1String("V"), r.ja(17)};

    double jaarpremie = 0;
    std::vector<BetalingT> betalingen;
    const bool risico = r.veld(94) == QLatin1String("M");
    if (risico) {
        jaarpremie = risicoJaarpremie(client, dekking(r, 63, 65, 66, r.getal(68), maanden), maanden);
        const std::optional<TDateTime> geboortePartner =
            ProgramFormatT::leesDatum(r.veld(20), QStringLiteral("dd-mm-yyyy"));
        if (r.ja(56) && geboortePartner) {
            const PersoonT partner{double(WholeYearsBetween(ingang, *geboortePartner)),
                                   r.veld(21) == QLatin1String("V"), r.ja(550)};
            jaarpremie += risicoJaarpremie(partner, dekking(r, 74, 76, 77, r.getal(79), maanden), maanden);
        }
    } else {
        const double kapitaal = r.getal(91);
        std::vector<BetalingT> een;
        for (int m : betaalMaanden(termijnen, maanden))
            een.push_back({m, 1.0});
        const double perEuro = waarde(een, rendement, maanden);
        const double termijnpremie = perEuro > 0 ? kapitaal / perEuro : 0;
        for (int m : betaalMaanden(termijnen, maanden))
            betalingen.push_back({m, termijnpremie});
        jaarpremie = termijnpremie * termijnen;
        if (r.ja(88) && r.getal(63) > 0)
            jaarpremie += risicoJaarpremie(client, dekking(r, 63, 65, 66, r.getal(68), maanden), maanden);
        if (r.ja(4062))
            jaarpremie *= 1.02;
    }
    jaarpremie = std::round(jaarpremie * 100) / 100;

    QStringList overzicht{QStringLiteral("Demonstratie LvnCalc waardeoverzicht"),
                          QStringLiteral("Maand,Inleg,TotaalHR,TotaalSTD,TotaalPR,TotaalEVR")};
    double inleg = 0;
    for (int m = 1; m <= maanden; ++m) {
        for (const BetalingT &b : betalingen)
            if (b.maand == m - 1)
                inleg += b.bedrag;
        overzicht << QStringLiteral("%1,%2,%3,%4,%5,%6")
                         .arg(m)
                         .arg(bedrag(inleg), bedrag(waarde(betalingen, kRendementHistorisch, m)),
                              bedrag(waarde(betalingen, kRendementStandaard, m)),
                              bedrag(waarde(betalingen, kRendementPessimistisch, m)),
                              bedrag(waarde(betalingen, rendement, m)));
    }
    if (aScenario != ScenarioT::Ontbrekend)
        u.bestanden[QStringLiteral("WaardeOverzicht.dat")] = regels(overzicht);
    if (r.ja(44)) {
        QStringList kosten{QStringLiteral("Demonstratie LvnCalc kostenoverzicht"), QString(), QString(),
                           QStringLiteral("Jaar,Premie,Kosten,Risicopremie,Polispremie op jaarbasis")};
        for (int j = 1; j <= jaren; ++j)
            kosten << QStringLiteral("%1,%2,30.00,0.00,%3").arg(j).arg(bedrag(jaarpremie), bedrag(jaarpremie + 30));
        u.bestanden[QStringLiteral("kosten4.dat")] = regels(kosten);
    }
    if (aRapport == QLatin1String("waarschuwing"))
        u.bestanden[QStringLiteral("warning.uit")] =
            "Bij de gekozen bandbreedte is een Kapitaalverzekering Eigen Woning niet toegestaan.\r\n";
    r.zet(258, aScenario == ScenarioT::Leeg ? QString() : ProgramFormatT::puntVast(jaarpremie, 2));
    if (risico)
        r.zet(91, bedrag(r.getal(63)));
    u.record = r.tekst();
    return u;
}

} // namespace si::falcon
