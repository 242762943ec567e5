#include "modules/funeral/UitvaartVerzendenController.h"

#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/ModelUitvaart.h"
#include "model/databases/KantoorDatabase.h"
#include "products/calculationservice/KPRNorthWest.h"
#include "products/calculationservice/KPRResultaat.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QDomDocument>

using namespace UitvaartVerzendenTeksten;

namespace {

QString nwDatum(const DataDateFieldT &aVeld)
{
    return aVeld.isNull() ? QString() : FormatDateTimeText(QStringLiteral("dd-mm-yyyy"), aVeld.getValue());
}

// A percentage text as the premium page stores it ("12%"); 0 when unreadable.
int nwPercentage(QString aTekst)
{
    aTekst = aTekst.trimmed();
    if (aTekst.contains(QLatin1Char('%')))
        aTekst.chop(1);
    bool ok = false;
    const int p = aTekst.trimmed().toInt(&ok);
    return ok ? p : 0;
}

int nwBurgerlijkeStaat(const DataEnumerationFieldT &aStaat)
{
    if (aStaat.isNull())
        return 0;
    switch (aStaat.getValue()) {
    case 0:
    case 1:
        return 1; // married
    case 2:
    case 8:
        return 3; // single (divorced too)
    case 3:
    case 4:
    case 5:
    case 6:
        return 2; // cohabiting or registered partners
    default:
        return 0;
    }
}

bool nwZelfde(const UitvaartDekkingPerVerzekerdeDataT &aVerzekerde, const PersoonsGegevensFieldT &aPersoon)
{
    return !aPersoon.Achternaam.getValue().trimmed().isEmpty()
           && aVerzekerde.Achternaam.getValue().trimmed().compare(aPersoon.Achternaam.getValue().trimmed(),
                                                                  Qt::CaseInsensitive) == 0
           && !aVerzekerde.GeboorteDatum.isNull() && !aPersoon.GeboorteDatum.isNull()
           && int(aVerzekerde.GeboorteDatum.getValue()) == int(aPersoon.GeboorteDatum.getValue());
}

void nwVulVerzekerde(KPRObjectT &anItem, const UitvaartDekkingPerVerzekerdeDataT &d, const UitvaartVerzekeringDataT &aPolis,
                     const AnalyseAlgemeenDataT &anAlgemeen, int aProvisieregeling)
{
    const bool eenmalig = d.eenmaligpolis.getValue();
    KPRObjectT &p = anItem.object("Persoon");
    p.zetTekst("Achternaam", d.Achternaam.getValue());
    p.zetTekst("Voorletters", d.Voorletters.getValue());
    // Each insured is sent with his own number: the client's or the
    // partner's when the insured is that person, none for anyone else.
    QString bsn;
    if (nwZelfde(d, anAlgemeen.ClientGegevens))
        bsn = NorthWestBsn(anAlgemeen.ClientGegevens.Sofinummer.getValue());
    else if (nwZelfde(d, anAlgemeen.PartnerGegevens))
        bsn = NorthWestBsn(anAlgemeen.PartnerGegevens.Sofinummer.getValue());
    p.zetTekst("Burgerservicenummer", bsn);
    p.zetGeheel("BurgerlijkestaatId", 0);
    p.zetTekst("Geboortedatum", nwDatum(d.GeboorteDatum));
    const int geslacht = d.Geslacht.isNull() ? 0 : d.Geslacht.getValue();
    p.zetGeheel("GeslachtId", geslacht == 1 || geslacht == 2 ? geslacht : 0);

    anItem.zetJaNee("IsVerzekeringnemer", false);
    static constexpr int kBetaalwijze[] = {2, 1, 3}; // incasso, acceptgiro, overboeking
    const int wijze = aPolis.betalingswijze.isNull() ? -1 : aPolis.betalingswijze.getValue();
    anItem.zetGeheel("BetaalwijzeId", eenmalig ? 1 : (wijze >= 0 && wijze < 3 ? kBetaalwijze[wijze] : 0));
    anItem.zetJaNee("Indexatie", aPolis.indexatie.getValue() && !d.Kinderpolis.getValue() && !eenmalig);
    anItem.zetGetal("Premie", 0);
    static constexpr int kPeriodiciteit[] = {0, 4, 3, 0, 1}; // Koopsom, Maand, Kwartaal, Halfjaar, Jaar
    const int termijn = aPolis.termijn.isNull() ? 0 : aPolis.termijn.getValue();
    anItem.zetGeheel("PeriodiciteitId", eenmalig ? 5 : (termijn >= 0 && termijn < 5 ? kPeriodiciteit[termijn] : 0));
    anItem.zetGeheel("ProductId", 2);
    anItem.zetGetal("Verzekerdbedrag", d.TeDoen.getValue());
    anItem.zetGeheel("ProvisieregelingId", aProvisieregeling);
    anItem.zetTekst("Rekeningnummer", anAlgemeen.ClientGegevens.getRekeningnummer().getValue());
    anItem.zetTekst("Ingangsdatum", nwDatum(aPolis.IngangsDatum));
    anItem.zetTekst("PolisReferentie", QStringLiteral("Polis - QDW"));
    const int looptijd = d.tot65polis.getValue()      ? 1
                         : d.tot85polis.getValue()    ? 2
                         : eenmalig                   ? 3
                         : d.Kinderpolis.getValue()   ? 4
                                                      : 0;
    anItem.zetGeheel("LooptijdId", looptijd);
}

void nwVulNemer(KPRObjectT &aNemer, const AnalyseAlgemeenDataT &anAlgemeen)
{
    const PersoonsGegevensFieldT &c = anAlgemeen.ClientGegevens;
    KPRObjectT &p = aNemer.object("Persoon");
    p.zetTekst("Achternaam", c.Achternaam.getValue());
    p.zetTekst("Voorletters", c.Voornaam.getValue());
    p.zetTekst("Voornaam", c.vnmVoluit.getValue());
    p.zetTekst("Tussenvoegsel", c.Voorvoegsel.getValue());
    p.zetTekst("Burgerservicenummer", NorthWestBsn(c.Sofinummer.getValue()));
    p.zetGeheel("BurgerlijkestaatId", nwBurgerlijkeStaat(anAlgemeen.BurgerlijkeStaat));
    p.zetTekst("Geboortedatum", nwDatum(c.GeboorteDatum));
    // The person data's sex: 0 man, 1 woman.
    p.zetGeheel("GeslachtId", c.Geslacht.isNull() ? 0 : c.Geslacht.getValue() + 1);
    aNemer.zetTekst("Adres", c.Straat.getValue());
    aNemer.zetTekst("Huisnummer", c.Huisnummer.getValue());
    aNemer.zetTekst("Huisnummertoevoeging", c.Huisnummertoevoeging.getValue());
    aNemer.zetTekst("Postcode", c.Postcode.getValue());
    aNemer.zetTekst("Plaats", c.Plaats.getValue());
    aNemer.zetTekst("Land", QStringLiteral("Nederland"));
    aNemer.zetTekst("Telefoon", c.HOTelefoonNrPrive.getValue());
    aNemer.zetTekst("Mobiel", c.HOTelefoonNrWerk.getValue());
    aNemer.zetTekst("Email", c.HOEMailAdres.getValue());
}

} // namespace

