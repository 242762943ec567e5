#include "tests/hdn/HDNTestSupport.h"

#include "calculation/costs/Notariskosten.h"
#include "calculation/costs/Taxatiekosten.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Numbers.h"
#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNXml.h"
#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVerplichtingen.h"
#include "model/ModelZelfstandigInkomen.h"
#include "products/controller/BlackboxController.h"
#include "products/productdb/ValWaarden.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

// ---- the product database -------------------------------------------------------

const std::vector<HDNGeldverstrekkerT> &HDNTestGeldverstrekkers()
{
    static const std::vector<HDNGeldverstrekkerT> kLijst = {
        {901, "AA", "AA", 150, false}, {902, "SN", "SN", 150, true},  {903, "BL", "BL", 150, false},
        {904, "AR", "AR", 150, false}, {905, "MT", "MT", 150, true},  {906, "HT", "HT", 150, false},
        {907, "DL", "DL", 150, false}, {908, "BN", "BN", 150, false}, {909, "IN", "IN", 150, false},
        {910, "AU", "AU", 150, false}, {911, "XX", "XX", 150, false}, {912, "V8", "V8", 88, false},
        {913, "V4", "V4", 46, false},
    };
    return kLijst;
}

const std::vector<const char *> &HDNTestEigenArrangementen()
{
    static const std::vector<const char *> kLijst = {"FOASRB", "NN"};
    return kLijst;
}

namespace {

// The loan products every lender of the fixture offers, as a lender's
// product sheet holds them: repayment form, HDN names and codes, the
// fixed-rate periods with their NHG rate. The reference dossier's loan parts
// name them by lender code + suffix.
struct HDNLeningProductT
{
    const char *suffix;
    const char *naam;
    int hypotheekvorm;
    const char *codeDeelMij;   // number after the lender code, and its name
    const char *periode;       // fixed-rate period name
    int periodeMaanden;
    double nhgRente;
};

const HDNLeningProductT kLeningProducten[] = {
    {"SPAAR", "Spaarhypotheek", 4, "001 Spaarhypotheek", "10 jaar", 120, 3.9},
    {"BELEG", "Beleggingshypotheek", 6, "002 Beleggingshypotheek", "20 jaar", 240, 4.1},
};

QString leningProductSql(const HDNGeldverstrekkerT &g)
{
    const QString code = QString::fromLatin1(g.code);
    QString sql;
    for (const HDNLeningProductT &p : kLeningProducten) {
        const QString guid = code + QLatin1String(p.suffix);
        sql += QStringLiteral("INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm, datumrentesheet, "
                              "HDNCodeDeelMijType, HDNProductnaamLeningDeel, HDNProductcode, Betaling) VALUES "
                              "('%1', 'Demonstratie %2 %3', %4, 1, %5, 46023, '%3%6', '%2', '%1', 0);\n")
                   .arg(guid, QLatin1String(p.naam), code)
                   .arg(g.id)
                   .arg(p.hypotheekvorm)
                   .arg(QLatin1String(p.codeDeelMij));
        const QString rvp = guid + QLatin1Char('-') + QString::number(p.periodeMaanden);
        sql += QStringLiteral("INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden, RentebedenktijdVorm, "
                              "volgorde) VALUES ('%1', '%2', '%3', 1, %4, 1, 10);\n")
                   .arg(rvp, guid, QLatin1String(p.periode))
                   .arg(p.periodeMaanden);
        sql += QStringLiteral("INSERT INTO Rentes (RVPGUID, Rente, MinimumTovEW, MaximumTovEW, NHG, "
                              "NieuweRenteIngangsDatum) VALUES ('%1', %2, 0, 999, 1, 46023);\n")
                   .arg(rvp)
                   .arg(p.nhgRente, 0, 'f', 3);
    }
    return sql;
}

QString geldverstrekkerSql()
{
    QString sql;
    for (const HDNGeldverstrekkerT &g : HDNTestGeldverstrekkers()) {
        const QString code = QString::fromLatin1(g.code);
        sql += QStringLiteral("INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, MaatspCode, HDNcode, "
                              "HDNMaatschappijNaam, HDNversie, IsStater, EchteHDN, actief) VALUES "
                              "(%1, 'Demonstratie geldverstrekker %2', 'Demonstratie %2', '%2', '%3', '%3 Demonstratie "
                              "%2', %4, %5, 1, 1);\n")
                   .arg(g.id)
                   .arg(code, QString::fromLatin1(g.hdnCode))
                   .arg(g.hdnVersie)
                   .arg(g.isStater ? 1 : 0);
        sql += QStringLiteral("INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID, "
                              "ArrangementType, TPIDSleutel, HDNProductcode, HDNProductnaam, HDNCodeLeningMijType) "
                              "VALUES ('%1', 'Demonstratie hypotheek %2', %3, %3, 1, 'TP-%2', '%2H', "
                              "'Demonstratie hypotheek %2', '%2');\n")
                   .arg(HDNProductDbT::arrangement(code), code)
                   .arg(g.id);
        sql += leningProductSql(g);
    }
    // Arrangements whose options and commission rules go by their own id,
    // held by lender V8.
    for (const char *id : HDNTestEigenArrangementen())
        sql += QStringLiteral("INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID, "
                              "ArrangementType, TPIDSleutel, HDNProductcode, HDNProductnaam, HDNCodeLeningMijType) "
                              "VALUES ('%1', 'Demonstratie hypotheek %1', 912, 912, 1, 'TP-V8', 'V8H', "
                              "'Demonstratie hypotheek %1', 'V8');\n")
                   .arg(QString::fromLatin1(id));
    return sql;
}

} // namespace

