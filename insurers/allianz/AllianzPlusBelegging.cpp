#include "insurers/allianz/AllianzPlusBelegging.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "products/bridge/KantoorBron.h"
#include "products/bridge/UitwisselLog.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"

#include <cfenv>
#include <cmath>

namespace {

const QString kPlusRegel = QStringLiteral("\r\n");

QString plusAttr(const char *aNaam, const QString &aWaarde)
{
    return QLatin1Char(' ') + QLatin1String(aNaam) + QStringLiteral("=\"") + aWaarde.toHtmlEscaped()
        + QLatin1Char('"');
}

QString plusDatum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("yyyy-MM-dd"));
}

QString plusGetal(double aWaarde)
{
    return ProgramFormatT().algemeen(aWaarde);
}

QString plusHeel(double aWaarde)
{
    return QString::number(qint64(std::trunc(aWaarde)));
}

QString frequentie(int aCode)
{
    switch (aCode) {
    case 1: return QStringLiteral("M");
    case 3: return QStringLiteral("K");
    case 4: return QStringLiteral("H");
    case 5: return QStringLiteral("J");
    default: return QStringLiteral("E");
    }
}

double provisieWaarde(const QString &aTekst)
{
    const QString t = aTekst.trimmed();
    return t.isEmpty() ? 0 : ProgramFormatT::leesGetalOf0(t);
}

// A number of the answer: points and commas are both the decimal separator.
std::optional<double> leesPlusGetal(QString aTekst)
{
    const QChar scheiding = ProgramFormatSettings().DecimalSeparator;
    aTekst.replace(QLatin1Char('.'), scheiding).replace(QLatin1Char(','), scheiding);
    if (aTekst.trimmed().isEmpty())
        return std::nullopt;
    return ProgramFormatT::leesGetal(aTekst);
}

// The text of an attribute anywhere in the answer; nothing when absent.
std::optional<QString> attribuutTekst(const QString &aTekst, const QString &aNaam)
{
    const QString begin = aNaam + QStringLiteral("=\"");
    const qsizetype start = aTekst.indexOf(begin);
    if (start < 0)
        return std::nullopt;
    const qsizetype van = start + begin.size();
    const qsizetype eind = aTekst.indexOf(QLatin1Char('"'), van);
    return aTekst.mid(van, eind < 0 ? -1 : eind - van);
}

} // namespace

bool AllianzPlusBeleggingBBT::PremieToegestaan() const
{
    if (BetaalFrequentie == 1)
        return Premie >= 10;
    if (BetaalFrequentie == 5)
        return Premie >= 500;
    return true;
}

double AllianzPlusBeleggingBBT::VolgendeWaarde(QString &aLijst)
{
    aLijst += QLatin1Char(';');
    const qsizetype punt = aLijst.indexOf(QLatin1Char(';'));
    const QString waarde = aLijst.left(punt);
    aLijst = aLijst.mid(punt + 1);
    aLijst.chop(1);
    const double getal = leesPlusGetal(waarde).value_or(0);
    const int richting = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rond = std::nearbyint(getal);
    std::fesetround(richting);
    return rond;
}

