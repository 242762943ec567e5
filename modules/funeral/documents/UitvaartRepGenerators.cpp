#include "modules/funeral/documents/UitvaartRepGenerators.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/ModelUitvaart.h"
#include "model/databases/KantoorDatabase.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/variables/DocVarMarkers.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFileInfo>

#include <cmath>

using namespace UitvaartDocumentTeksten;

namespace {

using V = UitvaartVariabelenT;

// The nine variables of one insured slot.
struct UitvaartSlotVeldenT
{
    bool V::*heeft;
    QString V::*naam;
    QString V::*geboortedatum;
    QString V::*geslacht;
    QString V::*voornaam;
    QString V::*leeftijd;
    QString V::*verzekerdBedrag;
    QString V::*premie;
    QString V::*looptijd;
};

#define UITVAART_SLOT(n)                                                                                            \
    UitvaartSlotVeldenT                                                                                             \
    {                                                                                                               \
        &V::Heeftpersoon##n, &V::persoon##n##Naam, &V::persoon##n##Geboortedatum, &V::persoon##n##Geslacht,         \
            &V::persoon##n##Voornaam, &V::persoon##n##Leeftijd, &V::persoon##n##VerzekerdBedrag,                    \
            &V::persoon##n##Premie, &V::persoon##n##Looptijd                                                        \
    }
const UitvaartSlotVeldenT kUvDocumentSlots[] = {UITVAART_SLOT(0), UITVAART_SLOT(1), UITVAART_SLOT(2), UITVAART_SLOT(3),
                                              UITVAART_SLOT(4), UITVAART_SLOT(5), UITVAART_SLOT(6), UITVAART_SLOT(7),
                                              UITVAART_SLOT(8), UITVAART_SLOT(9)};
#undef UITVAART_SLOT

const QString kKBRIP = QStringLiteral("KBRIP");
const QString kPerAcceptgiro = QStringLiteral("Eenmalige storting - per acceptgiro");

// "########,##0.00" and "########,##0" with the program's separators.
QString uvBedrag(double aBedrag)
{
    return ProgramFormatT().getal(aBedrag, 2);
}
QString uvHeelBedrag(double aBedrag)
{
    return ProgramFormatT().getal(aBedrag, 0);
}

QString uvDatum(const DataDateFieldT &aVeld)
{
    return aVeld.isNull() ? QString() : ProgramFormatT().datum(aVeld.getValue());
}

QString uvWeergave(const DataEnumerationFieldT &aVeld)
{
    return aVeld.isNull() ? QString() : aVeld.getDisplayName();
}

bool uvJa(const DataEnumerationFieldT &aVeld)
{
    return !aVeld.isNull() && aVeld.getValue() == 1;
}

// The age in whole years at the policy's start; 0 without both dates.
int uvLeeftijd(const DataDateFieldT &aGeboorte, const DataDateFieldT &anIngang)
{
    if (aGeboorte.isNull() || anIngang.isNull())
        return 0;
    return WholeYearsBetween(anIngang.getValue(), aGeboorte.getValue());
}

// The term from the start to the birthday at the given age.
QString uvLooptijdTot(const UitvaartDekkingPerVerzekerdeDataT &aVerzekerde, const DataDateFieldT &anIngang,
                      int aLeeftijd)
{
    if (aVerzekerde.GeboorteDatum.isNull() || anIngang.isNull())
        return FormatLooptijd(0);
    const TDateTime verjaardag = AddMonths(aLeeftijd * 12, aVerzekerde.GeboorteDatum.getValue());
    return FormatLooptijd(UitvaartMaandenTot(anIngang.getValue(), verjaardag));
}

bool uvKwalificeert(const UitvaartDekkingPerVerzekerdeDataT &d)
{
    const bool premie = d.PremiePM65.getValue() > 0 || d.PremiePM85.getValue() > 0 || d.Koopsom.getValue() > 0;
    return premie && d.TeDoen.getValue() > 0;
}

void uvVulSlot(V &aSet, const UitvaartSlotVeldenT &s, const UitvaartDekkingPerVerzekerdeDataT &d,
               const UitvaartVerzekeringDataT &aPolis)
{
    aSet.*s.heeft = true;
    aSet.*s.naam = d.Achternaam.getValue();
    aSet.*s.geboortedatum = uvDatum(d.GeboorteDatum);
    aSet.*s.geslacht = uvWeergave(d.Geslacht).left(1);
    aSet.*s.voornaam = d.Voorletters.getValue();
    aSet.*s.leeftijd = QString::number(uvLeeftijd(d.GeboorteDatum, aPolis.IngangsDatum));
    aSet.*s.verzekerdBedrag = uvBedrag(d.TeDoen.getValue());
    aSet.*s.premie = uvBedrag(d.Koopsom.getValue());
    if (d.eenmaligpolis.getValue()) {
        aSet.*s.looptijd = QString();
        aSet.*s.premie = uvBedrag(d.Koopsom.getValue());
    } else if (d.tot65polis.getValue()) {
        aSet.*s.looptijd = uvLooptijdTot(d, aPolis.IngangsDatum, 66);
        aSet.*s.premie = uvBedrag(d.PremiePM65.getValue());
    } else if (d.tot85polis.getValue()) {
        aSet.*s.looptijd = uvLooptijdTot(d, aPolis.IngangsDatum, 86);
        aSet.*s.premie = uvBedrag(d.PremiePM85.getValue());
    } else if (d.Kinderpolis.getValue()) {
        aSet.*s.verzekerdBedrag = uvBedrag(aPolis.hoogsteDekking.getValue());
        aSet.*s.looptijd = uvLooptijdTot(d, aPolis.IngangsDatum, 18);
        aSet.*s.premie = uvBedrag(1);
    }
}

void uvVulClient(V &aSet, const UitvaartVerzekeringDataT &aPolis, const HuidigeSituatieDataT &aSituatie,
                 const UitvaartDekkingPerVerzekerdeDataT &aEerste)
{
    const AnalyseAlgemeenDataT &algemeen = aSituatie.AlgemeneGegevens.getAnalyseAlgemeen();
    const PersoonsGegevensFieldT &c = algemeen.ClientGegevens;
    const UitvaartDataT &calc = aPolis.UitvaartCalculator.getUitvaart();
    aSet.ClientNaam = c.Achternaam.getValue();
    aSet.ClientVoorvoegsels = c.Voorvoegsel.getValue();
    aSet.ClientAdres = c.Straat.getValue() + QLatin1Char(' ') + c.Huisnummer.getValue() + c.Huisnummertoevoeging.getValue();
    aSet.ClientPCWoonplaats = c.Postcode.getValue() + QStringLiteral("  ") + c.Plaats.getValue();
    aSet.Clientiemeel = c.HOEMailAdres.getValue();
    aSet.ClientGeboortedatum = uvDatum(c.GeboorteDatum);
    aSet.ClientTelefoonprive = c.HOTelefoonNrPrive.getValue();
    aSet.ClientRekeningnummer = c.getRekeningnummer().getValue();
    aSet.ClientRekeningnaam = c.BankgiroNummerTnv.getValue();
    aSet.ClientBSN = c.Sofinummer.getValue();
    aSet.ClientGeslacht = uvWeergave(c.Geslacht);
    aSet.ClientVoornaam = c.Voornaam.getValue();
    const int leeftijd = uvLeeftijd(c.GeboorteDatum, aPolis.IngangsDatum);
    aSet.ClientLeeftijd = QString::number(leeftijd);
    aSet.ClientVerzekerdBedrag = uvHeelBedrag(aEerste.TeDoen.getValue());

    const bool koopsom = aPolis.totaalKoopsom.getValue() > 0;
    if (koopsom)
        aSet.ClientPremie = uvBedrag(aEerste.Koopsom.getValue());
    else if (aPolis.PremieTotLeeftijd.getValue() == 1)
        aSet.ClientPremie = uvBedrag(aEerste.PremiePM65.getValue());
    else
        aSet.ClientPremie = uvBedrag(aEerste.PremiePM85.getValue());
    // The premium picks its variant by the policy, the term by the calculation.
    if (koopsom)
        aSet.ClientLooptijd = QString();
    else
        aSet.ClientLooptijd = QString::number((calc.UitvaartPremieTotLeeftijd.getValue() == 1 ? 65 : 85) - leeftijd);

    aSet.ClientSpecialist = uvWeergave(calc.Specialist);
    aSet.ClientKankerHartaanval = uvJa(calc.Kanker) || uvJa(calc.Hartaanval) ? QStringLiteral("Ja") : kNee;
    aSet.ClientBurgerlijkeStaat = uvWeergave(algemeen.BurgerlijkeStaat);
}

void uvVulPolis(V &aSet, const UitvaartVerzekeringDataT &aPolis)
{
    const double premie = aPolis.totaalPremie.getValue();
    const double koopsom = aPolis.totaalKoopsom.getValue();
    const int termijn = aPolis.termijn.getValue();

    aSet.IngangsDatum = uvDatum(aPolis.IngangsDatum);
    aSet.IngangsMaand = aPolis.IngangsDatum.isNull() ? QString() : FormatMaandJaar(aPolis.IngangsDatum.getValue());

    if (termijn == 0) {
        aSet.Premieduur = QStringLiteral("eenmalige premiebetaling (koopsom)");
    } else {
        const int duur = aPolis.premieduur.getValue();
        aSet.Premieduur = duur == 0    ? QStringLiteral("tot en met 80 jaar")
                          : duur == 10 ? QStringLiteral("tot en met 65 jaar")
                                       : QString();
    }
    aSet.Verzorgingsclausule = aPolis.verzorgingsclausule.getValue() ? QStringLiteral("Ja") : kNee;
    aSet.Betalingstermijn = termijn != 0 ? QStringLiteral("per ") + uvWeergave(aPolis.termijn) : QString();

    if (premie > 0) {
        aSet.totaalTeBetalen = QStringLiteral("Premie: ") + uvBedrag(premie);
        if (koopsom > 0)
            aSet.totaalTeBetalen += QStringLiteral(" en Eenmalig: ") + uvBedrag(koopsom);
        aSet.betalingswijze =
            uvWeergave(aPolis.termijn) + QStringLiteral(" - per ") + uvWeergave(aPolis.betalingswijze);
        if (koopsom > 0)
            aSet.betalingswijze += QStringLiteral(" en ") + kPerAcceptgiro;
    } else {
        aSet.totaalTeBetalen = QStringLiteral("Eenmalig: ") + uvBedrag(koopsom);
        aSet.betalingswijze = kPerAcceptgiro;
    }

    const int maatschappij = aPolis.Maatschappij.getValue();
    if (!aPolis.indexatie.getValue())
        aSet.indexatie = kNee;
    else if (maatschappij == 3 || maatschappij == 4)
        aSet.indexatie = QStringLiteral("Ja");
    else
        aSet.indexatie = QStringLiteral("3% per jaar van de verzekerde waarde");
}

} // namespace