std::optional<int> NorthWestTussenpersoonId(const QString &aNummer)
{
    const QString nummer = aNummer.trimmed();
    if (nummer.isEmpty() || nummer.size() > 9)
        return std::nullopt;
    for (const QChar c : nummer)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    return nummer.toInt();
}

std::optional<int> NorthWestProvisieregelingId(const UitvaartDekkingPerVerzekerdeDataT &d,
                                               const UitvaartVerzekeringDataT &aPolis)
{
    const auto inTabel = [](int aBasis, int aProcent) { return aBasis + 2 * std::clamp(aProcent, 0, 24); };
    if (d.tot65polis.getValue())
        return inTabel(1302, nwPercentage(aPolis.provisiePremie.getValue()));
    if (d.tot85polis.getValue())
        return inTabel(1352, nwPercentage(aPolis.provisiePremie.getValue()));
    if (d.eenmaligpolis.getValue()) {
        static constexpr int kKoopsom[] = {1686, 1684, 1680, 1678, 1688};
        const int procent = nwPercentage(aPolis.provisieKoopsom.getValue());
        if (procent < 0 || procent >= int(std::size(kKoopsom)))
            return std::nullopt;
        return kKoopsom[procent];
    }
    if (d.Kinderpolis.getValue())
        return 1432;
    return 0;
}

