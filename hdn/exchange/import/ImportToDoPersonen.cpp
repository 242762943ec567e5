// The persons step: the applicants' personal data, their income (see the
// income step) and obligations, and the names and addresses of both parties.

#include "core/base/Clock.h"
#include "hdn/exchange/import/ImportToDoElementen.h"
#include "hdn/exchange/import/ImportToDoStappen.h"
#include "hdn/exchange/import/ImportToDoTabellen.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

namespace importtodo {

namespace {

// Child relations (RelatieKindTypeFieldT).
constexpr int kRelatieKindClient = 8;
constexpr int kRelatieKindPartner = 9;

// Which party an IDREF or ID names; none for any other reference.
std::optional<bool> partij(const QString &aRef)
{
    if (aRef == QLatin1String("ref1"))
        return true;
    if (aRef == QLatin1String("ref2"))
        return false;
    return std::nullopt;
}

AnalyseAlgemeenDataT &algemeen(ImportToDoStapT &s)
{
    return s.dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
}

PersoonsGegevensFieldT &persoon(ImportToDoStapT &s, bool isClient)
{
    return isClient ? algemeen(s).ClientGegevens : algemeen(s).PartnerGegevens;
}

void zetTekst(const QDomElement &anOuder, const char *aNaam, DataStringFieldT &aVeld)
{
    if (const auto t = tekst(anOuder, QLatin1String(aNaam)))
        aVeld.setValue(*t);
}

void hypotheekgever(ImportToDoStapT &s, const QDomElement &aGever)
{
    const QDomElement ref = kind(aGever, QStringLiteral("RefPartijNAWData"));
    if (ref.isNull())
        throw EImportToDoFout(QStringLiteral("Hypotheekgever zonder RefPartijNAWData"));
    const std::optional<bool> isClient = partij(ref.attribute(QStringLiteral("IDREF")));
    if (!isClient)
        return;
    s.w.context = *isClient ? QStringLiteral("Hypotheekgever cliënt") : QStringLiteral("Hypotheekgever partner");
    PersoonsGegevensFieldT &p = persoon(s, *isClient);
    zetTekst(aGever, "TelefoonNrPrive", p.HOTelefoonNrPrive);
    zetTekst(aGever, "TelefoonNrWerk", p.HOTelefoonNrWerk);
    zetTekst(aGever, "E-mailadres", p.HOEMailAdres);
    if (*isClient)
        if (const auto staat = tekst(aGever, QStringLiteral("BurgerlijkeStaat")))
            if (const auto waarde = vertaal(kBurgerlijkeStaat, *staat))
                algemeen(s).BurgerlijkeStaat.setValue(*waarde);
    if (const auto geboren = datum(aGever, QStringLiteral("GeboorteDt"))) {
        p.GeboorteDatum.setValue(*geboren);
        (*isClient ? s.w.geboorteDatumClient : s.w.geboorteDatumPartner) = *geboren;
    }
    zetTekst(aGever, "GeboortePlaats", p.HOGeboortePlaats);
    if (const auto soort = tekst(aGever, QStringLiteral("LegitimatieSoort")))
        if (const auto waarde = vertaal(kLegitimatie, *soort))
            p.LegitimatieType.setValue(*waarde);
    zetTekst(aGever, "LegitimatieNr", p.LegitimatieNummer);
    zetTekst(aGever, "BSN", p.Sofinummer);
    const QDomElement inkomsten = kind(aGever, QStringLiteral("Inkomsten"));
    if (!inkomsten.isNull()) {
        (*isClient ? s.w.overigAantalClient : s.w.overigAantalPartner) = 0;
        inkomenStap(s, inkomsten, *isClient);
    }
    for (const QDomElement &verplichtingen : kinderen(aGever, QStringLiteral("Verplichtingen")))
        verplichtingStap(s, verplichtingen, *isClient);
}

void partijNAW(ImportToDoStapT &s, const QDomElement &aPartij)
{
    const std::optional<bool> isClient = partij(aPartij.attribute(QStringLiteral("ID")));
    if (!isClient)
        return;
    s.w.context = QStringLiteral("PartijNAWData");
    PersoonsGegevensFieldT &p = persoon(s, *isClient);
    if (const auto naam = tekst(aPartij, QStringLiteral("AchterNaam"))) {
        p.Achternaam.setValue(*naam);
        if (*isClient)
            s.dossier.BrowseOnlyNaamClient.setValue(*naam);
    }
    zetTekst(aPartij, "VoorNaam", p.vnmVoluit);
    zetTekst(aPartij, "VoorLetters", p.Voornaam);
    if (const auto geslacht = tekst(aPartij, QStringLiteral("Geslacht"))) {
        if (*geslacht == QLatin1String("M Man"))
            p.Geslacht.setValue(0);
        else if (*geslacht == QLatin1String("V Vrouw"))
            p.Geslacht.setValue(1);
    }
    zetTekst(aPartij, "StraatNaam", p.Straat);
    zetTekst(aPartij, "HuisNr", p.Huisnummer);
    zetTekst(aPartij, "HuisNrToevoeging", p.Huisnummertoevoeging);
    zetTekst(aPartij, "Postcode", p.Postcode);
    zetTekst(aPartij, "Plaatsnaam", p.Plaats);
}

// Maintenance for a child: always counted with the client's children.
void kindAlimentatie(ImportToDoStapT &s, const QDomElement &aVerplichting, bool isClient)
{
    PersoonsGegevensFieldT &client = persoon(s, true);
    client.HOKinderAantal.setValue(client.HOKinderAantal.getValue() + 1);
    AnalyseInkomenDataT &inkomen = s.dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    KindDataT &kindData = algemeen(s).KinderenGegevens.addNew();
    if (isClient) {
        inkomen.SpecInkomenClient.VerplichtingAliKind.setValue(true);
        kindData.AlimentatieBetaler.setValue(kEigenaarClient);
        kindData.RelatieKindClient.setValue(kRelatieKindClient);
    } else {
        inkomen.SpecInkomenPartner.VerplichtingAliKind.setValue(true);
        kindData.AlimentatieBetaler.setValue(kEigenaarPartner);
        kindData.RelatieKindPartner.setValue(kRelatieKindPartner);
    }
    if (const auto bedrag = nummer(aVerplichting, QStringLiteral("VerplichtingPerJaar")))
        kindData.AlimentatieBedrag.setValue(*bedrag);
}

void partnerAlimentatie(ImportToDoStapT &s, const QDomElement &aVerplichting, bool isClient)
{
    AnalyseInkomenDataT &inkomen = s.dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    persoon(s, isClient).HOHuwelijkOntbondenscheiding.setValue(true);
    (isClient ? inkomen.SpecInkomenClient : inkomen.SpecInkomenPartner).AftrekpostAlimentatie.setValue(true);
    if (const auto bedrag = nummer(aVerplichting, QStringLiteral("VerplichtingPerJaar")))
        (isClient ? inkomen.BijAfVersClient : inkomen.BijAfVersPartner)
            .getBijAfVerItem()
            .AlimentatieVerplichtingen.Bedrag.setValue(*bedrag);
}

int bkrCode(const QString &anOmschrijving)
{
    static const std::pair<const char *, int> kCodes[] = {{"A", 1}, {"A1", 2}, {"A2", 3},
                                                          {"A3", 4}, {"A4", 5}, {"H", 6}};
    const QString code = anOmschrijving.left(2).trimmed();
    for (const auto &[tekst, waarde] : kCodes)
        if (code == QLatin1String(tekst))
            return waarde;
    return 0;
}

// Values of VerplichtingAflossenFieldT.
constexpr int kNietAflossen = 0;
constexpr int kVoorPasserenAflossen = 1;
constexpr int kOversluitenInHypotheek = 2;

void krediet(ImportToDoStapT &s, const QDomElement &aVerplichting, const QString &aSoort, bool isClient)
{
    VerplichtingBKRDataT &bkr =
        s.dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen().Verplichtingen.addNew();
    bkr.Contractant.setValue(isClient ? kEigenaarClient : kEigenaarPartner);
    if (const auto soort = vertaal(kSoortKrediet, aSoort))
        bkr.Soort.setValue(*soort);
    if (const auto perJaar = nummer(aVerplichting, QStringLiteral("VerplichtingPerJaar")))
        bkr.Maandtermijn.setValue(rondBankiers(*perJaar / 12.0));
    if (const auto bedrag = nummer(aVerplichting, QStringLiteral("VerplichtingBedrag")))
        bkr.UitstaandSaldo.setValue(*bedrag);
    if (const auto rente = nummer(aVerplichting, QStringLiteral("VerplichtingRente")))
        bkr.Rente.setValue(*rente);
    if (const auto limiet = nummer(aVerplichting, QStringLiteral("LimietDoorlopendKrediet")))
        bkr.Limiet.setValue(*limiet);
    const auto aflossing = tekst(aVerplichting, QStringLiteral("Aflossing"));
    if (aflossing)
        bkr.Aflossen.setValue(isJa(aflossing) ? kVoorPasserenAflossen : kNietAflossen);
    if (const auto hypotheek = tekst(aVerplichting, QStringLiteral("AfgelostDoorHypotheek"))) {
        if (isJa(hypotheek))
            bkr.Aflossen.setValue(kOversluitenInHypotheek);
        else if (!isJa(aflossing))
            bkr.Aflossen.setValue(kNietAflossen);
    }
    const auto omschr = tekst(aVerplichting, QStringLiteral("BetalingsProblemenOmschr"));
    if (isJa(tekst(aVerplichting, QStringLiteral("BetalingsProblemen"))) && omschr)
        bkr.BKRCode.setValue(bkrCode(*omschr));
}

} // namespace

void verplichtingStap(ImportToDoStapT &s, const QDomElement &aVerplichtingen, bool isClient)
{
    s.w.context = QStringLiteral("Verplichtingen");
    const auto verplichting = tekst(aVerplichtingen, QStringLiteral("Verplichting"));
    if (!verplichting)
        return;
    const QString code = verplichting->left(2);
    if (code == QLatin1String("01"))
        kindAlimentatie(s, aVerplichtingen, isClient);
    else if (code == QLatin1String("02"))
        partnerAlimentatie(s, aVerplichtingen, isClient);
    else
        krediet(s, aVerplichtingen, *verplichting, isClient);
}

void personenStap(ImportToDoStapT &s)
{
    for (const QDomElement &gever : kinderen(s.root, QStringLiteral("Hypotheekgever")))
        hypotheekgever(s, gever);
    for (const QDomElement &naw : kinderen(s.root, QStringLiteral("PartijNAWData")))
        partijNAW(s, naw);
}

} // namespace importtodo
