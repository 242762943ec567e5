#include "insurers/nn/NNBase.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/Utility.h"
#include "products/bridge/BestandUitwisseling.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/RekenProgramma.h"
#include "products/bridge/UitwisselLog.h"
#include "products/bridge/Werkmap.h"
#include "products/controller/BlackboxRegistry.h"

#include <QUuid>

#include <cmath>

namespace {

const QString kDataBestand = QStringLiteral("NB.FIL");

} // namespace

QString NNbaseBBT::GetRekenkern() const
{
    const QString naam = RekenkernNaam();
    if (naam.isEmpty())
        return QString();
    const QString gevonden = ZoekInMap(GetModuleMap(), naam);
    return gevonden.isEmpty() ? GetModuleMap() + naam : gevonden;
}

QString NNbaseBBT::RekenkernNaam() const
{
    return QString();
}

QString NNbaseBBT::nietGevondenTekst() const
{
    return QStringLiteral("De rekenkern ") + GetRekenkern() + QStringLiteral(" of het databestand ") + GetModuleMap()
        + kDataBestand + QStringLiteral(" konden niet worden gevonden. Berekeningen zijn niet mogelijk.");
}

QString NNbaseBBT::DatumTekst(TDateTime aDatum)
{
    if (aDatum == 0)
        return QStringLiteral("00000000");
    return QStringLiteral("%1%2%3")
        .arg(YearOfDate(aDatum), 4, 10, QLatin1Char('0'))
        .arg(MonthOfDate(aDatum), 2, 10, QLatin1Char('0'))
        .arg(DayOfDate(aDatum), 2, 10, QLatin1Char('0'));
}

QString NNbaseBBT::BedragTekst(double aBedrag)
{
    return FixedText(aBedrag, 2, u'.');
}

double NNbaseBBT::leesNNGetal(const QString &aTekst)
{
    QString t = aTekst.trimmed();
    if (t.contains(QLatin1Char('.')) && t.contains(QLatin1Char(',')))
        return 0;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double waarde = t.toDouble(&ok);
    return ok && std::isfinite(waarde) ? waarde : 0;
}

QString NNbaseBBT::LeesTekst(const QString &aSleutel) const
{
    const qsizetype i = fSleutels.indexOf(aSleutel);
    if (i < 0)
        return QString();
    const QString &r = fRegels.at(i);
    const qsizetype dubbelepunt = r.indexOf(QLatin1Char(':'));
    const qsizetype puntkomma = r.indexOf(QLatin1Char(';'), dubbelepunt + 1);
    return r.mid(dubbelepunt + 1, puntkomma < 0 ? -1 : puntkomma - dubbelepunt - 1).trimmed();
}

double NNbaseBBT::LeesBedrag(const QString &aSleutel) const
{
    return leesNNGetal(LeesTekst(aSleutel));
}

double NNbaseBBT::LeesGetal(const QString &aSleutel) const
{
    return leesNNGetal(LeesTekst(aSleutel));
}

bool NNbaseBBT::StartRekenkern(const QStringList &aRegels)
{
    fSleutels.clear();
    fRegels.clear();
    RekenmoduleGeladen = true;
    const QString programma = ZoekInMap(GetModuleMap(), RekenkernNaam());
    if (RekenkernNaam().isEmpty() || programma.isEmpty() || ZoekInMap(GetModuleMap(), kDataBestand).isEmpty()) {
        weiger(nietGevondenTekst());
        return false;
    }
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot) {
        weiger(BezigTekst(familieNaam()));
        return false;
    }
    // A fresh name for every calculation, as a temporary file would have.
    const QString basis = QUuid::createUuid().toString(QUuid::Id128);
    const QString verzoek = basis + QStringLiteral(".inv");
    const QString antwoord = basis + QStringLiteral(".uit");
    const QByteArray inhoud = (aRegels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    WerkmapT werkmap;
    RekenProgrammaT run(programma, {werkmap.pad(verzoek)});
    run.inMap(werkmap.map());
    const BestandUitwisselingT::UitkomstT uitkomst =
        BestandUitwisselingT::voerUit(werkmap, run, {{verzoek, inhoud}}, antwoord, RekenkernNaam());
    UitwisselLogT::schrijf(QStringLiteral("NNInvoer.inv"), inhoud);
    if (!uitkomst.gelukt) {
        weiger(uitkomst.melding);
        return false;
    }
    UitwisselLogT::schrijf(QStringLiteral("NNUitvoer.uit"), uitkomst.antwoord);
    for (QString r : QString::fromLatin1(uitkomst.antwoord).split(QLatin1Char('\n'))) {
        r = r.trimmed();
        if (r.isEmpty())
            continue;
        fSleutels << r.left(r.indexOf(QLatin1Char(':')));
        fRegels << r;
    }
    if (fRegels.isEmpty()) {
        weiger(GeenAntwoordTekst(RekenkernNaam()));
        return false;
    }
    return true;
}

