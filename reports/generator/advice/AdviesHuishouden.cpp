#include "reports/generator/advice/AdviesHuishouden.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/NormtoetsUitkomst.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelKantoor.h"
#include "model/ModelOnderpand.h"
#include "model/ModelUitgaven.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/GeldverstrekkerVariabelen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/KlantProfielTeksten.h"
#include "reports/generator/advice/PersoonVariabelen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QCoreApplication>

#include <array>
#include <exception>

namespace {

// The text of a key of the household catalogue with a number appended, or
// empty when the catalogue has no such key.
QString huishoudenTekstVan(const char *aSleutel, int aWaarde)
{
    const QString sleutel = QLatin1String(aSleutel) + QString::number(aWaarde);
    return GeneratorTekstenT::Instance().Bevat(sleutel) ? GeneratorTekst(sleutel) : QString();
}

// A figure of the tax year, -999 (no value) when the figures lack it.
double huishoudenCijfer(const InstellingenObjectT &aCijfers, const char *aSleutel)
{
    return aCijfers.getWaarde(QLatin1String(aSleutel), -999.0);
}

// The office's intermediary number at a company (the TP list is keyed by
// the company's number); empty without company.
QString tpNummerBij(const KantoorDataT &aKantoor, const BlackboxMaatschappijP &aMaatschappij)
{
    return aMaatschappij ? aKantoor.TPIDs.getTPNummer(QString::number(aMaatschappij->GUID)) : QString();
}

// The life company's number for the "AEG" arrangement: cleared unless the
// office has a whole intermediary number at the arrangement's company; then
// the office's insurer number at the arrangement's lender.
QString tpNummerLeven(const KantoorDataT &aKantoor, const KantoorBronT &aBron)
{
    const ArrangementBlackboxP aeg = aBron.Arrangement ? aBron.Arrangement(QStringLiteral("AEG")) : nullptr;
    if (!aeg)
        return {};
    bool geheel = false;
    tpNummerBij(aKantoor, aeg->maatschappij).trimmed().toLongLong(&geheel);
    if (!geheel)
        return {};
    const BlackboxMaatschappijP verstrekker = aeg->leningMaatschappij ? aeg->leningMaatschappij : aeg->maatschappij;
    return aKantoor.TPIDs.getTPNummerVerzekeraar(QString::number(verstrekker->GUID));
}

void vulKantoorAdviseur(DocVarT &v, KantoorDataT &aKantoor, const KantoorBronT &aBron)
{
    const QString gebruiker = aBron.Gebruikersnaam ? aBron.Gebruikersnaam().trimmed() : QString();
    v.KantoorAdviseurInlogcode = gebruiker;
    if (GebruikerDataT *g = aKantoor.getGebruiker(gebruiker)) {
        v.KantoorAdviseur = g->getVolledigeNaam().trimmed();
        v.KantoorAdviseurGeslacht = g->Geslacht.getDisplayName();
        v.KantoorSASbediendenr = g->SNS_SASbediendenummer.getValue().trimmed();
    }
}

void vulNotaris(DocVarT &v, const HypotheekBerekeningItemDataT &anItem)
{
    const NotarisDataT &n = anItem.NotarisID.getNotaris();
    v.HeeftNotaris = !n.NotarisGUID.getValue().trimmed().isEmpty();
    if (!v.HeeftNotaris)
        return;
    v.NotarisBedrijfNaam = n.BedrijfsNaam.getValue().trimmed();
    v.NotarisRol = n.NotarisRol.getDisplayName().trimmed();
    v.NotarisPostcode = n.Postcode.getValue().trimmed();
    v.NotarisPLaatsnaam = n.Plaatsnaam.getValue().trimmed();
    v.NotarisStraatnaam = n.Straatnaam.getValue().trimmed();
    v.NotarisHuisnummer = n.Huisnummer.getValue().trimmed();
    v.NotarisHuisnummerToev = n.Huisnummertoevoeging.getValue().trimmed();
    v.NotarisStraatHuisnummer = v.NotarisStraatnaam + QLatin1Char(' ') + v.NotarisHuisnummer + v.NotarisHuisnummerToev;
    v.NotarisPostcodeWoonplaats = v.NotarisPostcode + QStringLiteral("  ") + v.NotarisPLaatsnaam;
}

// The employer and early-retirement flags of the client's set: each slot
// that the client or the partner has filled.
void vulUPOVlaggen(DocVarT &v)
{
    DocVarPersoonT *client = v.ClientSet();
    if (!client)
        return;
    const DocVarPersoonT *partner = v.PartnerSet();
    for (const UPOSlotT &s : UPOSlots()) {
        client->*s.WerkgeverCLPA = !(client->*s.Werkgever).isEmpty() || (partner && !(partner->*s.Werkgever).isEmpty());
        client->*s.VPCLPA = client->*s.VP || (partner && partner->*s.VP);
    }
}

void vulWoning(DocVarT &v, HuishoudenStandT &aStand, const HuidigeSituatieFieldT &aSituatie, bool aHeeftPartner)
{
    const SpecificatieOnderpandFieldT &spec = aSituatie.getHuidigeSituatie().getSpecificatie();
    const int client = spec.HuidigeWoonSituatieClient.getValue();
    const int partner = aHeeftPartner ? spec.HuidigeWoonSituatiePartner.getValue() : -1;
    aStand.WoonsituatieClient = client;
    aStand.WoonsituatiePartner = partner;
    aStand.HeeftPartner = aHeeftPartner;

    v.HuidigeWoningIsKoophuis = client == 1 || partner == 1;
    v.HuidigeWoningIsHuurhuis = client == 2 || partner == 2;
    // Without a partner the partner's housing (0 when never entered) says
    // nothing.
    v.HuidigeWoningNietAanwezig = client == 0 || partner == 0 || partner == 3;
    v.ClientHuidigeSoortWoning = huishoudenTekstVan("HhSoortWoning", client);
    if (aHeeftPartner)
        v.PartnerHuidigeSoortWoning = huishoudenTekstVan("HhSoortWoning", partner);
    v.ClientHeeftKoop = client == 1;
    v.ClientHeeftHuur = client == 2;
    v.PartnerHeeftKoop = partner == 1;
    v.PartnerHeeftHuur = partner == 2;
    v.ClientPartnerHeefthuur = v.ClientHeeftHuur || v.PartnerHeeftHuur;
    if (client == 2) {
        const HSHuurFieldT &huur = aSituatie.getHuidigeWoonsituatie().Huur;
        v.huurstijgingPerc = huur.Stijging.getValue();
        v.b_HuurbedragPerMaand = huur.Huur.getValue();
        v.b_EigenWoningReserveHuur = 0.0;
    }
}

void vulScenario(DocVarT &v, const HuishoudenStandT &s)
{
    v.IsNieuwbouw = s.Nieuwbouw;
    v.IsBestaandeBouw = s.BestaandeBouw;
    v.IsTweedeHypotheek = s.TweedeHypotheek;
    v.IsOversluiting = s.Oversluiten;
    v.IsVerhoging = s.Verhogen;
    v.IsOmzetten = s.Omzetten;
}

QString ingKortingscode(const ReportGeneratorT &aGenerator, const HypotheekBerekeningItemDataT &anItem)
{
    const HypotheekWizardControllerT *wizard = aGenerator.Wizard();
    if (!wizard || !wizard->GetRequiredCheck())
        return {};
    const QString code = anItem.getScenariosVervolg().INGCalculatiecode.getValue();
    if (code.trimmed().isEmpty())
        return {};
    return GeneratorTekst(QStringLiteral("HhINGkortingscode"), {{"code", code}});
}

} // namespace