QString NorthWestBsn(const QString &aNummer)
{
    QString cijfers;
    for (const QChar c : aNummer)
        if (c.isDigit())
            cijfers += c;
    return cijfers;
}

QString VulNorthWestAanvraag(TKPRNorthWest &aVerzoek, const UitvaartVerzekeringDataT &aPolis,
                             const HuidigeSituatieDataT &aSituatie, int aTussenpersoonId)
{
    const AnalyseAlgemeenDataT &algemeen = aSituatie.AlgemeneGegevens.getAnalyseAlgemeen();
    KPRObjectT &aanvraag = aVerzoek.Aanvraag();
    aanvraag.zetGeheel("TussenpersoonId", aTussenpersoonId);
    aanvraag.zetGeheel("LabelId", 0);
    aanvraag.zetTekst("AanvraagReferentie", QStringLiteral("Aanvraag - QDW"));
    aanvraag.zetGeheel("AanvraagId", 0);
    const auto &verzekerden = aPolis.UitvaartDekkingPerVerzekerde;
    for (int i = 0; i < verzekerden.getCount(); ++i) {
        const UitvaartDekkingPerVerzekerdeDataT &d = verzekerden.getUitvaartDekkingPerVerzekerde(i);
        if (d.TeDoen.getValue() <= 0)
            continue;
        const std::optional<int> provisie = NorthWestProvisieregelingId(d, aPolis);
        if (!provisie)
            return kVijfProcent;
        nwVulVerzekerde(aanvraag.voegToe("Verzekerden"), d, aPolis, algemeen, *provisie);
    }
    nwVulNemer(aanvraag.object("VerzekeringNemer"), algemeen);
    return {};
}

NorthWestAntwoordT LeesNorthWestAntwoord(const TKPRResultaat &aResultaat)
{
    TKPRResultaat resultaat = aResultaat;
    if (!resultaat.Success())
        return {false, kNietVerstuurd + resultaat.Message()};
    const std::optional<QDomDocument> antwoord = resultaat.AsXML();
    if (!resultaat.Success())
        return {false, kNietVerstuurd + resultaat.Message()};
    const QDomElement wortel = antwoord ? antwoord->documentElement() : QDomElement();
    const int fouten = wortel.firstChildElement(QStringLiteral("ErrorCount")).text().trimmed().toInt();
    if (fouten <= 0) {
        const QString id = wortel.firstChildElement(QStringLiteral("AanvraagID")).text().trimmed();
        return {true, kVerstuurd.arg(id.isEmpty() ? QStringLiteral("GEEN") : id), id};
    }
    const QString bericht = wortel.firstChildElement(QStringLiteral("Errors"))
                                .firstChildElement()
                                .firstChildElement(QStringLiteral("Bericht"))
                                .text();
    return {false, kFoutInAanvraag + bericht};
}

// ---- the page ----------------------------------------------------------------------------------

UitvaartVerzendenPageControllerT::UitvaartVerzendenPageControllerT(UitvaartVerzendenDienstenT aDiensten)
    : PlanePageControllerT(UitvaartVerzendenTeksten::kTitel, kOmschrijving), fDiensten(std::move(aDiensten))
{
    if (!fDiensten.tussenpersoonnummer)
        fDiensten.tussenpersoonnummer = [] {
            KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
            KantoorDataT *kantoor = db ? db->getKantoor() : nullptr;
            const QString eigen = kantoor ? kantoor->NWintermediairnummer.getValue().trimmed() : QString();
            // The demonstration office sends to the service on this machine
            // under its demonstration intermediary; a real office enters its own.
            return eigen.isEmpty() ? UwsDemonstratieTussenpersoon() : eigen;
        };
    if (!fDiensten.aanmelding)
        fDiensten.aanmelding = [] { return UwsAanmeldingT::lees(); };
    if (!fDiensten.verstuur)
        fDiensten.verstuur = [](const IKPRRequest &aVerzoek) { return ExecuteKPRRequest(aVerzoek); };
    if (!fDiensten.mededeling)
        fDiensten.mededeling = [](const QString &aTekst) { ShowMessageEx(aTekst); };
}

