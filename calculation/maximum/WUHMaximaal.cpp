#include "calculation/maximum/WUHMaximaal.h"

#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "products/bridge/UitwisselLog.h"

#include <cmath>

namespace {

QString wuhElement(const QString &aNaam, const QString &aWaarde)
{
    return QLatin1Char('<') + aNaam + QLatin1Char('>') + aWaarde + QStringLiteral("</") + aNaam + QLatin1Char('>');
}

QString wuhBedrag(const QString &aNaam, double aWaarde)
{
    return wuhElement(aNaam, MaximaalHeel(aWaarde));
}

QString wuhGeslacht(bool aMan)
{
    return aMan ? QStringLiteral("77") : QStringLiteral("86");
}

QString wuhAanvrager(const QString &aNaam, double anInkomen, bool aMan, std::int32_t aLeeftijd, double anAftrek,
                     double anOverig)
{
    return wuhElement(aNaam, wuhBedrag(QStringLiteral("BdrInkBrt"), anInkomen) +
                                 wuhElement(QStringLiteral("KdGesl"), wuhGeslacht(aMan)) +
                                 wuhElement(QStringLiteral("xLft"), QString::number(aLeeftijd)) +
                                 wuhBedrag(QStringLiteral("BdrLstAftr"), anAftrek) +
                                 wuhBedrag(QStringLiteral("BdrLstOvr"), anOverig));
}

} // namespace

void WUHInvoerT::setRente(double aRente)
{
    Rente = aRente < 1.0 ? 1.0 : aRente;
}

QString MaximaalHeel(double aWaarde)
{
    return QString::number(static_cast<qint64>(std::trunc(aWaarde)));
}

QString MaakWUHInvoer(const WUHInvoerT &i)
{
    const QChar lf = QLatin1Char('\n');
    QString t = QStringLiteral("<CSInvoer>") + lf;
    t += QStringLiteral("<BerMaxVer>True</BerMaxVer>") + lf;
    t += wuhAanvrager(QStringLiteral("Aanvrager"), i.InkomenAanvrager, i.AanvragerIsMan, i.LeeftijdAanvrager,
                      i.LastenAftrekAanvrager, i.LastenOverigAanvrager);
    if (i.MetPartner)
        t += wuhAanvrager(QStringLiteral("Partner"), i.InkomenPartner, i.PartnerIsMan, i.LeeftijdPartner,
                          i.LastenAftrekPartner, i.LastenOverigPartner);
    const int gezinssituatie = !i.MetPartner ? 1 : (i.InkomenPartner == 0 ? 2 : 3);
    t += wuhElement(QStringLiteral("GezSit"), QString::number(gezinssituatie));
    t += wuhBedrag(QStringLiteral("BdrEM"), i.EigenMiddelen) + QLatin1Char(' ') +
         wuhBedrag(QStringLiteral("BdrEMAfk"), i.EigenMiddelenAfkoop) + lf;
    // The shortest decimal text, with a decimal comma (5,3).
    t += wuhElement(QStringLiteral("iLen"), FloatToText(i.Rente)) + lf;
    if (i.Executiewaarde > 0)
        t += wuhBedrag(QStringLiteral("BdrEW"), i.Executiewaarde);
    t += lf;
    if (i.SoortTransactie <= 2)
        t += QStringLiteral("<bAanschaf>True</bAanschaf>") + lf;
    else
        t += QStringLiteral("<bAanschaf>False</bAanschaf>") + wuhBedrag(QStringLiteral("BdrBstHyp"), i.BestaandeHypotheek) +
             wuhBedrag(QStringLiteral("BdrCons"), i.BestaandeHypotheekConsumptief) + lf;
    if (i.Verbouwingsdeel > 0)
        t += wuhBedrag(QStringLiteral("BdrDlVerb"), i.Verbouwingsdeel) + lf;
    if (i.ConsumptiefDeel > 0) {
        t += wuhBedrag(QStringLiteral("BdrDlCons"), i.ConsumptiefDeel) + lf;
        t += QStringLiteral("<bRstCnst>True</bRstCnst>") + lf;
        t += wuhElement(QStringLiteral("BdrOverW"), QStringLiteral("0")) + lf;
    }
    t += QStringLiteral("</CSInvoer>") + lf;
    return t;
}