QString BurgerlijkeStaatTekst(int aStaat)
{
    return huishoudenTekstVan("HhBurgerlijkeStaat", aStaat);
}

QString NIBUDkeuzeTekst(int aKeuze)
{
    return huishoudenTekstVan("HhNIBUDkeuze", aKeuze);
}

QString GedragscodeBovenGrensTekst(double aLening, double anInkomensGrens, double aWaardeGrens)
{
    const bool inkomen = anInkomensGrens > 0.0 && aLening > anInkomensGrens + 0.5;
    const bool waarde = aWaardeGrens > 0.0 && aLening > aWaardeGrens + 0.5;
    if (inkomen && !waarde && aWaardeGrens > 0.0)
        return QStringLiteral("bij uw inkomen");
    if (waarde && !inkomen && anInkomensGrens > 0.0)
        return QStringLiteral("bij de waarde van uw woning");
    return QStringLiteral("bij uw inkomen en de waarde van uw woning");
}

CHFRedenT CHFRedenVoorKlant(const QString &aLabel, const QString &aToelichting)
{
    static const QString kZelfToelichten = QStringLiteral("(toelichting verplicht)");
    const QString toelichting = aToelichting.trimmed();
    QString reden = aLabel.trimmed();
    if (!reden.endsWith(kZelfToelichten))
        return {reden, toelichting};
    // The label only asks for the explanation: the explanation is the
    // reason; without one the label's own words, without the page's note.
    if (!toelichting.isEmpty())
        return {toelichting, QString()};
    reden.chop(kZelfToelichten.size());
    return {reden.trimmed(), QString()};
}