HDNProductDbT::HDNProductDbT()
    : fDb(geldverstrekkerSql()), fController(std::make_unique<BlackboxControllerT>(fDb.db(), BlackboxRegistryT{}))
{
}

HDNProductDbT::~HDNProductDbT() = default;

HDNProductDbT &GedeeldeHDNProductDb()
{
    static HDNProductDbT theDb;
    return theDb;
}

// ---- the office ----------------------------------------------------------------

// The office's address lists, held in memory; writes change the lists only.
class HDNKantoorT::AdressenT : public KantoorAdressenBronT
{
public:
    std::vector<std::unique_ptr<MakelaarDataT>> loadMakelaars() override
    {
        std::vector<std::unique_ptr<MakelaarDataT>> lijst;
        auto makelaar = std::make_unique<MakelaarDataT>();
        makelaar->MakBedrijfsNaam.setValue(QStringLiteral("Demonstratie Makelaardij"));
        makelaar->MakAchterNaam.setValue(QStringLiteral("Bakker"));
        makelaar->MakVoorletters.setValue(QStringLiteral("P."));
        makelaar->MakStraatnaam.setValue(QStringLiteral("Marktplein"));
        makelaar->MakHuisnummer.setValue(QStringLiteral("3"));
        makelaar->MakPostcode.setValue(QStringLiteral("1234AB"));
        makelaar->MakPlaatsnaam.setValue(QStringLiteral("Almere"));
        lijst.push_back(std::move(makelaar));
        return lijst;
    }
    std::vector<std::unique_ptr<NotarisDataT>> loadNotarissen() override
    {
        std::vector<std::unique_ptr<NotarisDataT>> lijst;
        // Each office names the notary the adviser deals with.
        const struct
        {
            const char *guid;
            const char *naam;
            int rol;
            const char *achternaam;
            const char *voorletters;
            const char *straat;
            const char *huisnummer;
            const char *postcode;
        } kNotarissen[] = {{"{6E0A6F1C-0000-4000-8000-000000000001}", "Notariskantoor Passerend", 1, "Jansen", "K",
                            "Stationsstraat", "10", "1315 BC"},
                           {"{6E0A6F1C-0000-4000-8000-000000000004}", "Notariskantoor Beide", 4, "Bakker", "M",
                            "Marktplein", "3", "1315 AB"}};
        for (const auto &n : kNotarissen) {
            auto notaris = std::make_unique<NotarisDataT>();
            notaris->NotarisGUID.setValue(QString::fromLatin1(n.guid));
            notaris->BedrijfsNaam.setValue(QString::fromLatin1(n.naam));
            notaris->NotarisRol.setValue(n.rol);
            notaris->AchterNaam.setValue(QString::fromLatin1(n.achternaam));
            notaris->Voorletters.setValue(QString::fromLatin1(n.voorletters));
            notaris->Straatnaam.setValue(QString::fromLatin1(n.straat));
            notaris->Huisnummer.setValue(QString::fromLatin1(n.huisnummer));
            notaris->Postcode.setValue(QString::fromLatin1(n.postcode));
            notaris->Plaatsnaam.setValue(QStringLiteral("Almere"));
            lijst.push_back(std::move(notaris));
        }
        return lijst;
    }
    std::vector<std::unique_ptr<InkoopCombinatieDataT>> loadInkoopCombinaties() override
    {
        std::vector<std::unique_ptr<InkoopCombinatieDataT>> lijst;
        auto combinatie = std::make_unique<InkoopCombinatieDataT>();
        combinatie->InkComBedrijfsNaam.setValue(QStringLiteral("Demonstratie Inkoopcombinatie"));
        combinatie->InkComHDNnummer.setValue(QStringLiteral("777001"));
        combinatie->InkComHDNontvangerCode.setValue(QStringLiteral("DIC"));
        lijst.push_back(std::move(combinatie));
        return lijst;
    }
    std::vector<std::unique_ptr<DAtemplateDataT>> loadDAtemplates() override { return {}; }
    void saveMakelaar(bool, MakelaarDataT &) override {}
    void saveNotaris(bool, NotarisDataT &) override {}
    void deleteMakelaar(const MakelaarDataT &) override {}
    void deleteNotaris(const NotarisDataT &) override {}
    void updateInkoopCombinatie(const InkoopCombinatieDataT &) override {}
    void insertDAtemplate(const DAtemplateDataT &) override {}
    void deleteDAtemplate(const DAtemplateDataT &) override {}
};