QStringList NNbaseBBT::vrijstellingRegels(bool aPartnerSleutels, const QString &aKlasse, const QString &anA,
                                          const QString &aB)
{
    QStringList r = aPartnerSleutels
        ? QStringList{QStringLiteral("6:JA;"), QStringLiteral("577:KLASSE_3_SYSTEEM;"), QStringLiteral("602:65;")}
        : QStringList{QStringLiteral("5:JA;"), QStringLiteral("174:KLASSE_3_SYSTEEM;"), QStringLiteral("175:65;")};
    const QString sleutel = aPartnerSleutels ? QStringLiteral("8:") : QStringLiteral("7:");
    if (aKlasse.trimmed() == anA)
        r << sleutel + QStringLiteral("A;");
    else if (aKlasse.trimmed() == aB)
        r << sleutel + QStringLiteral("B;");
    return r;
}

QString NNbaseBBT::termijnRegel(int aTermijn)
{
    switch (aTermijn) {
    case 1: return QStringLiteral("15:MAAND;");
    case 3: return QStringLiteral("15:KWARTAAL;");
    case 4: return QStringLiteral("15:HALFJAAR;");
    case 5: return QStringLiteral("15:JAAR;");
    default: return QString();
    }
}

void NNbaseBBT::controleer() {}

void NNbaseBBT::controleerLeeftijden(bool aGarantieKapitaal)
{
    const InvoerT &in = invoer();
    const int client = WholeYearsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumClient);
    const int partner = WholeYearsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumPartner);
    if (in.invoerClientVerzekerd && client > 65)
        foutmelding = QStringLiteral("De maximale leeftijd is 65 jaar.");
    if (in.invoerPartnerVerzekerd && partner > 65)
        foutmelding = QStringLiteral("De maximale leeftijd is 65 jaar.");
    if (in.invoerMaandenLooptijd > 600)
        foutmelding = QStringLiteral("De maximale looptijd 50 jaar.");
    if (aGarantieKapitaal && in.invoerGarantieKapitaal > 5000000)
        foutmelding = QStringLiteral("Het Garantiekapitaal mag maximaal 5.000.000 euro zijn.");
    const int jaren = CeilToInt(in.invoerMaandenLooptijd / 12.0);
    if (in.invoerClientVerzekerd && in.invoerPartnerVerzekerd) {
        if (jaren + client > 75 || jaren + partner > 75)
            foutmelding = QStringLiteral("De maximale eindleeftijd is 75 jaar.");
    } else if (in.invoerClientVerzekerd || in.invoerPartnerVerzekerd) {
        if (jaren + (in.invoerClientVerzekerd ? client : partner) > 80)
            foutmelding = QStringLiteral("De maximale eindleeftijd is 80 jaar.");
    }
}

int NNbaseBBT::berekenPremie()
{
    foutmelding.clear();
    controleer();
    if (!foutmelding.isEmpty()) {
        uitvoerDirect().uitvoerPremie = 0;
        return 1;
    }
    try {
        setVersie(FileVersionInfoRetrieverT(GetRekenkern()).getFileVersionText());
    } catch (const EVersionInfoError &) {
    }
    fVerzoek = verzoekRegels();
    if (!StartRekenkern(fVerzoek))
        return 1;
    const double fout = LeesGetal(QStringLiteral("40"));
    if (fout != 0) {
        uitvoerDirect().uitvoerPremie = 0;
        return weiger(QStringLiteral("De rekenkern van NN geeft de volgende fout terug: (") + QString::number(fout)
                      + QStringLiteral(") ") + LeesTekst(QStringLiteral("1178")) + QLatin1Char('\r')
                      + QStringLiteral("De berekening is hierdoor niet mogelijk."));
    }
    for (int i = 1; i <= 10; ++i) {
        const double waarschuwing = LeesGetal(QStringLiteral("49[%1]").arg(i));
        if (waarschuwing == 0)
            break;
        toonMelding(QStringLiteral("De rekenkern van NN geeft de volgende waarschuwing: (") + QString::number(waarschuwing)
                        + QStringLiteral(") ") + LeesTekst(QStringLiteral("1179[%1]").arg(i)),
                    QString(), MeldingSoortT::Waarschuwing);
    }
    return leesResultaten();
}