QString KoopsubsidieTekst(double aMaandBijdrage, double aBrutoContanteWaarde)
{
    QString tekst;
    for (int stuk = 1; stuk <= 7; ++stuk) {
        const QString sleutel = QStringLiteral("HhKoopsubsidie") + QString::number(stuk);
        if (stuk == 5)
            tekst += GeneratorTekst(sleutel, {{"bedrag", FormatBedragCenten(true, true, false, aMaandBijdrage)}});
        else if (stuk == 7)
            tekst += GeneratorTekst(sleutel, {{"bedrag", FormatBedragCenten(true, true, false, aBrutoContanteWaarde)}});
        else
            tekst += GeneratorTekst(sleutel);
    }
    return tekst;
}

KantoorBronT ProgrammaKantoorBron()
{
    KantoorBronT bron;
    bron.Arrangement = [](const QString &anId) -> ArrangementBlackboxP {
        try {
            return TMijDB::Instance().Controller().GetArrangement(anId);
        } catch (const std::exception &) {
            return nullptr;
        }
    };
    bron.MaatschappijId = [](const QString &aNaam) {
        try {
            return TMijDB::Instance().Controller().GetMaatschappijIdOpNaam(aNaam);
        } catch (const std::exception &) {
            return -1;
        }
    };
    bron.Gebruikersnaam = [] { return EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(); };
    return bron;
}

void FillAlgemeneVariabelen(ReportGeneratorT &aGenerator)
{
    DocVarT &v = aGenerator.DocVar();
    HuishoudenStandT &stand = aGenerator.Cache().Huishouden;
    const AnalyseAlgemeenFieldT &algemeen = aGenerator.Situatie().getAlgemeneGegevens();
    const AnalyseAlgemeenDataT &data = algemeen.getAnalyseAlgemeen();
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();

    const TDateTime nu = Now();
    v.d_AnalyseDatum = nu;
    v.d_Vandaag = nu;
    v.VandaagString = FormatDateTimeText(QStringLiteral("d mmmm yyyy"), nu);
    v.ProgrammaNaam = QCoreApplication::applicationName();
    v.OmschrijvingAnalyse = data.Omschrijving.getValue();
    v.Valuta = QStringLiteral("Euro");

    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    v.CijferBelastingjaar = cijfers.getBelastingjaar();
    v.b_CijfersvrijstellingKEW15 = huishoudenCijfer(cijfers, "_VrijstellingKVEigenWoning15");
    v.b_CijfersvrijstellingKEW20 = huishoudenCijfer(cijfers, "_VrijstellingKVEigenWoning");
    const double vrijstelling = huishoudenCijfer(cijfers, "_VrijstellingForfaitairRendement");
    v.b_CijfersVermogenvrijstelling1persoon = vrijstelling;
    v.b_CijfersVermogenvrijstelling2personen = vrijstelling == -999.0 ? -999.0 : 2.0 * vrijstelling;
    v.b_CijfersvrijstellingBOX3Kinderen = huishoudenCijfer(cijfers, "_VrijstellingBox3Kinderen");
    // The box-3 levy rate; the older key carries the same rate.
    const double heffing = huishoudenCijfer(cijfers, "_BelastPercentageVermogen");
    v.CijfersBox3hevingpercentage = heffing == -999.0 ? QString() : ProgramFormatT().algemeen(heffing);

    const QString staat = BurgerlijkeStaatTekst(data.BurgerlijkeStaat.getValue());
    if (!staat.isEmpty())
        v.BurgerlijkeStaat = staat;
    v.HeeftPartner = algemeen.heeftPartner();
    v.ErZijnKinderen = algemeen.heeftKinderen();

    stand = HuishoudenStandT{.InkomenClient = stand.InkomenClient,
                             .InkomenPartner = stand.InkomenPartner,
                             .ClientHeeftPensioen = stand.ClientHeeftPensioen,
                             .PartnerHeeftPensioen = stand.PartnerHeeftPensioen,
                             .InkomenBekend = stand.InkomenBekend};
    if (!item)
        return;
    v.SoortAanvraag = item->SoortScenario.getDisplayName();
    v.NHGjanee = item->getNHG();
    v.d_PasseerDatum = item->getIngangsdatum();
    v.d_IngangsDatum = v.d_PasseerDatum;
    const int soort = item->SoortScenario.getValue();
    stand.Nieuwbouw = soort == ssAankoopNieuwbouw;
    stand.BestaandeBouw = soort == ssAankoopBestaandeBouw;
    stand.TweedeHypotheek = soort == ssTweedeHypotheek;
    stand.Verhogen = soort == ssVerhogen;
    stand.Oversluiten = soort == ssOversluiten;
    stand.Omzetten = soort == ssOmzetten;
    stand.ScenarioBekend = true;
}