std::optional<QString> MaximaalElementTekst(const QString &aTekst, const QString &aNaam)
{
    const QString begin = QLatin1Char('<') + aNaam + QLatin1Char('>');
    const qsizetype start = aTekst.indexOf(begin);
    if (start < 0)
        return std::nullopt;
    const qsizetype van = start + begin.size();
    const qsizetype eind = aTekst.indexOf(QStringLiteral("</") + aNaam + QLatin1Char('>'), van);
    if (eind < 0)
        return std::nullopt;
    return aTekst.mid(van, eind - van);
}

std::optional<std::int32_t> MaximaalLeesRetCode(const QString &anAntwoord)
{
    const std::optional<QString> tekst = MaximaalElementTekst(anAntwoord, QStringLiteral("RetCode"));
    if (!tekst)
        return std::nullopt;
    bool gelezen = false;
    const int code = tekst->trimmed().toInt(&gelezen);
    if (!gelezen)
        return std::nullopt;
    return code;
}

std::int32_t MaximaalRetCode(const QString &anAntwoord)
{
    return MaximaalLeesRetCode(anAntwoord).value_or(-1);
}

double MaximaalBedrag(const QString &anAntwoord, const QString &aNaam)
{
    const std::optional<QString> tekst = MaximaalElementTekst(anAntwoord, aNaam);
    return tekst ? ProgramFormatT::leesGetalOf0(*tekst) : 0.0;
}

MaximaalComponentAntwoordT LeesWUHAntwoord(const QString &anAntwoord)
{
    MaximaalComponentAntwoordT a;
    const std::optional<std::int32_t> code = MaximaalLeesRetCode(anAntwoord);
    if (!code)
        return a; // unreadable: -1 and no maximum
    a.RetCode = *code;
    a.MaxHypotheek = MaximaalBedrag(anAntwoord, QStringLiteral("BdrMaxHyp"));
    return a;
}

QString WUHMelding(std::int32_t aRetCode)
{
    switch (aRetCode) {
    case 0: return QString();
    case 1: return QStringLiteral("Gezinssituatie bestaat niet");
    case 2: return QStringLiteral("Leeftijd aanvrager verplicht");
    case 3: return QStringLiteral("Inkomen aanvrager verplicht");
    case 4: return QStringLiteral("Leeftijd partner verplicht");
    case 5: return QStringLiteral("Inkomen partner verplicht");
    case 6: return QStringLiteral("Rentepercentage moet minimaal 6% zijn");
    case 7: return QStringLiteral("Berekening maximale verstrekking is niet mogelijk. Controleer de invoer.");
    case 8: return QStringLiteral("Executiewaarde is te laag");
    case 9: return QStringLiteral("Consumptief deel van bestaande hypotheek is te hoog");
    case -1: return QStringLiteral("Maximaalberekening niet mogelijk.");
    default: return QStringLiteral("Onbekende foutmelding");
    }
}

void TWUHmaximaal::Bereken()
{
    if (!geladen()) {
        RetCode = -1;
        MaxHypotheek = 0;
        Melding = nietGeladenMelding();
        return;
    }
    const QString invoer = MaakWUHInvoer(*this);
    UitwisselLogT::schrijfTekst(QStringLiteral("wuh_in.xml"), invoer);
    const std::optional<QString> antwoord = roep(invoer);
    if (!antwoord) {
        RetCode = -1;
        MaxHypotheek = 0;
    } else {
        UitwisselLogT::schrijfTekst(QStringLiteral("wuh_uit.xml"), antwoord->trimmed());
        const MaximaalComponentAntwoordT a = LeesWUHAntwoord(*antwoord);
        RetCode = a.RetCode;
        MaxHypotheek = a.MaxHypotheek;
    }
    Melding = WUHMelding(RetCode);
}