QString FormatLooptijd(int aMaanden)
{
    const int maanden = std::max(aMaanden, 0);
    if (maanden < 12)
        return QString::number(maanden) + QStringLiteral(" m.");
    QString tekst = QString::number(maanden / 12) + QStringLiteral(" j.");
    if (maanden % 12 != 0)
        tekst += QStringLiteral(", ") + QString::number(maanden % 12) + QStringLiteral(" m.");
    return tekst;
}

QString FormatMaandJaar(TDateTime aDatum)
{
    return QStringLiteral("%1 - %2").arg(MonthOfDate(aDatum), 2, 10, QLatin1Char('0')).arg(YearOfDate(aDatum), 4, 10,
                                                                                          QLatin1Char('0'));
}

int UitvaartMaandenTot(TDateTime aVan, TDateTime aTot)
{
    const double dagen = std::floor(aTot) - std::floor(aVan);
    if (dagen <= 0)
        return 0;
    return int(dagen / 30.4375);
}

QString UitvaartGezondheidAntwoord(const QList<int> &somePersonen)
{
    if (somePersonen.isEmpty())
        return kNee;
    QString lijst = QString::number(somePersonen.front());
    for (qsizetype i = 1; i < somePersonen.size(); ++i)
        lijst += (i + 1 == somePersonen.size() ? QStringLiteral(" en ") : QStringLiteral(", "))
                 + QString::number(somePersonen[i]);
    return QStringLiteral("Ja, betreft persoon ") + lijst;
}

