#include "hdn/exchange/messages/HDNBXBericht.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/ProgramVersion.h"
#include "hdn/definitions/HDNBurgerlijkeStaat.h"
#include "hdn/definitions/HDNCodeLijsten.h"
#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelKantoor.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "model/databases/KantoorDatabase.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"

namespace {

const QString kJa = QStringLiteral("J Ja");
const QString kNee = QStringLiteral("N Nee");
const QString kNederland = QStringLiteral("NL Nederland");

// The referenced parties in the order of their PartijNAWData.
enum PartijT
{
    ptClient,
    ptPartner,
    ptVerkoper1,
    ptVerkoper2,
    ptNotaris,
    ptTussenpersoon
};

QString refVan(PartijT aPartij)
{
    return QStringLiteral("ref%1").arg(int(aPartij) + 1);
}

QString jaNee(bool aWaarde)
{
    return aWaarde ? kJa : kNee;
}

// A house number held as text counts only when it is a whole number.
int huisnummer(const QString &aTekst)
{
    bool goed = false;
    const int n = aTekst.trimmed().toInt(&goed);
    return goed ? n : 0;
}

QString instelling(const char *aNaam, const char *aStandaard)
{
    const QString waarde =
        EnvironmentInstellingenObjectT::getInstance().readString(QString::fromLatin1(aNaam), true).trimmed();
    return waarde.isEmpty() ? QString::fromLatin1(aStandaard) : waarde;
}

const OnderpandItemDataT &onderpandVan(const HuidigeSituatieDataT &aHs)
{
    return aHs.OnderpandGegevens.getOnderpand().getOnderpandItem();
}

} // namespace