void AllianzPlusBeleggingBBT::BouwInvoerXML()
{
    const TDateTime vandaag = Today();
    const QString ingang = plusDatum(IngangsDatum);
    const QString einde = plusDatum(AddMonths(LooptijdMaanden, IngangsDatum));
    const ProvisieGegevensT provisie = GetKantoorBron()->provisieAanmaken(QLatin1String(kProvisieCode));
    QString x = QStringLiteral("<actie") + plusAttr("xmlns", QStringLiteral("rkAPI"))
        + plusAttr("xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"))
        + plusAttr("commando", QStringLiteral("berekenScenarios")) + plusAttr("rekenkern", QStringLiteral("1"))
        + QLatin1Char('>') + kPlusRegel;
    x += QStringLiteral("<offerte") + plusAttr("id", QStringLiteral("1")) + plusAttr("aanmaakdatum", plusDatum(vandaag))
        + QLatin1Char('>') + kPlusRegel;
    x += QStringLiteral("<persoon") + plusAttr("id", QStringLiteral("1")) + plusAttr("achternaam", QStringLiteral("Achternaam"))
        + plusAttr("geboortedatum", plusDatum(vandaag - 10950)) + plusAttr("geslacht", QStringLiteral("M"))
        + plusAttr("roker", QStringLiteral("false")) + QStringLiteral("/>") + kPlusRegel;
    x += QStringLiteral("<verzekering") + plusAttr("betalingsfrequentie", frequentie(BetaalFrequentie))
        + plusAttr("doelkapitaal", plusHeel(DoelKapitaal)) + plusAttr("einddatum", einde)
        + plusAttr("einddatum_premie", einde) + plusAttr("id", QStringLiteral("1")) + plusAttr("ingangsdatum", ingang)
        + plusAttr("premievervaldag", ingang) + plusAttr("tarief", QStringLiteral("10"))
        + plusAttr("rekendoel", QStringLiteral("P")) + plusAttr("soort", QStringLiteral("plusrekening"))
        + plusAttr("tabr", plusGetal(Tabr)) + QLatin1Char('>') + kPlusRegel;
    x += QStringLiteral("<rendementscenario") + plusAttr("rendement", plusGetal(Rendement))
        + plusAttr("default", QStringLiteral("true")) + QStringLiteral("/>") + kPlusRegel;
    x += QStringLiteral("<productdeel") + plusAttr("soort", QStringLiteral("sparen")) + plusAttr("id", QStringLiteral("1"))
        + plusAttr("persoon_id", QStringLiteral("1")) + plusAttr("doorlopende_provisie", QStringLiteral("0.1"))
        + plusAttr("tarief", QStringLiteral("10")) + QLatin1Char('>') + kPlusRegel;
    if (ExtraStorting > 0)
        x += QStringLiteral("<extra_storting") + plusAttr("id", QStringLiteral("1"))
            + plusAttr("bedrag", plusHeel(ExtraStorting)) + plusAttr("betalingsfrequentie", QStringLiteral("E"))
            + plusAttr("einddatum", plusDatum(AddMonths(1, IngangsDatum))) + plusAttr("ingangsdatum", ingang)
            + QStringLiteral("/>") + kPlusRegel;
    x += QStringLiteral("<aanbrengkosten") + plusAttr("id", QStringLiteral("1"))
        + plusAttr("kostenfactor", plusGetal(provisieWaarde(provisie.Basis) / 100)) + plusAttr("ingangsdatum", ingang)
        + plusAttr("einddatum", einde) + QStringLiteral("/>");
    x += QStringLiteral("<servicekosten") + plusAttr("id", QStringLiteral("1"))
        + plusAttr("kostenfactor", plusGetal(provisieWaarde(provisie.Doorlopend) / 100))
        + plusAttr("ingangsdatum", ingang) + plusAttr("einddatum", einde) + QStringLiteral("/>");
    x += QStringLiteral("</productdeel>") + kPlusRegel + QStringLiteral("</verzekering></offerte></actie>");
    InvoerXML = x.replace(QLatin1Char(','), QLatin1Char('.'));
}

int AllianzPlusBeleggingBBT::VerwerkUitvoer()
{
    const std::optional<QString> premie = attribuutTekst(UitvoerXML, QStringLiteral("termijnpremie"));
    if (!premie)
        return 1;
    Premie = leesPlusGetal(*premie).value_or(1);
    if (!PremieToegestaan())
        return 1;
    QString lijst = attribuutTekst(UitvoerXML, QStringLiteral("waardeverloop")).value_or(QString());
    const int laatste = std::min(int(WaardeVerloop.size()) - 1, LooptijdMaanden / 12 + 1);
    for (int k = 1; k <= laatste; ++k)
        WaardeVerloop[k] = VolgendeWaarde(lijst);
    return 0;
}

int AllianzPlusBeleggingBBT::Bereken()
{
    foutmelding.clear();
    BouwInvoerXML();
    UitwisselLogT::schrijfTekst(QStringLiteral("AllianzPlusInvoer.xml"), InvoerXML);
    TKPRTekstRequest verzoek = kprAllianz();
    verzoek.XMLInvoer = InvoerXML;
    TKPRResultaat antwoord = ExecuteKPRRequest(verzoek);
    UitvoerXML.clear();
    if (!antwoord.Success()) {
        foutmelding = antwoord.Message();
        toonMelding(QStringLiteral("FOUTMELDING ONTVANGEN!\n") + antwoord.Message(), QString(), MeldingSoortT::Fout);
        return 1;
    }
    if (antwoord.ErrorCount() >= 1)
        foutmelding = antwoord.FirstError();
    UitvoerXML = antwoord.Data();
    UitwisselLogT::schrijfTekst(QStringLiteral("AllianzPlusUitvoer.xml"), UitvoerXML);
    return VerwerkUitvoer();
}