void FillKantoorVariabelen(ReportGeneratorT &aGenerator, const KantoorBronT &aBron)
{
    KantoorDataT *kantoor = aGenerator.GetKantoor();
    if (!kantoor)
        return;
    DocVarT &v = aGenerator.DocVar();
    v.KantoorNaam = kantoor->bedrijfsnaam.getValue();
    const int cardif = aBron.MaatschappijId ? aBron.MaatschappijId(QStringLiteral("Cardif")) : -1;
    v.KantoorCardifTPnummer = cardif < 0 ? QString() : kantoor->TPIDs.getTPNummer(QString::number(cardif));
    v.KantoorInlogcode = kantoor->kantoorId.getValue();
    v.KantoorAdres = kantoor->getAdresregel();
    v.KantoorPostcode = kantoor->postcode.getValue();
    v.KantoorPlaats = kantoor->plaatsnaam.getValue();
    v.KantoorTelefoon = kantoor->telefoon.getValue();
    v.KantoorFax = kantoor->fax.getValue();
    v.KantoorEmail = kantoor->email.getValue();
    v.ISO = kantoor->ISO.getValue();

    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    const ArrangementBlackboxP arrangement =
        item && aBron.Arrangement ? aBron.Arrangement(item->ArrangementId.getValue()) : nullptr;
    if (!arrangement)
        return;
    vulKantoorAdviseur(v, *kantoor, aBron);
    v.HypotheekArrangementNaam = arrangement->Naam;
    v.MaatschappijNaam = arrangement->maatschappij ? arrangement->maatschappij->Naam : QString();
    const BlackboxMaatschappijP &verstrekker = arrangement->leningMaatschappij;
    v.GeldverstrekkerNaam = verstrekker ? verstrekker->Naam : QString();
    v.GeldverstrekkerID = ArrangementGeldverstrekker(*arrangement);
    v.KantoorTPnummerLeven = tpNummerLeven(*kantoor, aBron);
    v.KantoorTPnummer = tpNummerBij(*kantoor, verstrekker);
    if (const HKTPTussenpersoonDataT *tp = kantoor->getTussenpersoon(aGenerator.TussenpersoonNummer())) {
        v.HKTPTPKantoorNaam = tp->bedrijfsnaam.getValue();
        v.HKTPTPKantoorplaats = tp->plaatsnaam.getValue();
    }
}