HDNKantoorT::HDNKantoorT() : fAdressen(std::make_unique<AdressenT>()), fKantoor(std::make_unique<KantoorDataT>())
{
    KantoorDataT &k = *fKantoor;
    k.setAdressenBron(fAdressen.get());
    k.kantoorId.setValue(QStringLiteral("HDN01"));
    k.bedrijfsnaam.setValue(QStringLiteral("Demonstratie Advies"));
    k.straatnaam.setValue(QStringLiteral("Stationsplein"));
    k.huisnummer.setValue(QStringLiteral("1"));
    k.postcode.setValue(QStringLiteral("1315AA"));
    k.plaatsnaam.setValue(QStringLiteral("Almere"));
    k.telefoon.setValue(QStringLiteral("036-1234567"));
    k.email.setValue(QStringLiteral("advies@demonstratie.example"));
    k.HDNnummer.setValue(QStringLiteral("123456"));
    k.AFMNummer.setValue(QStringLiteral("12000001"));
    const struct
    {
        const char *inlog;
        const char *achternaam;
        const char *voorletters;
        int geslacht; // 0 man, 1 woman
    } kGebruikers[] = {{"jan", "Adviseur", "J.", 0}, {"els", "Assistent", "E.", 1}};
    for (const auto &g : kGebruikers) {
        GebruikerDataT &gebruiker = k.Gebruikers.addNew();
        gebruiker.Inlognaam.setValue(QString::fromLatin1(g.inlog));
        gebruiker.Achternaam.setValue(QString::fromLatin1(g.achternaam));
        gebruiker.Voorletters.setValue(QString::fromLatin1(g.voorletters));
        gebruiker.Geslacht.setValue(g.geslacht);
    }
    for (const HDNGeldverstrekkerT &g : HDNTestGeldverstrekkers()) {
        TPIDDataT &tpid = k.TPIDs.addNew();
        tpid.mijdid.setValue(QString::number(g.id));
        tpid.arrangementnaam.setValue(HDNProductDbT::arrangement(QString::fromLatin1(g.code)));
        tpid.tpnummer.setValue(QStringLiteral("TP%1").arg(g.id));
        tpid.tpnummerverzekeraar.setValue(QStringLiteral("TPV%1").arg(g.id));
    }
    for (const char *product : {"AEGVBW", "XXXXSP", "XXXXRIS"}) {
        ProvisieDataT &provisie = k.addProvisie(QString::fromLatin1(product));
        provisie.Basis.setValue(QStringLiteral("1,00"));
        provisie.Doorlopend.setValue(QStringLiteral("0,10"));
    }
}

HDNKantoorT::~HDNKantoorT() = default;

// ---- the moment and GUIDs ----------------------------------------------------------

HDNVasteKlokT::HDNVasteKlokT(TDateTime aNu) : fNu(aNu), fKlok(aNu) {}