UitvaartVerzendenPageControllerT::~UitvaartVerzendenPageControllerT() = default;

std::unique_ptr<WizardPageViewT> UitvaartVerzendenPageControllerT::CreateView()
{
    auto plane = std::make_unique<UitvaartVerzendenViewPlaneT>();
    for (ActionControlAdapterT *knop : {plane->btnVerstuurNW, plane->btnVerstuurCaelesta})
        knop->OnClick = [this](ControlAdapterT *) { verstuurAanvraag(); };
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void UitvaartVerzendenPageControllerT::SetData(HuidigeSituatieDataT *aSituatie, UitvaartVerzekeringDataT *aPolis,
                                               bool aEigenWizard)
{
    fSituatie = aSituatie;
    fPolis = aPolis;
    fEigenWizard = aEigenWizard;
}

void UitvaartVerzendenPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    UitvaartVerzendenViewPlaneT &plane = Plane();
    plane.setCaelestaVisible(false);
    const int verzekeraar = fPolis ? int(fPolis->Maatschappij.getValue()) : -1;
    const bool northWest = verzekeraar == 1 || verzekeraar == 2;
    plane.setNorthWestVisible(northWest);
    if (northWest) {
        // A sent application shows that it went and offers no second send.
        const bool verzonden = fPolis->AanvraagVerzonden.getValue();
        plane.btnVerstuurNW->SetVisible(!verzonden);
        plane.lblInternetNW->SetVisible(!verzonden);
        plane.lblVerstuurdNW->SetVisible(verzonden);
        plane.lblVersturenNWOnmogelijk->SetVisible(false);
    }
    plane.chkbxDoorgaan->SetVisible(!fEigenWizard);
}

bool UitvaartVerzendenPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    UitvaartVerzendenViewPlaneT &plane = Plane();
    if (plane.chkbxDoorgaan->GetValue())
        return true;
    plane.chkbxDoorgaan->SetValue(true);
    ShowErrorText(kDoorgaanVergeten);
    return false;
}

void UitvaartVerzendenPageControllerT::verstuurAanvraag()
{
    if (!fPolis || !fSituatie || fPolis->AanvraagVerzonden.getValue())
        return;
    const std::optional<int> tussenpersoon = NorthWestTussenpersoonId(fDiensten.tussenpersoonnummer());
    if (!tussenpersoon) {
        fDiensten.mededeling(kGeenTP);
        return;
    }
    // The login is the service's own, never one built into the program.
    const std::optional<UwsAanmeldingT> aanmelding = fDiensten.aanmelding();
    if (!aanmelding) {
        fDiensten.mededeling(kGeenAanmelding);
        return;
    }
    TKPRNorthWest verzoek(*aanmelding);
    const QString geweigerd = VulNorthWestAanvraag(verzoek, *fPolis, *fSituatie, *tussenpersoon);
    if (!geweigerd.isEmpty()) {
        fDiensten.mededeling(geweigerd);
        return;
    }
    // Off the window's thread: a service that is slow to answer never
    // freezes the window, and a second click meanwhile sends nothing.
    TKPRResultaat resultaat(false, QString());
    const auto stuur = [&] { resultaat = fDiensten.verstuur(verzoek); };
    if (!fVerzending.verstuur(Plane().btnVerstuurNW, UitvaartVerzendenTeksten::kTitel, stuur))
        return;
    const NorthWestAntwoordT antwoord = LeesNorthWestAntwoord(resultaat);
    if (antwoord.verstuurd) {
        fPolis->AanvraagVerzonden.setValue(true);
        fPolis->AanvraagID.setValue(antwoord.id);
        Plane().chkbxDoorgaan->SetValue(true);
        Plane().btnVerstuurNW->SetVisible(false);
        Plane().lblInternetNW->SetVisible(false);
        Plane().lblVerstuurdNW->SetVisible(true);
    }
    fDiensten.mededeling(antwoord.tekst);
}

void RegistreerUitvaartVerzenden()
{
    UitvaartPaginaMakersT::registreer(UitvaartSlotT::Verzenden,
                                      [] { return std::make_unique<UitvaartVerzendenPageControllerT>(); });
}