void FillHuishoudenVariabelen(ReportGeneratorT &aGenerator)
{
    DocVarT &v = aGenerator.DocVar();
    HuishoudenStandT &stand = aGenerator.Cache().Huishouden;
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    vulUPOVlaggen(v);
    v.NIBUDkeuzeTekst = NIBUDkeuzeTekst(situatie.getUitgavenGegevens().getAnalyseUitgaven().NIBUDkeuze.getValue());
    vulWoning(v, stand, situatie, situatie.getAlgemeneGegevens().heeftPartner());
    vulScenario(v, stand);
    v.IsLosScenario = aGenerator.IsHuidigeSituatie;
    v.IsHoofdkantoor = true;
    v.WaarschuwingMogelijkeRestSchuld.clear();

    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    v.HuidigeWoningIsOnderpand =
        stand.Verhogen || stand.Oversluiten || stand.TweedeHypotheek || aGenerator.IsHuidigeSituatie;
    v.HeeftKoopsubsidie = false;
    v.KoopsubsidieTekst.clear();
    if (!item)
        return;

    v.LevensverzekeringGeweigerd = item->VerzekeringGeweigerd.getValue() == QLatin1String("Ja");
    if (v.LevensverzekeringGeweigerd) {
        v.LevensverzekeringGeweigerdNaam = item->NaamVerzekeraarGeweigerd.getValue();
        v.d_LevensverzekeringGeweigerdDatum = item->WanneerGeweigerd.getValue();
        v.LevensverzekeringGeweigerdReden = item->RedenGeweigerd.getValue();
    }
    v.LevensverzekeringDuurder = item->VerzekeringMetUitsluiting.getValue() == QLatin1String("Ja");
    if (v.LevensverzekeringDuurder) {
        v.LevensverzekeringDuurderNaam = item->NaamVerzekeraarUitsluiting.getValue();
        v.d_LevensverzekeringDuurderDatum = item->WanneerUitsluiting.getValue();
        v.LevensverzekeringDuurderReden = item->RedenUitsluiting.getValue();
    }
    v.IsUitpondingAanwezig = item->SoortScenario.getValue() == ssUitponden;
    if (!aGenerator.IsHuidigeSituatie)
        v.UwToekomstigeWoonsituatieTekst = GeneratorTekst(
            stand.Omzetten || stand.Oversluiten || stand.TweedeHypotheek || stand.Verhogen
                ? QStringLiteral("HhToekomstigeWoonsituatieWijzigen")
                : QStringLiteral("HhToekomstigeWoonsituatieAankoop"));
    if (aGenerator.Wizard())
        v.INGkortingscode = ingKortingscode(aGenerator, *item);
    v.CHFoke = item->CHFoke.getValue();
    // Going beyond the norm, the maximum page's default "within the norms"
    // is no reason the adviser gave: printed under "gaat uit boven" it
    // would contradict the sentence above it.
    const int reden = item->MotivatieReden.getValue();
    const CHFRedenT chf = CHFRedenVoorKlant(
        v.CHFoke || reden != HypotheekBerekeningItemDataT::kMotivatieBinnenNormen ? GetMotivatieReden(reden) : QString(),
        item->getScenariosVervolg().RedenMotivatieToelichtingTekst.getValue());
    v.MotivatieCHF = chf.reden;
    v.MotivatieCHFToelichting = chf.toelichting;
    // The sentence beyond the norm names the limit the loan exceeds, from
    // the construction's own norm test, not both when only one is.
    QString bovenGrens = GedragscodeBovenGrensTekst(0, 0, 0);
    if (const std::unique_ptr<MaximaalCalculationResultT> uitkomst =
            // The norm test the personal advice's chapter runs on the same
            // calculation; it takes the item as the maximum run does.
            NormtoetsUitkomst(situatie, const_cast<HypotheekBerekeningItemDataT &>(*item), item->ArrangementId.getValue()))
        bovenGrens = GedragscodeBovenGrensTekst(GevraagdeHypotheek(*item, situatie), uitkomst->MaxHypotheekInkomen,
                                                uitkomst->MaxHypotheekMarktwaardeInclRestschuld);
    aGenerator.Report().SetVariable(QStringLiteral("CHFBovenGrens"), QVariant(bovenGrens));
    vulNotaris(v, *item);
    if (item->heeftKoopsubsidie() && item->KoopsubsidieMaandBijdrage.getValue() > 0.0) {
        v.HeeftKoopsubsidie = true;
        v.KoopsubsidieTekst =
            KoopsubsidieTekst(item->KoopsubsidieMaandBijdrage.getValue(), item->KoopsubsidieBrutoContanteWaarde.getValue());
    }
}