HDNWandelDienstenT HDNVasteKlokT::diensten()
{
    const TDateTime nu = fNu;
    std::shared_ptr<int> teller = fTeller;
    HDNWandelDienstenT diensten;
    diensten.nu = [nu] { return nu; };
    diensten.nieuweGUID = [teller] {
        return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(++*teller, 12, 10, QLatin1Char('0'));
    };
    return diensten;
}

// ---- recording walkers and resolvers ---------------------------------------------------

HDNWandelOmgevingT HDNOpnemerT::omgeving(const HDNWandelDienstenT &aDiensten, bool aEchteHeader,
                                          const QStringList &aResolverSoorten)
{
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    omgeving.diensten = aDiensten;
    for (int i = 0; i < kHDNAantalWalkers; ++i) {
        const auto soort = HDNWalkerSoortT(i);
        if (aEchteHeader && soort == HDNWalkerSoortT::WalkHeader)
            continue;
        omgeving.walkers.Zet(soort, [this, soort](HDNEntiteitT &, HDNWandelingT &, const HDNWandelInvoerT &in) {
            HDNWalkOpnameT opname;
            opname.soort = soort;
            opname.pad = in.aPad;
            opname.index = in.anIndex;
            opname.volgnummer = in.aVolgnummer;
            opname.berichtSoort = in.aBerichtSoort;
            opname.verzekerden = in.aVerzekerden;
            opname.vanClient = in.vanClient;
            opname.vanPartner = in.vanPartner;
            opname.persoon = in.aPersoon;
            opname.polisIndex = in.aPolisIndex;
            opname.bestaand = in.aBestaandeLevenPolis || in.aBestaandeSpaarPolis || in.aBestaandeRisicoPolis ||
                              in.aBestaandeAOVPolis;
            opname.constructieRisico = in.aConstructieRisico;
            opname.polis = in.anAOVPolis ? static_cast<const void *>(in.anAOVPolis)
                                         : in.aRisicoPolis ? static_cast<const void *>(in.aRisicoPolis)
                                                           : static_cast<const void *>(in.aGemengdePolis);
            opname.taxBetOpdrachtgever = in.aTaxBetOpdrachtgever;
            walks.push_back(opname);
        });
    }
    for (const QString &soort : aResolverSoorten)
        omgeving.resolvers.Zet(soort, [this, soort](HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep) {
            resolves.push_back({soort, anAanroep.invoer.aPad, aVeld.Naam, anAanroep.veldNummer});
        });
    return omgeving;
}

std::vector<HDNWalkOpnameT> HDNOpnemerT::van(HDNWalkerSoortT aSoort) const
{
    std::vector<HDNWalkOpnameT> lijst;
    for (const HDNWalkOpnameT &walk : walks)
        if (walk.soort == aSoort)
            lijst.push_back(walk);
    return lijst;
}

// ---- one field resolved --------------------------------------------------------------

namespace {

class MarkeringenT : public DataObjectVisitorT
{
public:
    void visitSimpleField(DataSimpleFieldT &aVeld) override
    {
        if (aVeld.getState() != 3)
            lijst.emplace_back(aVeld.getPath(), aVeld.getState());
    }
    std::vector<std::pair<QString, std::uint8_t>> lijst;
};

// The entity at a dotted path below a top-level entity (its own name first).
HDNEntiteitT *zoekEntiteit(HDNEntiteitT &aTop, const QString &aPad)
{
    const QStringList delen = aPad.split(QLatin1Char('.'));
    if (delen.isEmpty() || delen.first() != aTop.Naam)
        return nullptr;
    HDNEntiteitT *entiteit = &aTop;
    for (int i = 1; i < delen.size() && entiteit; ++i)
        entiteit = entiteit->Entiteiten.Zoek(delen.at(i));
    return entiteit;
}

// The top-level slot whose entity carries a name (the first slot that has it).
const HDNEntiteitT *topEntiteit(const BusinessruleObjectT &aDefinitie, const QString &aNaam)
{
    for (int i = 0; i < kHDNAantalSlots; ++i)
        if (const HDNEntiteitT *e = aDefinitie.Slot(HDNSlotT(i)); e && e->Naam == aNaam)
            return e;
    return nullptr;
}

} // namespace

