#include "reports/charts/MyTimeLine.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "reports/docx/PngSchrijver.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {


QString tijdlijnEvent(int aJaar, const QString &anAnnotatie, int aSoort)
{
    return QString::number(aJaar) + QLatin1Char('%') + anAnnotatie + QLatin1Char(';') + QString::number(aSoort);
}

const KoopLeningdeelVeldenT &tijdlijnKoopDeel(const HSKoopFieldT &aKoop, int n)
{
    switch (n) {
    case 1: return aKoop.Deel1;
    case 2: return aKoop.Deel2;
    case 3: return aKoop.Deel3;
    default: return aKoop.Deel4;
    }
}

const LeningdeelDataT *tijdlijnAdviesDeel(const HypotheekBerekeningItemDataT &aBerekening, int n)
{
    const LeningdeelArrayFieldT &delen = aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    if (n < 1 || n > delen.getCount())
        return nullptr;
    const LeningdeelDataT &deel = delen.getItems(n - 1);
    if (deel.Arrangement.getValue().isEmpty() || deel.BedragBox1.getValue() + deel.BedragBox3.getValue() <= 0)
        return nullptr;
    return &deel;
}

// The first names written out, else the initials; for someone without either
// the name the program gives the person elsewhere (prefix and surname), and
// without any name "Cliënt" or "Partner", so no event reads " -  gaat met pensioen".
QString tijdlijnNaam(const PersoonsGegevensFieldT &aPersoon, bool aPartner)
{
    const QString voluit = aPersoon.vnmVoluit.getValue().trimmed();
    if (!voluit.isEmpty())
        return voluit;
    const QString voorletters = aPersoon.Voornaam.getValue().trimmed();
    if (!voorletters.isEmpty())
        return voorletters;
    const QString naam = aPersoon.getVolledigeNaam().trimmed();
    if (!naam.isEmpty())
        return naam;
    return aPartner ? QStringLiteral("Partner") : QStringLiteral("Cliënt");
}

} // namespace

// --- the drawer ----------------------------------------------------------------------

TimeLineFRT::TimeLineFRT() : fEigen(std::make_unique<TimeLineT>()), fControl(fEigen.get())
{
    CreateTimeLine(0);
}

TimeLineFRT::TimeLineFRT(TimeLineT &aControl) : fControl(&aControl)
{
    CreateTimeLine(0);
}

TimeLineFRT::~TimeLineFRT() = default;

void TimeLineFRT::CreateTimeLine(int aMarginOffset)
{
    TimeLineT &c = *fControl;
    c.breedte = kBreedte;
    c.hoogte = kHoogte;
    c.VerticalMargin = kHoogte / 2 + aMarginOffset - 10;
    c.Divisions = 10;
    c.SubDivisions = 0;
    c.MinimumRange = c.RangeFrom = MakeDate(1, 1, 2000);
    c.MaximumRange = c.RangeTo = MakeDate(1, 1, 2099);
    c.DivisionFormat = QStringLiteral("yyyy");
    c.achtergrond.kleur = QColor();
    c.achtergrond.randBreedte = 0;
    c.balkHoogte = kBalkHoogte;
    c.balk.kleur = QColor(158, 194, 254);
    c.balk.kleurTot = QColor(175, 210, 255);
    c.balk.rand = QColor(0, 128, 192);
    c.balk.randBreedte = 1;
    c.indicators.clear();
}

QColor TimeLineFRT::KleurVan(int aSoort)
{
    switch (aSoort) {
    case 0: return QColor(0, 128, 255);
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(255, 128, 0);
    default: return QColor(0, 0, 255);
    }
}

void TimeLineFRT::CreateTimeLineIndicator(const QString &anAnnotatie, int aSoort, TDateTime aPositie)
{
    fControl->indicators.push_back({anAnnotatie, aSoort, aPositie, KleurVan(aSoort), aSoort <= 0});
}

void TimeLineFRT::SetRangeTimeLine(int anEersteJaar, int aLaatsteJaar)
{
    fControl->RangeFrom = MakeDate(1, 1, anEersteJaar);
    fControl->RangeTo = MakeDate(1, 1, aLaatsteJaar);
}

QImage TimeLineFRT::Teken() const
{
    return fControl->Render();
}

bool TimeLineFRT::SaveTimeLine(const QString &aBestand) const
{
    return Teken().save(aBestand, "PNG");
}

// --- the events ----------------------------------------------------------------------