HDNBXOmgevingT HDNBXOmgevingT::programma(const HypotheekBerekeningItemDataT &aBerekening)
{
    HDNBXOmgevingT o;
    if (KantoorDatabaseT *database = KantoorDatabaseT::getInstance())
        if (KantoorDataT *kantoor = database->getKantoor()) {
            o.kantoor = kantoor;
            o.gebruiker = kantoor->getGebruiker(EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
        }
    if (const ArrangementBlackboxP a = TMijDB::Instance().Controller().GetArrangement(aBerekening.ArrangementId.getValue()))
        if (const BlackboxMaatschappijP m = TMijDB::Instance().GetMaatschappijObject(a->MaatschappijGUID))
            o.financier = m->HDNMaatschappijNaam;
    o.nu = Now();
    o.pakketNaam = instelling("PakketNaam", "TARVO");
    o.pakketVersie = PresentedProgramVersion();
    o.maker = instelling("MakerNaam", "Dravelin");
    o.helpdeskEmail = instelling("HelpdeskEmail", "helpdesk@dravelin.nl");
    o.helpdeskTelefoon = instelling("HelpdeskTelefoon", "030-0000000");
    return o;
}

HDN_BX_xmlT::HDN_BX_xmlT(HDNBXOmgevingT anOmgeving) : fOmgeving(std::move(anOmgeving)) {}

QByteArray HDN_BX_xmlT::Tekst() const
{
    return fDocument.toByteArray(2);
}

void HDN_BX_xmlT::WriteBericht(const HypotheekBerekeningItemDataT &aBerekening,
                               const HuidigeSituatieDataT &aHuidigeSituatie, const QString &anAanvraagVolgNr)
{
    fBerekening = &aBerekening;
    fHuidigeSituatie = &aHuidigeSituatie;
    fAanvraagVolgNr = anAanvraagVolgNr;
    fDocument = QDomDocument();
    fDocument.appendChild(
        fDocument.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    fDocument.appendChild(fDocument.createComment(
        QStringLiteral(" Dit is een bankgarantie-aanvraagbericht, gegenereerd door ") + fOmgeving.maker +
        QStringLiteral(" volgens de HDN-standaard. Dit bericht mag niet via het HDN netwerk worden verstuurd. Wij "
                       "geven op verzoek van HDN-Beheer aan dat dit bericht niet door de HDN validater gevalideerd "
                       "is. De velden, inhoud en eventuele interne controles kunnen afwijken van HDN berichten. "
                       "Vragen over dit bericht kunt u stellen aan de helpdesk van ") +
        fOmgeving.maker + QStringLiteral(": ") + fOmgeving.helpdeskEmail + QStringLiteral(", telefoon ") +
        fOmgeving.helpdeskTelefoon + QStringLiteral(". ")));
    fRoot = fDocument.createElement(QStringLiteral("BankGarantieAanvraag"));
    fDocument.appendChild(fRoot);

    const bool partner = aHuidigeSituatie.heeftPartner();
    const BankgarantieDataT &garantie = onderpandVan(aHuidigeSituatie).BankgarantieID.getBankgarantie();
    const bool tweeVerkopers = garantie.AantalVerkopers.getValue() == 2;

    WriteHeader();
    WriteHypotheekgever(1, refVan(ptClient));
    if (partner)
        WriteHypotheekgever(2, refVan(ptPartner));
    WriteVerkopendePartij(1, garantie, refVan(ptVerkoper1));
    if (tweeVerkopers)
        WriteVerkopendePartij(2, garantie, refVan(ptVerkoper2));

    // Numbered without gaps, whichever parties are present.
    int volgnummer = 0;
    WritePartijNAWData(++volgnummer, persoonNAW(true), refVan(ptClient));
    if (partner)
        WritePartijNAWData(++volgnummer, persoonNAW(false), refVan(ptPartner));
    WritePartijNAWData(++volgnummer, verkoperNAW(1), refVan(ptVerkoper1));
    if (tweeVerkopers)
        WritePartijNAWData(++volgnummer, verkoperNAW(2), refVan(ptVerkoper2));
    WritePartijNAWData(++volgnummer, notarisNAW(), refVan(ptNotaris));
    WritePartijNAWData(++volgnummer, tussenpersoonNAW(), refVan(ptTussenpersoon));

    WriteNotaris(refVan(ptNotaris));
    WriteTussenPersoon(refVan(ptTussenpersoon));
    WriteObject();
    WriteBankgarantie();
}

// ---- helpers ----

QDomElement HDN_BX_xmlT::AddElement(QDomElement &aParent, const QString &aNaam, const QString &aWaarde)
{
    if (aWaarde.isEmpty())
        return {};
    QDomElement e = fDocument.createElement(aNaam);
    e.appendChild(fDocument.createTextNode(aWaarde));
    aParent.appendChild(e);
    return e;
}

QDomElement HDN_BX_xmlT::AddElement(QDomElement &aParent, const QString &aNaam, int aWaarde)
{
    return AddElement(aParent, aNaam, QString::number(aWaarde));
}

QDomElement HDN_BX_xmlT::AddDatum(QDomElement &aParent, const QString &aNaam, TDateTime aDatum)
{
    QDomElement e = fDocument.createElement(aNaam);
    quint16 jaar = 0, maand = 0, dag = 0;
    DecodeDateParts(aDatum, jaar, maand, dag);
    AddElement(e, QStringLiteral("Dag"), int(dag));
    AddElement(e, QStringLiteral("Maand"), int(maand));
    AddElement(e, QStringLiteral("Jaar"), int(jaar));
    aParent.appendChild(e);
    return e;
}

QDomElement HDN_BX_xmlT::AddTijd(QDomElement &aParent, const QString &aNaam, TDateTime aTijd)
{
    QDomElement e = fDocument.createElement(aNaam);
    quint16 uur = 0, minuten = 0, seconden = 0, ms = 0;
    DecodeTimeParts(aTijd, uur, minuten, seconden, ms);
    AddElement(e, QStringLiteral("Uur"), int(uur));
    AddElement(e, QStringLiteral("Minuten"), int(minuten));
    AddElement(e, QStringLiteral("Seconden"), int(seconden));
    aParent.appendChild(e);
    return e;
}

QDomElement HDN_BX_xmlT::nieuw(const QString &aNaam, int aVolgnummer)
{
    QDomElement e = fDocument.createElement(aNaam);
    e.setAttribute(QStringLiteral("Volgnummer"), aVolgnummer);
    fRoot.appendChild(e);
    return e;
}

QDomElement HDN_BX_xmlT::ref(QDomElement &aParent, const QString &aNaam, const QString &aRef)
{
    QDomElement e = fDocument.createElement(aNaam);
    e.setAttribute(QStringLiteral("IDREF"), aRef);
    aParent.appendChild(e);
    return e;
}

const PersoonsGegevensFieldT &HDN_BX_xmlT::persoon(bool aClient) const
{
    const AnalyseAlgemeenDataT &a = fHuidigeSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
    return aClient ? a.ClientGegevens : a.PartnerGegevens;
}

double HDN_BX_xmlT::jaarLoon(bool aClient) const
{
    const AnalyseInkomenDataT &inkomen = fHuidigeSituatie->InkomenGegevens.getAnalyseInkomen();
    const SpecificatieInkomenFieldT &spec = aClient ? inkomen.SpecInkomenClient : inkomen.SpecInkomenPartner;
    const InkomenArrayFieldT &lonen = aClient ? inkomen.LoonInkomensClient : inkomen.LoonInkomensPartner;
    double som = 0.0;
    for (int i = 0; i < 3; ++i)
        if (spec.getInkLoon(i).getValue() && i < lonen.getCount())
            som += lonen.getItems(i).getJaarloon();
    return som;
}

// ---- sections ----

void HDN_BX_xmlT::WriteHeader()
{
    QDomElement h = nieuw(QStringLiteral("Header"), 1);
    AddElement(h, QStringLiteral("VerzenderNrHDN"), QStringLiteral("123456"));
    AddElement(h, QStringLiteral("VerzenderNaam"), fOmgeving.kantoor ? fOmgeving.kantoor->bedrijfsnaam.getValue() : QString());
    AddElement(h, QStringLiteral("OntvangerNrHDN"), QStringLiteral("999999"));
    AddElement(h, QStringLiteral("OntvangerNaam"), QStringLiteral("Nationale Waarborg"));
    AddElement(h, QStringLiteral("BerichtSoort"), QStringLiteral("BX BankGarantieAanvraag"));
    AddElement(h, QStringLiteral("BerichtVersie"), QStringLiteral("0"));
    AddElement(h, QStringLiteral("OntvangerCode"), QStringLiteral("NW Nationale Waarborg"));
    AddDatum(h, QStringLiteral("VerzendDt"), fOmgeving.nu);
    AddTijd(h, QStringLiteral("VerzendTijd"), fOmgeving.nu);
    AddElement(h, QStringLiteral("AanvraagVolgNr"), fAanvraagVolgNr);
    AddElement(h, QStringLiteral("AanvraagVersie"), QStringLiteral("1"));
    AddElement(h, QStringLiteral("PakketNaam"), fOmgeving.pakketNaam);
    AddElement(h, QStringLiteral("PakketVersie"), fOmgeving.pakketVersie.left(35));
    AddElement(h, QStringLiteral("Valuta"), QStringLiteral("002 EUR"));
    QDomElement regels = fDocument.createElement(QStringLiteral("TekstRegels"));
    regels.setAttribute(QStringLiteral("Volgnummer"), 1);
    h.appendChild(regels);
    static const char *const kProductKeuze[] = {nullptr, "Productkeuze: Basis bankgarantie", "Productkeuze: VBG 2.0",
                                                "Productkeuze: Startersbankgarantie",
                                                "Productkeuze: Geen product gekozen"};
    const int product = onderpandVan(*fHuidigeSituatie).BankgarantieID.getBankgarantie().ProductID.getValue();
    if (product >= 1 && product <= 4)
        AddElement(regels, QStringLiteral("TekstRegel"), QString::fromUtf8(kProductKeuze[product]));
}

void HDN_BX_xmlT::WriteHypotheekgever(int aVolgnummer, const QString &aRef)
{
    const PersoonsGegevensFieldT &p = persoon(aVolgnummer == 1);
    QDomElement e = nieuw(QStringLiteral("Hypotheekgever"), aVolgnummer);
    ref(e, QStringLiteral("RefPartijNAWData"), aRef);
    AddDatum(e, QStringLiteral("GeboorteDt"), p.GeboorteDatum.getValue());
    QString land;
    HDNLandCode(p.HONationaliteit.getValue(), land);
    AddElement(e, QStringLiteral("Nationaliteit"), land);
    const BurgerlijkeStaatFieldT &staat = fHuidigeSituatie->AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat;
    AddElement(e, QStringLiteral("BurgerlijkeStaat"), HDNBurgerlijkeStaatCode(staat));
    AddElement(e, QStringLiteral("HuwelijkOntbonden"),
               jaNee(p.HOHuwelijkOntbondenscheiding.getValue() || (aVolgnummer == 1 && HDNIsGescheiden(staat))));
    AddElement(e, QStringLiteral("BSN"), p.Sofinummer.getValue().remove(QLatin1Char('.')));
    QDomElement werk = fDocument.createElement(QStringLiteral("Werksituatie"));
    e.appendChild(werk);
    AddElement(werk, QStringLiteral("BrutoJaarInkBoxEen"), FloatToDotText(jaarLoon(aVolgnummer == 1)));
}

void HDN_BX_xmlT::WriteVerkopendePartij(int aVolgnummer, const BankgarantieDataT &aGarantie, const QString &aRef)
{
    QDomElement e = nieuw(QStringLiteral("VerkopendePartij"), aVolgnummer);
    ref(e, QStringLiteral("RefPartijNAWData"), aRef);
    const bool eerste = aVolgnummer == 1;
    const int soort = (eerste ? aGarantie.PersoonType1 : aGarantie.PersoonType2).getValue();
    if (soort == 1) {
        AddElement(e, QStringLiteral("SoortPartij"), QStringLiteral("02 rechtspersoon"));
        AddElement(e, QStringLiteral("BedrijfsNaam"), (eerste ? aGarantie.Achternaam1 : aGarantie.Achternaam2).getValue());
    } else {
        AddElement(e, QStringLiteral("SoortPartij"), QStringLiteral("01 natuurlijk persoon"));
    }
}

void HDN_BX_xmlT::WritePartijNAWData(int aVolgnummer, const NAWdataT &n, const QString &aRef)
{
    QDomElement e = nieuw(QStringLiteral("PartijNAWData"), aVolgnummer);
    e.setAttribute(QStringLiteral("IDREF"), aRef);
    AddElement(e, QStringLiteral("AchterNaam"), n.achternaam.trimmed());
    AddElement(e, QStringLiteral("VoorLetters"), n.voorletters.trimmed());
    AddElement(e, QStringLiteral("TussenVoegsels"), n.tussenvoegsels.trimmed());
    if (n.geslachtBekend)
        AddElement(e, QStringLiteral("Geslacht"), n.vrouw ? QStringLiteral("V vrouwelijk") : QStringLiteral("M mannelijk"));
    AddElement(e, QStringLiteral("StraatNaam"), n.straat.trimmed());
    AddElement(e, QStringLiteral("HuisNr"), n.huisnummer);
    AddElement(e, QStringLiteral("HuisNrToevoeging"), n.toevoeging.trimmed());
    AddElement(e, QStringLiteral("Postcode"), n.postcode.trimmed());
    AddElement(e, QStringLiteral("PlaatsNaam"), n.plaats.trimmed());
    AddElement(e, QStringLiteral("Land"), kNederland);
    AddElement(e, QStringLiteral("RekeningNr"), n.rekeningnummer.trimmed());
    AddElement(e, QStringLiteral("LandRekening"), kNederland);
}

NAWdataT HDN_BX_xmlT::persoonNAW(bool aClient) const
{
    const PersoonsGegevensFieldT &p = persoon(aClient);
    NAWdataT n;
    n.achternaam = p.Achternaam.getValue();
    n.voorletters = p.Voornaam.getValue();
    n.tussenvoegsels = p.Voorvoegsel.getValue();
    n.geslachtBekend = true;
    n.vrouw = p.Geslacht.getValue() != 0;
    n.straat = p.Straat.getValue();
    n.huisnummer = huisnummer(p.Huisnummer.getValue());
    n.toevoeging = p.Huisnummertoevoeging.getValue();
    n.postcode = p.Postcode.getValue();
    n.plaats = p.Plaats.getValue();
    n.rekeningnummer = p.getRekeningnummer().getValue();
    return n;
}

NAWdataT HDN_BX_xmlT::verkoperNAW(int aVerkoper) const
{
    const BankgarantieDataT &g = onderpandVan(*fHuidigeSituatie).BankgarantieID.getBankgarantie();
    const bool eerste = aVerkoper == 1;
    NAWdataT n;
    n.achternaam = (eerste ? g.Achternaam1 : g.Achternaam2).getValue();
    n.voorletters = (eerste ? g.Voorletters1 : g.Voorletters2).getValue();
    n.tussenvoegsels = (eerste ? g.Voorvoegsel1 : g.Voorvoegsel2).getValue();
    n.straat = (eerste ? g.Straatnaam1 : g.Straatnaam2).getValue();
    n.huisnummer = (eerste ? g.Huisnummer1 : g.Huisnummer2).getValue();
    n.toevoeging = (eerste ? g.ToevoegingHuisnummer1 : g.ToevoegingHuisnummer2).getValue();
    n.postcode = (eerste ? g.Postcode1 : g.Postcode2).getValue();
    n.plaats = (eerste ? g.Woonplaats1 : g.Woonplaats2).getValue();
    return n;
}

NAWdataT HDN_BX_xmlT::notarisNAW() const
{
    const NotarisDataT &d = fBerekening->NotarisID.getNotaris();
    NAWdataT n;
    n.achternaam = d.AchterNaam.getValue();
    n.voorletters = d.VoorNaam.getValue();
    n.tussenvoegsels = d.TussenVoegsels.getValue();
    n.geslachtBekend = true;
    n.vrouw = d.Geslacht.getValue() != 0;
    n.straat = d.Straatnaam.getValue();
    n.huisnummer = huisnummer(d.Huisnummer.getValue());
    n.toevoeging = d.Huisnummertoevoeging.getValue();
    n.postcode = d.Postcode.getValue();
    n.plaats = d.Plaatsnaam.getValue();
    n.rekeningnummer = d.Rekeningnummer.getValue();
    return n;
}

// Without a user record of the login name the office's address stands alone.
NAWdataT HDN_BX_xmlT::tussenpersoonNAW() const
{
    NAWdataT n;
    if (const GebruikerDataT *u = fOmgeving.gebruiker) {
        n.achternaam = u->Achternaam.getValue();
        n.voorletters = u->Voorletters.getValue();
        n.tussenvoegsels = u->Voorvoegsel.getValue();
        n.geslachtBekend = true;
        n.vrouw = u->Geslacht.getValue() != 0;
    }
    if (const KantoorDataT *k = fOmgeving.kantoor) {
        n.straat = k->straatnaam.getValue();
        n.huisnummer = huisnummer(k->huisnummer.getValue());
        n.toevoeging = k->huisnummertoevoeging.getValue();
        n.postcode = k->postcode.getValue();
        n.plaats = k->plaatsnaam.getValue();
    }
    return n;
}

void HDN_BX_xmlT::WriteNotaris(const QString &aRef)
{
    const NotarisDataT &d = fBerekening->NotarisID.getNotaris();
    QDomElement e = nieuw(QStringLiteral("Notaris"), 1);
    ref(e, QStringLiteral("RefPartijNAWData"), aRef);
    AddElement(e, QStringLiteral("BedrijfsNaam"), d.BedrijfsNaam.getValue());
    static const char *const kCodes[] = {nullptr, "1 Passerend", "2 Transporterend", "3 Opsteller garantieverklaring",
                                         "1 Passerend"};
    const int rol = d.NotarisRol.getValue();
    if (rol >= 1 && rol <= 4)
        AddElement(e, QStringLiteral("CodeNotaris"), QString::fromUtf8(kCodes[rol]));
    AddElement(e, QStringLiteral("TelefoonNrWerk"), d.TelefoonWerk.getValue());
    AddElement(e, QStringLiteral("NotarisNummer"), d.Notarisnummer.getValue());
}

void HDN_BX_xmlT::WriteTussenPersoon(const QString &aRef)
{
    const KantoorDataT *k = fOmgeving.kantoor;
    QDomElement e = nieuw(QStringLiteral("TussenPersoon"), 1);
    ref(e, QStringLiteral("RefContactPersoonData"), aRef);
    AddElement(e, QStringLiteral("BedrijfsNaam"), k ? k->bedrijfsnaam.getValue() : QString());
    AddElement(e, QStringLiteral("VoorkeurRetour"), QStringLiteral("per e-mail via internet"));
    AddElement(e, QStringLiteral("TelefoonNrWerk"), k ? k->telefoon.getValue().left(25) : QString());
    AddElement(e, QStringLiteral("AFMRegistratieNr"), k ? k->AFMNummer.getValue().left(35) : QString());
}

void HDN_BX_xmlT::WriteObject()
{
    const OnderpandItemDataT &o = onderpandVan(*fHuidigeSituatie);
    const HypotheekBerekeningItemDataT &b = *fBerekening;
    const int soort = b.SoortScenario.getValue();
    QDomElement e = nieuw(QStringLiteral("Object"), 1);
    QString onderpand = QStringLiteral("03 nieuw");
    if (soort == ssAankoopBestaandeBouw)
        onderpand = b.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.getValue() > 0
                        ? QStringLiteral("02 bestaand verbouw")
                        : QStringLiteral("01 bestaand");
    AddElement(e, QStringLiteral("Onderpand"), onderpand);
    AddElement(e, QStringLiteral("StraatNaam"), o.Straat.getValue());
    AddElement(e, QStringLiteral("HuisNr"), o.Huisnummer.getValue());
    AddElement(e, QStringLiteral("HuisNrToevoeging"), o.HuisnummerToevoeging.getValue());
    AddElement(e, QStringLiteral("Postcode"), o.Postcode.getValue());
    AddElement(e, QStringLiteral("PlaatsNaam"), o.Plaats.getValue().trimmed());
    AddElement(e, QStringLiteral("Land"), QStringLiteral("NL"));
    if (soort == ssAankoopNieuwbouw) {
        AddElement(e, QStringLiteral("BouwPlanNr"), o.BouwPlanNr.getValue());
        AddElement(e, QStringLiteral("SituatieNr"), o.SituatieNr.getValue());
    }
    AddElement(e, QStringLiteral("EigenBewoning"), kJa);
    AddElement(e, QStringLiteral("Erfpacht"), jaNee(o.Erfpacht.getValue()));
    AddElement(e, QStringLiteral("NHG"), jaNee(b.isNHG()));
    AddDatum(e, QStringLiteral("PasseerDt"), b.Ingangsdatum.getValue());
    QDomElement kadaster = fDocument.createElement(QStringLiteral("KadastraleAanduiding"));
    kadaster.setAttribute(QStringLiteral("Volgnummer"), 1);
    e.appendChild(kadaster);
    QString code;
    HDNObjectSoortCode(o.SoortWoning.getValue(), code);
    AddElement(kadaster, QStringLiteral("CodeObject"), code);
    AddElement(kadaster, QStringLiteral("Sectie"), o.KadasterSectie.getValue());
    AddElement(kadaster, QStringLiteral("Nr"), o.KadasterNummer.getValue());
    AddElement(kadaster, QStringLiteral("Grootte"), o.KadasterOppervlakte.getValue());
    AddElement(kadaster, QStringLiteral("KadastraleGemeente"), o.KadasterGemeente.getValue());
}

void HDN_BX_xmlT::WriteBankgarantie()
{
    const OnderpandItemDataT &o = onderpandVan(*fHuidigeSituatie);
    const BankgarantieDataT &g = o.BankgarantieID.getBankgarantie();
    const bool waarborg = o.BankgarantieWaarborg.getValue();
    QDomElement e = nieuw(QStringLiteral("Bankgarantie"), 1);
    AddElement(e, QStringLiteral("HypotheekBedrag"), FloatToDotText(fBerekening->getHypotheekbedrag()));
    AddElement(e, QStringLiteral("ExecWaarde"), FloatToDotText(o.Executiewaarde.getValue()));
    AddElement(e, QStringLiteral("Koopsom"), FloatToDotText(o.VVW.getValue()));
    AddElement(e, QStringLiteral("BemPerc"), FloatToDotText(g.Adviesvergoeding.getValue()));
    AddElement(e, QStringLiteral("BankGarantieBedrag"), FloatToDotText(o.Bankgarantiebedrag.getValue()));
    AddElement(e, QStringLiteral("BankGarantieKosten"), FloatToDotText(o.Bankgarantiekosten.getValue()));
    const double procent = waarborg ? g.Adviesvergoeding.getValue() : 0.0;
    AddElement(e, QStringLiteral("ProvisieBedrag"), FloatToDotText(o.Bankgarantiebedrag.getValue() * procent / 100.0));
    AddElement(e, QStringLiteral("Financier"),
               fOmgeving.financier.isEmpty() ? QStringLiteral("XX maatschappij onbekend") : fOmgeving.financier);
    // The birth date in one fixed form: the receiver reads it whatever the
    // sending machine's regional settings are.
    const PersoonsGegevensFieldT &client = persoon(true);
    AddElement(e, QStringLiteral("Kenmerk"),
               client.Achternaam.getValue() + QLatin1Char('_') +
                   QDateFromDate(client.GeboorteDatum.getValue()).toString(QStringLiteral("d-M-yyyy")));
    if (waarborg)
        AddDatum(e, QStringLiteral("UitersteAfgifteDt"), g.Ingangsdatum.getValue());
}

QStringList BankgarantieOntbreekt(const HypotheekBerekeningItemDataT &aBerekening,
                                  const HuidigeSituatieDataT &aHuidigeSituatie)
{
    QStringList ontbreekt;
    const PersoonsGegevensFieldT &client = aHuidigeSituatie.AlgemeneGegevens.getClientGegevens();
    if (client.GeboorteDatum.isNull() || client.GeboorteDatum.getValue() < 1)
        ontbreekt << QStringLiteral("de geboortedatum van de klant");
    const OnderpandItemDataT &o = onderpandVan(aHuidigeSituatie);
    if (o.Straat.getValue().trimmed().isEmpty())
        ontbreekt << QStringLiteral("de straat van het onderpand");
    const QString nummer = o.Huisnummer.getValue().trimmed();
    if (nummer.isEmpty() || nummer == QLatin1String("0"))
        ontbreekt << QStringLiteral("het huisnummer van het onderpand");
    if (o.Postcode.getValue().trimmed().isEmpty())
        ontbreekt << QStringLiteral("de postcode van het onderpand");
    if (!(o.Bankgarantiebedrag.getValue() > 0))
        ontbreekt << QStringLiteral("het bedrag van de bankgarantie");
    if (aBerekening.NotarisID.getNotaris().NotarisRol.getValue() == 0)
        ontbreekt << QStringLiteral("een notaris met een rol");
    return ontbreekt;
}