std::vector<std::pair<QString, std::uint8_t>> HDNMarkeringen(NewDossierDataT &aDossier)
{
    MarkeringenT markeringen;
    aDossier.accept(markeringen);
    return markeringen.lijst;
}

HDNVeldUitkomstT LosVeldOp(const BusinessruleObjectT &aDefinitie, const QString &aPad, const QString &aVeld,
                           NewDossierDataT &aDossier, const HDNWandelOmgevingT &anOmgeving,
                           const HDNProductGegevensT &aProducten, const QString &aResolverSoort,
                           const HDNWandelInvoerT &anInvoer, const HDNResolveExtraT &anExtra)
{
    HDNVeldUitkomstT uitkomst;
    const HDNEntiteitT *top = topEntiteit(aDefinitie, aPad.section(QLatin1Char('.'), 0, 0));
    HypotheekBerekeningItemDataT *berekening = aDossier.getHypotheekBerekening();
    if (!top || !berekening)
        return uitkomst;
    std::unique_ptr<HDNEntiteitT> kloon = top->Clone();
    HDNEntiteitT *entiteit = zoekEntiteit(*kloon, aPad);
    HDNVeldT *veld = entiteit ? entiteit->Velden.Zoek(aVeld) : nullptr;
    if (!veld)
        return uitkomst;
    uitkomst.gevonden = true;

    HDNWandelingT wandeling(aDossier, *berekening, aDossier.HuidigeSituatie, anOmgeving, aProducten);
    // A walker that names its occurrences by their own name (the income
    // walkers' "DienstBetrekking") gives its path; else the definition's.
    HDNWandelInvoerT invoer = anInvoer;
    if (invoer.aPad.isEmpty())
        invoer.aPad = aPad;
    int nummer = 1;
    for (int i = 0; i < entiteit->Velden.Count(); ++i)
        if (&entiteit->Velden[i] == veld)
            nummer = i + 1;
    wandeling.Resolve(aResolverSoort, *veld, HDNResolveAanroepT{*entiteit, wandeling, invoer, nummer, anExtra});

    uitkomst.waarde = veld->Waarde.tekst();
    uitkomst.gezet = veld->Waarde.isGezet();
    uitkomst.weglaten = veld->Weglaten;
    uitkomst.isReferentie = veld->IsReferentie;
    uitkomst.regelnummer = veld->Regelnummer;
    uitkomst.markeringen = HDNMarkeringen(aDossier);
    return uitkomst;
}

std::unique_ptr<BusinessruleObjectT> LaadHDNTestDefinitie(HDNBerichtSoortT aSoort, int aVersie)
{
    const QByteArray inhoud = MaakHDNDefinitie(HDNDefinitieBron(aSoort), aSoort, aVersie);
    QDomDocument document;
    if (!document.setContent(inhoud))
        return nullptr;
    auto definitie = std::make_unique<BusinessruleObjectT>();
    definitie->LoadEntities(document.documentElement());
    return definitie;
}

// ---- the reference dossier ---------------------------------------------------------------

namespace {

void vulPersoon(PersoonsGegevensFieldT &aPersoon, const char *aVoornaam, TDateTime aGeboorte, int aGeslacht)
{
    aPersoon.Voornaam.setValue(QString::fromLatin1(aVoornaam));
    aPersoon.Achternaam.setValue(QStringLiteral("Vries"));
    aPersoon.Voorvoegsel.setValue(QStringLiteral("de"));
    aPersoon.GeboorteDatum.setValue(aGeboorte);
    aPersoon.Geslacht.setValue(aGeslacht);
}

void vulDienstverband(InkomenItemDataT &anItem, double anInkomen, double anOverwerk, const char *aWerkgever)
{
    anItem.SoortDienstverband.setValue(0);
    // A monthly salary: without its period the job earns nothing in a year.
    anItem.Inkomen.setValue(anInkomen);
    anItem.InkomenTermijn.setValue(1);
    anItem.Overwerk.setValue(anOverwerk);
    anItem.NaamWerkgever.setValue(QString::fromLatin1(aWerkgever));
    anItem.DatumInDienst.setValue(MakeDate(1, 3, 2010));
    anItem.Beroep.setValue(QStringLiteral("Adviseur"));
}

} // namespace