TimeLineIndelingT TimeLineIndeling(const QStringList &someEvents, int aHuidigJaar)
{
    TimeLineIndelingT indeling;
    int hoogste = 0;
    int laagste = aHuidigJaar - 5;
    for (const QString &event : someEvents) {
        indeling.margeOffset += event.section(QLatin1Char(';'), -1).toInt() == 0 ? 10 : -10;
        const int jaar = event.section(QLatin1Char('%'), 0, 0).toInt();
        hoogste = std::max(hoogste, jaar);
        laagste = std::min(laagste, jaar);
    }
    // Without events the range still ends a little after this year.
    if (someEvents.isEmpty())
        hoogste = aHuidigJaar;
    indeling.eersteJaar = laagste - 2;
    indeling.laatsteJaar = hoogste + 3;
    return indeling;
}

MyTimelineT::MyTimelineT(const HuidigeSituatieFieldT &aHuidigeSituatie,
                         const HypotheekBerekeningItemDataT *aBerekening)
    : fHuidigeSituatie(aHuidigeSituatie), fBerekening(aBerekening), fForm(std::make_unique<TfrmTimeLine>()),
      fDrawer(fForm->TimeLine)
{
}

MyTimelineT::~MyTimelineT()
{
    if (!fBestand)
        return;
    const QString map = QFileInfo(fBestand->fileName()).absolutePath();
    fBestand.reset();
    // The work folder goes with the last picture in it: rmdir leaves a folder
    // that another dossier's picture still stands in.
    QDir().rmdir(map);
}

QString MyTimelineT::DateText(TDateTime aDatum, int aJaar)
{
    // As the documents date: dd-mm-jjjj.
    return QStringLiteral("%1-%2-%3")
        .arg(DayOfDate(aDatum), 2, 10, QLatin1Char('0'))
        .arg(MonthOfDate(aDatum), 2, 10, QLatin1Char('0'))
        .arg(aJaar);
}

TDateTime MyTimelineT::GetLoanPartStart(int n, bool aPartner) const
{
    return loanPartStart(n, aPartner, fBerekening == nullptr);
}

int MyTimelineT::GetLoanPartTerm(int n, bool aPartner) const
{
    return loanPartTerm(n, aPartner, fBerekening == nullptr);
}

TDateTime MyTimelineT::GetFixedRateEnd(int n, bool aPartner) const
{
    return fixedRateEnd(n, aPartner, fBerekening == nullptr);
}

bool MyTimelineT::HoldsCurrentPart(int n) const
{
    if (!fBerekening)
        return true;
    const HSKoopFieldT &koop =
        fHuidigeSituatie.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    if (tijdlijnKoopDeel(koop, n).getBedrag() <= 0)
        return false;
    switch (fBerekening->getFinancieringSoort()) {
    case FinancieringSoortT::Verhogen:
    case FinancieringSoortT::TweedeHypotheek:
        return !koop.omzetten(n).getValue();
    case FinancieringSoortT::Nieuwbouw:
    case FinancieringSoortT::BestaandeBouw:
        return tijdlijnKoopDeel(koop, n).Meeverhuizen->getValue() && !koop.HypothecairOnbelast.getValue();
    default:
        return false;
    }
}

TDateTime MyTimelineT::loanPartStart(int n, bool aPartner, bool aBestaand) const
{
    if (!aBestaand)
        return fBerekening && tijdlijnAdviesDeel(*fBerekening, n) ? fBerekening->Ingangsdatum.getValue() : 0.0;
    const HuidigeSituatieDataT &hs = fHuidigeSituatie.getHuidigeSituatie();
    const AnalyseOnderpandFieldT &woning = aPartner ? hs.HuidigeWoonsituatiePartner : hs.HuidigeWoonsituatieClient;
    const KoopLeningdeelVeldenT &deel = tijdlijnKoopDeel(woning.getHuidigeWoonsituatie().Koop, n);
    if (deel.getBedrag() <= 0 || deel.IngangsDatum->isNull())
        return 0.0;
    return deel.IngangsDatum->getValue();
}

int MyTimelineT::loanPartTerm(int n, bool aPartner, bool aBestaand) const
{
    if (!aBestaand) {
        const LeningdeelDataT *deel = fBerekening ? tijdlijnAdviesDeel(*fBerekening, n) : nullptr;
        return deel ? deel->Looptijd.getValue() * 12 + deel->LooptijdInMnd.getValue() : 0;
    }
    const HuidigeSituatieDataT &hs = fHuidigeSituatie.getHuidigeSituatie();
    const AnalyseOnderpandFieldT &woning = aPartner ? hs.HuidigeWoonsituatiePartner : hs.HuidigeWoonsituatieClient;
    const KoopLeningdeelVeldenT &deel = tijdlijnKoopDeel(woning.getHuidigeWoonsituatie().Koop, n);
    return deel.getBedrag() > 0 ? deel.Looptijd->getValue() : 0;
}