std::optional<QString> UitvaartProvisieTekst(const ProvisieGegevensT &aProvisie)
{
    const QString basis = aProvisie.Basis.trimmed();
    if (basis.compare(QLatin1String("Afsluitprovisie"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Afsluitprovisie");
    if (basis.compare(QLatin1String("Doorloopprovisie"), Qt::CaseInsensitive) == 0) {
        double doorlopend = 0;
        const bool gelezen = TryTextToFloatWith(aProvisie.Doorlopend.trimmed(), doorlopend,
                                                ProgramFormatSettings().DecimalSeparator);
        if (gelezen && doorlopend > 0)
            return QStringLiteral("Doorloopprovisie: ") + aProvisie.Doorlopend + QLatin1Char('%');
        return QStringLiteral("Netto product, geen provisie");
    }
    return std::nullopt;
}

void VulUitvaartVariabelen(UitvaartVariabelenT &aSet, const UitvaartVerzekeringDataT &aPolis,
                           const HuidigeSituatieDataT *aSituatie, const UitvaartKantoorT &aKantoor)
{
    const auto &verzekerden = aPolis.UitvaartDekkingPerVerzekerde;
    if (verzekerden.getCount() == 0)
        throw ETarvoError(kGeenVerzekerden);

    uvVulPolis(aSet, aPolis);
    if (aSituatie)
        uvVulClient(aSet, aPolis, *aSituatie, verzekerden.getUitvaartDekkingPerVerzekerde(0));
    aSet.TPnaam = aKantoor.naam;
    aSet.TPnr = aKantoor.intermediairnummer;
    aSet.TPadres = aKantoor.adresregel;
    aSet.TPpcplaats = aKantoor.postcode + QStringLiteral("  ") + aKantoor.plaats;
    if (aKantoor.provisie)
        if (const std::optional<QString> tekst = UitvaartProvisieTekst(*aKantoor.provisie))
            aSet.provisie = *tekst;

    for (const UitvaartSlotVeldenT &s : kUvDocumentSlots)
        aSet.*s.heeft = false;
    QList<int> antwoordA, antwoordB;
    int slot = 0;
    for (int i = 0; i < verzekerden.getCount() && slot < int(std::size(kUvDocumentSlots)); ++i) {
        const UitvaartDekkingPerVerzekerdeDataT &d = verzekerden.getUitvaartDekkingPerVerzekerde(i);
        if (!uvKwalificeert(d))
            continue;
        uvVulSlot(aSet, kUvDocumentSlots[slot], d, aPolis);
        // Every insured who answered Ja is named, not only the first two.
        if (uvJa(d.GezondheidA))
            antwoordA << slot + 1;
        if (uvJa(d.GezondheidB))
            antwoordB << slot + 1;
        ++slot;
    }
    aSet.AntwoordA = UitvaartGezondheidAntwoord(antwoordA);
    aSet.AntwoordB = UitvaartGezondheidAntwoord(antwoordB);
}

// ---- the generator -----------------------------------------------------------------------------

namespace {

UitvaartGeneratorDienstenT uvMetProgramma(UitvaartGeneratorDienstenT d)
{
    if (!d.layoutSpecialMap)
        d.layoutSpecialMap = [] { return EnvironmentInstellingenObjectT::getInstance().getLayoutSpecialFolder(); };
    if (!d.kantoor)
        d.kantoor = [] {
            UitvaartKantoorT k;
            KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
            if (KantoorDataT *kantoor = db ? db->getKantoor() : nullptr) {
                k.naam = kantoor->bedrijfsnaam.getValue();
                k.intermediairnummer = kantoor->NWintermediairnummer.getValue();
                k.adresregel = kantoor->getAdresregel();
                k.postcode = kantoor->postcode.getValue();
                k.plaats = kantoor->plaatsnaam.getValue();
            }
            // Read only: a document never adds a record to the office.
            k.provisie = GetKantoorBron()->provisie(kKBRIP);
            return k;
        };
    if (!d.melding)
        d.melding = [](const QString &aTekst) { ShowMelding(aTekst); };
    return d;
}

} // namespace

UitvaartOverzichtReportGeneratorT::UitvaartOverzichtReportGeneratorT(ReportMediumT &aMedium, const QString &aTemplate,
                                                                     UitvoerCacheT *aCache,
                                                                     HuidigeSituatieDataT *aSituatie,
                                                                     HypotheekBerekeningItemDataT *aBerekening,
                                                                     UitvaartVerzekeringDataT &aPolis,
                                                                     UitvaartGeneratorDienstenT aDiensten)
    : BaseReportGeneratorT(aMedium, aTemplate,
                           [map = uvMetProgramma(aDiensten).layoutSpecialMap] {
                               return BaseReportGeneratorT::KantoorLogo(map());
                           }),
      fCache(aCache), fSituatie(aSituatie), fBerekening(aBerekening), fPolis(aPolis),
      fDocumentNaam(QFileInfo(aTemplate).completeBaseName()), fDiensten(uvMetProgramma(std::move(aDiensten)))
{
}

UitvaartOverzichtReportGeneratorT::~UitvaartOverzichtReportGeneratorT() = default;

bool UitvaartOverzichtReportGeneratorT::Generate()
{
    if (!Report().HasDocument())
        return false;
    Report().DocumentName = fDocumentNaam;
    if (!fCache) {
        fEigenCache = std::make_unique<UitvoerCacheT>();
        fCache = fEigenCache.get();
    }
    if (!Fill())
        return false;
    InsertLogo();
    Report().UpdateFields();
    return true;
}

bool UitvaartOverzichtReportGeneratorT::Fill()
{
    DocVarT &docVar = fCache->DocVar();
    docVar.Attach(&Report(), nullptr);
    if (Report().Contains(QString::fromLatin1(docvar_marker::kUitvaart))) {
        if (fPolis.UitvaartDekkingPerVerzekerde.getCount() == 0) {
            fDiensten.melding(kGeenVerzekerden);
            return false;
        }
        FillFuneralVariables();
    }
    QString reden;
    if (!docVar.FillForTemplate(reden)) {
        fDiensten.melding(kValidatieFout + fDocumentNaam + QLatin1Char('\r') + reden + kNietGemaakt);
        return false;
    }
    return true;
}

void UitvaartOverzichtReportGeneratorT::InsertLogo()
{
    // Forced: without a logo file the placeholder goes, so no marker text
    // stays in the document.
    if (Report().Contains(kLogoMain))
        BaseReportGeneratorT::InsertLogo(true);
}

void UitvaartOverzichtReportGeneratorT::FillFuneralVariables()
{
    DocVarUitvaartT &set = *fCache->DocVar().PrepareUitvaart();
    VulUitvaartVariabelen(set, fPolis, fSituatie, fDiensten.kantoor());
}