std::unique_ptr<NewDossierDataT> MaakHDNReferentieDossier(const QString &aCode)
{
    auto dossier = std::make_unique<NewDossierDataT>();
    dossier->HypotheekId.setValue(QStringLiteral("{HDN-REFERENTIE}"));
    HuidigeSituatieDataT &hs = dossier->HuidigeSituatie.getHuidigeSituatie();

    // The couple, married in community of property.
    AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    vulPersoon(algemeen.ClientGegevens, "Jan", MakeDate(12, 4, 1980), 0);
    vulPersoon(algemeen.PartnerGegevens, "Anna", MakeDate(3, 9, 1982), 1);
    algemeen.BurgerlijkeStaat.setValue(0);
    // Child alimony paid by the client.
    KindDataT &kind = algemeen.KinderenGegevens.addNew();
    kind.Roepnaam.setValue(QStringLiteral("Sem"));
    kind.GeboorteDatum.setValue(MakeDate(1, 6, 2012));
    kind.AlimentatieBedrag.setValue(250.0);
    kind.AlimentatieBetaler.setValue(0);
    kind.AlimentatieEinddatum.setValue(MakeDate(1, 6, 2030));

    // Incomes: an employment each, the partner's business, an obligation.
    AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
    inkomen.maakStandaardLoonInkomens();
    inkomen.SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen.SpecInkomenPartner.InkomenLoon.setValue(true);
    inkomen.SpecInkomenPartner.InkomenZelfstandige.setValue(true);
    inkomen.SpecInkomenClient.VerplichtingAliKind.setValue(true);
    vulDienstverband(inkomen.LoonInkomensClient.getItems(0), 4200.0, 150.0, "Demonstratie Werkgever");
    vulDienstverband(inkomen.LoonInkomensPartner.getItems(0), 2100.0, 0.0, "Demonstratie Zorg");
    ZelfstandigInkomenGegevensFieldT &onderneming = inkomen.ZelfstandigInkomenGegevens.getObject().PartnerGegevens;
    onderneming.NaamOnderneming.setValue(QStringLiteral("Anna Ontwerp"));
    onderneming.StartDatumOnderneming.setValue(MakeDate(1, 1, 2018));
    onderneming.Bedrag1.setValue(18000.0);
    onderneming.Bedrag2.setValue(21000.0);
    onderneming.Bedrag3.setValue(24000.0);
    VerplichtingBKRDataT &verplichting = inkomen.Verplichtingen.addNew();
    verplichting.Soort.setValue(1);
    verplichting.Contractant.setValue(0);
    verplichting.UitstaandSaldo.setValue(6000.0);
    verplichting.Maandtermijn.setValue(200.0);
    inkomen.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet1.Bedrag.setValue(3000.0);

    // The owner-occupied home of the client; parts 1 and 3 move along.
    SpecificatieOnderpandFieldT &spec = hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens;
    spec.HuidigeWoonSituatieClient.setValue(1);
    spec.HuidigeWoonSituatiePartner.setValue(3);
    HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.VVW.setValue(310000.0);
    koop.Geldverstrekker.setValue(QStringLiteral("Demonstratie geldverstrekker ") + aCode);
    koop.HypotheekNummer.setValue(QStringLiteral("H-4711"));
    const struct
    {
        int nummer;
        double box1;
        bool mee;
    } kDelen[] = {{1, 120000.0, true}, {2, 40000.0, false}, {3, 30000.0, true}};
    for (const auto &d : kDelen) {
        const KoopLeningdeelVeldenT &deel = koop.deel(d.nummer);
        deel.BedragBox1->setValue(d.box1);
        deel.OorsprBedrag->setValue(d.box1);
        deel.SoortHypotheek->setValue(shAnnuiteitenHypotheek);
        deel.Rente->setValue(3.1);
        // A part that moves along keeps its rate in the new home.
        deel.ToekomstRente->setValue(3.1);
        deel.Meeverhuizen->setValue(d.mee);
        deel.Nummer->setValue(QStringLiteral("H-4711-%1").arg(d.nummer));
    }

    // The new home.
    OnderpandItemDataT &onderpand = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    onderpand.Straat.setValue(QStringLiteral("Lindelaan"));
    onderpand.Huisnummer.setValue(QStringLiteral("12"));
    onderpand.Plaats.setValue(QStringLiteral("Almere"));
    onderpand.VVW.setValue(475000.0);

    // The calculation: a purchase with NHG at the lender's arrangement.
    auto &berekening = static_cast<HypotheekBerekeningItemDataT &>(dossier->Scenarios.addNew());
    dossier->setHuidigeBerekening(&berekening);
    berekening.Omschrijving.setValue(QStringLiteral("Aankoop Lindelaan"));
    berekening.SoortScenario.setValue(1);
    berekening.ArrangementId.setValue(HDNProductDbT::arrangement(aCode));
    berekening.Ingangsdatum.setValue(MakeDate(1, 9, 2026));
    berekening.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    berekening.getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    NotarisDataT &notaris = berekening.NotarisID.getNotaris();
    notaris.NotarisGUID.setValue(HDNKantoorT::notarisGUID());
    notaris.BedrijfsNaam.setValue(QStringLiteral("Notariskantoor Beide"));
    notaris.NotarisRol.setValue(4);
    notaris.AchterNaam.setValue(QStringLiteral("Bakker"));
    notaris.Voorletters.setValue(QStringLiteral("M"));
    notaris.Straatnaam.setValue(QStringLiteral("Marktplein"));
    notaris.Huisnummer.setValue(QStringLiteral("3"));
    notaris.Postcode.setValue(QStringLiteral("1315 AB"));
    notaris.Plaatsnaam.setValue(QStringLiteral("Almere"));

    // The construction: two loan parts, the first with a savings insurance,
    // the second with an investment account; a bank-savings insurance and a
    // term-life insurance in the construction.
    HypConstructieItemDataT &constructie = berekening.HypotheekConstructie.getHypConstructie();
    LeningdeelDataT &deel1 = constructie.LeningDelen.addNew();
    deel1.Arrangement.setValue(aCode + QStringLiteral("SPAAR"));
    deel1.BedragBox1.setValue(200000.0);
    deel1.Looptijd.setValue(30);
    deel1.Rente.setValue(3.9);
    deel1.RentevastPeriode.setValue(QStringLiteral("10 jaar"));
    GemengdeVerzekeringDataT &spaar = deel1.GemengdeVerzekeringen.getItems(0);
    spaar.Product.setValue(QStringLiteral("XXXXSP"));
    spaar.Verzekerden.setValue(2);
    spaar.Looptijd.setValue(30);
    spaar.KapitaalBijLeven.setValue(200000.0);
    LeningdeelDataT &deel2 = constructie.LeningDelen.addNew();
    deel2.Arrangement.setValue(aCode + QStringLiteral("BELEG"));
    deel2.BedragBox1.setValue(75000.0);
    deel2.Looptijd.setValue(30);
    deel2.Rente.setValue(4.1);
    deel2.RentevastPeriode.setValue(QStringLiteral("20 jaar"));
    deel2.BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("XXXXBEL"));
    deel2.BelegingsRekening.getBeleggingsrekening().Einddoel.setValue(60000.0);
    GemengdeVerzekeringDataT &bankspaar = constructie.GemengdeVerzekering.getGemengdeVerzekering();
    bankspaar.Product.setValue(QStringLiteral("XXXXBSP"));
    bankspaar.IsBankspaar.setValue(true);
    bankspaar.Verzekerden.setValue(0);
    RisicoVerzekeringDataT &risico = constructie.RisicoVerzekering.getRisicoVerzekering();
    risico.Product.setValue(QStringLiteral("XXXXRIS"));
    risico.Verzekerden.setValue(2);
    risico.Looptijd.setValue(20);
    risico.BedragClient.setValue(150000.0);
    risico.BedragPartner.setValue(150000.0);
    risico.Premie.setValue(24.5);
    risico.Termijn.setValue(termijnMaand);

    // Income protection financed with the mortgage, for both.
    berekening.AOVKoopsomMeeFinancieren.setValue(true);
    AOVDataT &aov = berekening.WoonAOVKoopsomPolis1.getAOV();
    aov.Product.setValue(1);
    aov.Dekking.setValue(0);
    aov.Verzekerden.setValue(2);
    aov.VerzekerdBedrag.setValue(1500.0);
    // The single premium the mortgage finances.
    aov.Koopsom.setValue(4800.0);

    BestaandeBouwDataT &aankoop = berekening.AankoopBestaandeBouw.getBestaandeBouw();
    aankoop.Koopsom.setValue(475000.0);
    aankoop.Koopvoorwaarde.setValue(0);
    ZetHDNReferentieAankoop(*dossier);
    return dossier;
}