TDateTime MyTimelineT::fixedRateEnd(int n, bool aPartner, bool aBestaand) const
{
    // Shorter than a year the rate is variable: no period ends.
    constexpr int kKortsteVastePeriode = 12;
    const TDateTime start = loanPartStart(n, aPartner, aBestaand);
    if (start == 0)
        return 0.0;
    int maanden = 0;
    TDateTime vanaf = start;
    if (!aBestaand) {
        maanden = tijdlijnAdviesDeel(*fBerekening, n)->DuurRVPMaanden.getValue();
    } else {
        const HuidigeSituatieDataT &hs = fHuidigeSituatie.getHuidigeSituatie();
        const AnalyseOnderpandFieldT &woning = aPartner ? hs.HuidigeWoonsituatiePartner : hs.HuidigeWoonsituatieClient;
        const KoopLeningdeelVeldenT &deel = tijdlijnKoopDeel(woning.getHuidigeWoonsituatie().Koop, n);
        maanden = deel.RVP->getValue();
        vanaf = FirstDayOfMonth(Today());
        // A fixed rate ends where the part says it does (a later period
        // too, any length left counts); the line stops at the term's end.
        const TDateTime einde = deel.eindeRentevastePeriode(Today());
        const TDateTime looptijdEinde = AddMonths(loanPartTerm(n, aPartner, aBestaand), start);
        if (deel.OorsprRVP->getValue() >= kKortsteVastePeriode && einde >= 1.0)
            return einde < looptijdEinde ? einde : 0.0;
    }
    if (maanden < kKortsteVastePeriode)
        return 0.0;
    const TDateTime einde = AddMonths(maanden, vanaf);
    return einde < AddMonths(loanPartTerm(n, aPartner, aBestaand), start) ? einde : 0.0;
}

namespace {

// An advice's time line names a current part that goes on as such, apart
// from the advised parts of the same number.
QString tijdlijnDeelNaam(int n, bool aBestaand, bool metAdvies)
{
    return (aBestaand && metAdvies ? QStringLiteral("bestaand leningdeel %1") : QStringLiteral("leningdeel %1"))
        .arg(n);
}

} // namespace

void MyTimelineT::AddFixedRateEnds(QStringList &someEvents, bool aPartner, bool aBestaand) const
{
    for (int n = 1; n <= 4; ++n) {
        if (aBestaand && !HoldsCurrentPart(n))
            continue;
        const TDateTime einde = fixedRateEnd(n, aPartner, aBestaand);
        if (einde == 0)
            continue;
        someEvents << tijdlijnEvent(YearOfDate(einde),
                                    DateText(einde, YearOfDate(einde)) + QStringLiteral(" - Einde rentevaste periode ") +
                                        tijdlijnDeelNaam(n, aBestaand, fBerekening != nullptr),
                                    2);
    }
}

void MyTimelineT::AddLoanPartEnds(QStringList &someEvents, bool aPartner, bool aBestaand) const
{
    for (int n = 1; n <= 4; ++n) {
        if (aBestaand && !HoldsCurrentPart(n))
            continue;
        const TDateTime start = loanPartStart(n, aPartner, aBestaand);
        if (start == 0)
            continue;
        // A part started before 2001 ends in 2031 under the transitional
        // rule of the 2001 tax reform, whatever its term.
        const int eindJaar =
            start < MakeDate(1, 1, 2001) ? 2031 : YearOfDate(start) + loanPartTerm(n, aPartner, aBestaand) / 12;
        someEvents << tijdlijnEvent(eindJaar,
                                    DateText(start, eindJaar) + QStringLiteral(" - Theoretische looptijd ") +
                                        tijdlijnDeelNaam(n, aBestaand, fBerekening != nullptr),
                                    2);
    }
}

QStringList MyTimelineT::CollectEvents() const
{
    QStringList events;
    const HuidigeSituatieDataT &hs = fHuidigeSituatie.getHuidigeSituatie();
    const AnalyseAlgemeenFieldT &algemeen = hs.AlgemeneGegevens;
    const PersoonsGegevensFieldT &client = algemeen.getClientGegevens();
    const PersoonsGegevensFieldT &partner = algemeen.getPartnerGegevens();

    // Children: the declared number, but never more than the list holds.
    const KinderenArrayFieldT &kinderen = algemeen.getKinderenGegevens();
    const int aantal = std::min(client.HOKinderAantal.getValue(), kinderen.getCount());
    for (int i = 0; i < aantal; ++i) {
        const KindDataT &kind = kinderen.getItems(i);
        const int jaar = YearOfDate(kind.GeboorteDatum.getValue()) + 18;
        events << tijdlijnEvent(jaar,
                                DateText(kind.GeboorteDatum.getValue(), jaar) + QStringLiteral(" - ") +
                                    kind.Roepnaam.getValue() + QStringLiteral(" wordt 18"),
                                0);
    }

    // The state pension: the client's unless the first employment is itself
    // a pension (kind 7); the partner's is not tested for that.
    const AnalyseInkomenFieldT &inkomen = hs.InkomenGegevens;
    const auto pensioen = [&](const PersoonsGegevensFieldT &aPersoon, bool aPartner) {
        const TDateTime datum = InstellingenObjectT::getInstance().getAOWDatum(aPersoon.GeboorteDatum.getValue());
        events << tijdlijnEvent(YearOfDate(datum),
                                DateText(datum, YearOfDate(datum)) + QStringLiteral(" - ") +
                                    tijdlijnNaam(aPersoon, aPartner) + QStringLiteral(" gaat met pensioen"),
                                0);
    };
    if (inkomen.getAantalLoonInkomensClient() > 0 && inkomen.getSoortDienstverband(true, 0) != 7)
        pensioen(client, false);
    if (inkomen.getAantalLoonInkomensPartner() > 0 && fHuidigeSituatie.heeftPartner())
        pensioen(partner, true);

    // The mortgage start: the earliest part of the client (or of the advice).
    TDateTime start = 0;
    for (int n = 1; n <= 4; ++n) {
        const TDateTime deel = GetLoanPartStart(n, false);
        if (deel != 0 && (start == 0 || deel < start))
            start = deel;
    }
    if (start != 0)
        events << tijdlijnEvent(YearOfDate(start),
                                DateText(start, YearOfDate(start)) + QStringLiteral(" - Start Hypotheek"), 1);

    const bool huidig = fBerekening == nullptr;
    AddLoanPartEnds(events, false, huidig);
    AddFixedRateEnds(events, false, huidig);
    if (huidig && fHuidigeSituatie.heeftPartner()) {
        AddLoanPartEnds(events, true, true);
        AddFixedRateEnds(events, true, true);
    }
    // The current parts the new mortgage keeps end after the advice too.
    if (!huidig) {
        AddLoanPartEnds(events, false, true);
        AddFixedRateEnds(events, false, true);
    }

    std::stable_sort(events.begin(), events.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return events;
}

QString MyTimelineT::CreateTimeLinePicture()
{
    const QStringList events = CollectEvents();

    const QString uitvoer = EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolderDelimited();
    QDir().mkpath(uitvoer); // a failure shows when "pfa_temp" cannot be made
    const QString map = uitvoer + QStringLiteral("pfa_temp");
    if (!QDir().mkpath(map))
        throw ETarvoError(QStringLiteral("Kan de directory ") + QDir::toNativeSeparators(map) +
                          QStringLiteral(" niet aanmaken"));

    const TimeLineIndelingT indeling = TimeLineIndeling(events, CurrentYear());
    fDrawer.CreateTimeLine(indeling.margeOffset);
    for (const QString &event : events) {
        const int jaar = event.section(QLatin1Char('%'), 0, 0).toInt();
        const QString rest = event.section(QLatin1Char('%'), 1);
        const int puntKomma = rest.lastIndexOf(QLatin1Char(';'));
        fDrawer.CreateTimeLineIndicator(rest.left(puntKomma), rest.mid(puntKomma + 1).toInt(), MakeDate(1, 1, jaar));
    }
    fDrawer.SetRangeTimeLine(indeling.eersteJaar, indeling.laatsteJaar);

    // A file of this picture alone: pictures of other dossiers and
    // workstations in the same folder are never overwritten or taken.
    fBestand = std::make_unique<QTemporaryFile>(map + QStringLiteral("/time_line_XXXXXX.png"));
    const QByteArray png = SnellePng(fDrawer.Teken());
    if (png.isEmpty() || !fBestand->open() || fBestand->write(png) != png.size() || !fBestand->flush())
        throw ETarvoError(QStringLiteral("Kan de tijdlijn niet opslaan in ") + QDir::toNativeSeparators(map));
    fBestand->close();
    return fBestand->fileName();
}