void ZetHDNReferentieAankoop(NewDossierDataT &aDossier)
{
    HypotheekBerekeningItemDataT &berekening = *aDossier.getHypotheekBerekening();
    const HuidigeSituatieDataT &huidig = aDossier.HuidigeSituatie.getHuidigeSituatie();
    BestaandeBouwDataT &aankoop = berekening.AankoopBestaandeBouw.getBestaandeBouw();
    const HypInstellingenT &inst = HypInstellingenT::getInstance();
    // The transfer tax and the NHG fee are numbered values of the product
    // database, which the program's settings read from it.
    static const ValWaardenT waarden(GedeeldeHDNProductDb().db());
    const double overdrachtsbelasting =
        waarden.GetWaarde(HypInstellingenT::kWaardeOverdrachtsbelasting, inst.Overdrachtsbelasting);
    const double nhgProvisie =
        waarden.GetWaarde(HypInstellingenT::kWaardeBorgtochtprovisieNHG, inst.BorgtochtprovisieNHG);

    const HypConstructieItemDataT &constructie = berekening.HypotheekConstructie.getHypConstructie();
    double nieuw = 0.0;
    for (int i = 0; i < constructie.LeningDelen.getCount(); ++i)
        nieuw += constructie.LeningDelen.getItems(i).BedragBox1.getValue() +
                 constructie.LeningDelen.getItems(i).BedragBox3.getValue();
    const double meeverhuisd = berekening.getMeeverhuisBedrag(huidig, true);
    const double hypotheek = nieuw + meeverhuisd;
    aankoop.MeeverhuisdBox1.setValue(meeverhuisd);
    aankoop.HypothecaireInschrijving.setValue(hypotheek);

    // The costs the financing page proposes for this price and mortgage.
    const double koopsom = aankoop.Koopsom.getValue();
    aankoop.Overdrachtsbelasting.setValue(RoundHalfEven(overdrachtsbelasting * koopsom));
    aankoop.NotariskostenLevering.setValue(
        BerekenNotariskosten(NotariskostenT::Leveringsakte, false, false, koopsom, &inst));
    aankoop.NotariskostenHypotheek.setValue(
        BerekenNotariskosten(NotariskostenT::Hypotheekakte, false, false, hypotheek, &inst));
    aankoop.Taxatiekosten.setValue(berekenTaxatiekosten(koopsom, &inst));
    aankoop.Makelaarscourtage.setValue(0.0);
    aankoop.BorgtochtprovisieNHG.setValue(
        aankoop.NHG.getValue() ? RoundHalfEven(nhgProvisie * hypotheek, 2) : 0.0);
    aankoop.WoonAOVKoopsom.setValue(berekening.AOVKoopsomMeeFinancieren.getValue() ? berekening.getAOVKoopsom()
                                                                                  : 0.0);

    // The household's own money closes the gap between what the purchase
    // needs and what the loan parts lend.
    aankoop.EigenGeld.setValue(0.0);
    aankoop.EigenGeld.setValue(aankoop.getBenodigdBedrag() - nieuw);
}

// ---- the state-pension year ----------------------------------------------------------------

namespace {

void hdnZetAOWJaarBron(double aClient, double aPartner, std::shared_ptr<std::array<int, 2>> someAanroepen)
{
    AOWCalculationObjectT::setMaandbedragInAOWJaarBron(
        [aClient, aPartner, someAanroepen](int aPersoon, const HuidigeSituatieFieldT &) {
            if (someAanroepen)
                ++(*someAanroepen)[aPersoon == 0 ? 0 : 1];
            return aPersoon == 0 ? aClient : aPartner;
        });
}

// Every HDN test program starts with the stand-in of 0.
const bool kHDNAOWJaarBronGezet = [] {
    hdnZetAOWJaarBron(0.0, 0.0, nullptr);
    return true;
}();

} // namespace

HDNAOWJaarBronT::HDNAOWJaarBronT(double aClient, double aPartner)
{
    hdnZetAOWJaarBron(aClient, aPartner, fAanroepen);
}

HDNAOWJaarBronT::~HDNAOWJaarBronT()
{
    hdnZetAOWJaarBron(0.0, 0.0, nullptr);
}
