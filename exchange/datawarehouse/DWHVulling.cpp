// The fill rules of the data-warehouse record: which dossier value goes into
// which field of which section.

#include "exchange/datawarehouse/DWHAanvraag.h"

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelFinanciering.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "model/ModelZelfstandigInkomen.h"
#include "persistence/TarvoVersion.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <cmath>

namespace {

int heel(double aWaarde) // trunc: the whole part, towards zero
{
    return int(std::trunc(aWaarde));
}

int naastbij(double aWaarde) // halves to the even number
{
    return int(std::nearbyint(aWaarde));
}

// The first four characters as a number; -1 when empty or not numeric.
int postcodeCijfer(const QString &aPostcode)
{
    bool ok = false;
    const int cijfer = aPostcode.trimmed().left(4).toInt(&ok);
    return ok && aPostcode.trimmed().left(4).size() == 4 ? cijfer : -1;
}

bool erfpachtAfgekocht(double anAfgekochtTot, const QDateTime &aNu)
{
    return anAfgekochtTot != 0.0 && DateTimeFromQDateTime(aNu) < anAfgekochtTot;
}

void vulPersoon(TDWH &s, bool isClient, const HuidigeSituatieDataT &h)
{
    const AnalyseAlgemeenDataT &alg = h.AlgemeneGegevens.getAnalyseAlgemeen();
    const PersoonsGegevensFieldT &p = isClient ? alg.ClientGegevens : alg.PartnerGegevens;
    s.zet(QStringLiteral("IsClient"), isClient);
    s.zet(QStringLiteral("IsMan"), p.Geslacht.getValue() == 0);
    const bool adresClient = !isClient && alg.PartnerHeeftAdresClient.getValue();
    s.zet(QStringLiteral("PostcodeCijfer"),
          postcodeCijfer(adresClient ? alg.ClientGegevens.Postcode.getValue() : p.Postcode.getValue()));
    s.zet(QStringLiteral("Geboortejaar"), p.GeboorteDatum.isNull() ? 0 : YearOfDate(p.GeboorteDatum.getValue()));
    const int rookgedrag = p.RookGedrag.getValue();
    s.zet(QStringLiteral("Roker"), rookgedrag == 3 || rookgedrag == 4);
    s.zet(QStringLiteral("Opleidingsnivo"), p.HOOpleiding.getValue());

    const AnalyseInkomenDataT &ink = h.InkomenGegevens.getObject();
    const SpecificatieInkomenFieldT &spec = isClient ? ink.SpecInkomenClient : ink.SpecInkomenPartner;
    const bool zelfstandig = spec.InkomenZelfstandige.getValue();
    s.zet(QStringLiteral("Zelfstandige"), zelfstandig);
    int jaarinkomen = 0;
    int pensioen = 0;
    int dienstverband = 0;
    if (zelfstandig) {
        const AnalyseZelfstandigInkomenDataT &z = ink.ZelfstandigInkomenGegevens.getObject();
        const ZelfstandigInkomenGegevensFieldT &g = isClient ? z.ClientGegevens : z.PartnerGegevens;
        dienstverband = 4;
        const int laatste = naastbij(g.Bedrag3.getValue());
        jaarinkomen = (naastbij(g.Bedrag1.getValue()) + naastbij(g.Bedrag2.getValue()) + laatste) / 3;
        if (laatste < jaarinkomen)
            jaarinkomen = laatste;
    }
    const InkomenArrayFieldT &lonen = isClient ? ink.LoonInkomensClient : ink.LoonInkomensPartner;
    const std::array<const DataBooleanFieldT *, 3> vlaggen{&spec.InkomenLoon, &spec.InkomenLoon1, &spec.InkomenLoon2};
    for (int i = 0; i < 3; ++i) {
        if (!vlaggen[size_t(i)]->getValue() || i >= lonen.getCount())
            continue;
        const InkomenItemDataT &loon = lonen.getObjects(i);
        jaarinkomen += naastbij(loon.getBrutoJaarinkomen());
        pensioen += naastbij(loon.Pensioen.getValue());
        if (i == 0)
            dienstverband = loon.SoortDienstverband.getValue();
    }
    s.zet(QStringLiteral("Jaarinkomen"), jaarinkomen);
    s.zet(QStringLiteral("Pensioeninkomen"), pensioen);
    s.zet(QStringLiteral("Dienstverband"), dienstverband);
}

void vulHuidigeWoning(TDWH &s, const HuidigeSituatieDataT &h, bool anAankoop, const QDateTime &aNu)
{
    const HuidigeWoonsituatieFieldT &woning = h.getHuidigeWoonsituatie();
    if (h.getSpecificatie().HuidigeWoonSituatieClient.getValue() == 2) {
        s.zet(QStringLiteral("Huurbedrag"), heel(woning.Huur.Huur.getValue()));
        return;
    }
    const HSKoopFieldT &k = woning.Koop;
    s.zet(QStringLiteral("VrijeVerkoopWaarde"), heel(k.VVW.getValue()));
    s.zet(QStringLiteral("Executiewaarde"), heel(k.Executiewaarde.getValue()));
    s.zet(QStringLiteral("bouwjaar"), k.Bouwjaar.getValue());
    s.zet(QStringLiteral("SoortWoning"), k.SoortWoning.getValue());
    const bool erfpacht = k.Erfpacht.getValue();
    s.zet(QStringLiteral("erfpacht"), erfpacht);
    if (erfpacht) {
        s.zet(QStringLiteral("erfpachtafgekocht"), erfpachtAfgekocht(k.ErfpachtAfgekochtTot.getValue(), aNu));
        s.zet(QStringLiteral("erfpachtcanon"), heel(k.Erfpachtcanon.getValue()));
    }
    s.zet(QStringLiteral("ReedsVerkocht"), anAankoop && k.Verkocht.getValue());
    s.zet(QStringLiteral("TaxatieRapportAanwezig"), k.TaxatieRapportAanwezig.getValue());
}

void vulHuidigeHypotheek(TDWH &s, const HuidigeSituatieDataT &h)
{
    const HSKoopFieldT &k = h.getHuidigeWoonsituatie().Koop;
    double box1 = 0;
    double box3 = 0;
    for (int d = 1; d <= 4; ++d) {
        const KoopLeningdeelVeldenT &deel = k.deel(d);
        const QString n = QString::number(d);
        box1 += deel.BedragBox1->getValue();
        box3 += deel.BedragBox3->getValue();
        s.zet(QStringLiteral("Bedrag") + n + QStringLiteral("box1"), heel(deel.BedragBox1->getValue()));
        s.zet(QStringLiteral("Bedrag") + n + QStringLiteral("box3"), heel(deel.BedragBox3->getValue()));
        s.zet(QStringLiteral("Rente") + n, deel.Rente->getValue());
        s.zet(QStringLiteral("Hypotheekvorm") + n, deel.SoortHypotheek->getValue());
    }
    s.zet(QStringLiteral("TotaalBox1"), heel(box1));
    s.zet(QStringLiteral("TotaalBox3"), heel(box3));
    s.zet(QStringLiteral("NHG"), k.NHGgarantie.getValue());
    s.zet(QStringLiteral("Overwaarde"), heel(k.VVW.getValue() - (box1 + box3) - k.VerkoopKosten.getValue()));
    s.zet(QStringLiteral("HuidigeFinancier"), k.Geldverstrekker.getValue());
    const AnalyseBestaandeVoorzieningenDataT &b = h.BestaandeVoorzieningenGegevens.getObject();
    s.zet(QStringLiteral("AantalLevensverz"), b.AantalBestaandeLevenPolissen.getValue());
    s.zet(QStringLiteral("AantalSpaarverz"), b.AantalBestaandeSpaarPolissen.getValue());
    s.zet(QStringLiteral("AantalBelegging"), b.AantalBestaandeBeleggingsRekeningen.getValue());
    s.zet(QStringLiteral("AantalRisicoVerz"), b.AantalBestaandeRisicoPolissen.getValue());
    s.zet(QStringLiteral("AantalAOVverz"), b.AantalBestaandeAOVPolissen.getValue());
}

void vulToekomstigeWoning(TDWH &s, HuidigeSituatieFieldT &aHuidig, HypotheekBerekeningItemDataT &b,
                          int aGeldverstrekker, const QDateTime &aNu)
{
    const OnderpandItemDataT &o = aHuidig.getHuidigeSituatie().OnderpandGegevens.getObject().Onderpand.getObject();
    const bool nieuwbouw = o.Nieuwbouw.getValue();
    s.zet(QStringLiteral("Nieuwbouw"), nieuwbouw);
    s.zet(QStringLiteral("VrijeVerkoopWaarde"), heel(o.VVW.getValue()));
    double executie = o.Executiewaarde.getValue();
    if (nieuwbouw)
        executie = o.TaxatieRapportAanwezig.getValue() ? o.ExecutiewaardeTaxatie.getValue()
                                                       : b.ExecutiewaardeNaVerbouw(&aHuidig, aGeldverstrekker);
    s.zet(QStringLiteral("Executiewaarde"), heel(executie));
    s.zet(QStringLiteral("WOZWaarde"), heel(o.WOZwaarde.getValue()));
    s.zet(QStringLiteral("bouwjaar"), o.Bouwjaar.getValue());
    s.zet(QStringLiteral("SoortWoning"), o.SoortWoning.getValue());
    const bool erfpacht = o.Erfpacht.getValue();
    s.zet(QStringLiteral("erfpacht"), erfpacht);
    if (erfpacht) {
        s.zet(QStringLiteral("erfpachtafgekocht"), erfpachtAfgekocht(o.ErfpachtAfgekochtTot.getValue(), aNu));
        s.zet(QStringLiteral("erfpachtcanon"), heel(o.Erfpachtcanon.getValue()));
    }
    s.zet(QStringLiteral("PostcodeCijfer"), postcodeCijfer(o.Postcode.getValue()));
    s.zet(QStringLiteral("TaxatieRapportAanwezig"), o.TaxatieRapportAanwezig.getValue());
    s.zet(QStringLiteral("HeeftBankgarantie"), o.Bankgarantie.getValue());
}

// The per-kind columns of the financing section; the shared ones are read by
// the same field names from every financing object.
struct FinancieringKolommenT
{
    double koopsom = 0;
    double extra = 0;
    double verbouwing = 0;
    bool koopsubsidie = false;
    double hypInschr = 0;
    double renteverlies = 0;
    double afkoopExpartner = 0;
    double boeterente = 0;
};

template <class F>
void vulFinanciering(TDWH &s, const F &f, const FinancieringKolommenT &k, double aHypotheekbedrag, double aBox3)
{
    s.zet(QStringLiteral("Koopsom"), heel(k.koopsom));
    s.zet(QStringLiteral("ExtraConsumptief"), heel(k.extra));
    s.zet(QStringLiteral("InbrengVermogen"), heel(f.EigenGeld.getValue()));
    s.zet(QStringLiteral("VerbouwingMeerwerk"), heel(k.verbouwing));
    const bool nhg = f.NHG.getValue();
    s.zet(QStringLiteral("NHG"), nhg);
    s.zet(QStringLiteral("EnergiebesparendeVoorzieningen"), nhg ? heel(f.EnergieBesparendeVoorzieningen.getValue()) : 0);
    s.zet(QStringLiteral("Afkoopverplichtingen"), heel(f.InlosBedragVerplichtingen.getValue()));
    s.zet(QStringLiteral("afkooperfpacht"), heel(f.BedragAfkoopErfpacht.getValue()));
    s.zet(QStringLiteral("koopsubsidie"), k.koopsubsidie);
    s.zet(QStringLiteral("AfsluitprovisiePerc"), f.Afsluitprovisie.getValue());
    s.zet(QStringLiteral("AfsluitprovisieBedrag"), heel(f.AfsluitprovisieBedrag.getValue()));
    s.zet(QStringLiteral("HypInschr"), heel(k.hypInschr));
    s.zet(QStringLiteral("Financieringsbehoefte"), heel(aHypotheekbedrag));
    s.zet(QStringLiteral("BedragBox3"), heel(aBox3));
    s.zet(QStringLiteral("BedragBox1"), heel(aHypotheekbedrag - aBox3));
    s.zet(QStringLiteral("Renteverlies"), heel(k.renteverlies));
    s.zet(QStringLiteral("AfkoopExpartner"), heel(k.afkoopExpartner));
    s.zet(QStringLiteral("boeterente"), heel(k.boeterente));
}

void vulFinanciering(TDWH &s, HuidigeSituatieFieldT &h, const HypotheekBerekeningItemDataT &b)
{
    const double bedrag = b.getHypotheekbedrag();
    switch (b.SoortScenario.getValue()) {
    case 0: {
        const NieuwbouwDataT &f = b.AankoopNieuwbouw.getObject();
        vulFinanciering(s, f,
                        {f.Aanneemsom.getValue(), f.ExtraBedrag.getValue(), f.Meerwerk.getValue(),
                         f.HeeftKoopsubsidie.getValue(), f.HypothecaireInschrijving.getValue(),
                         f.Renteverlies.getValue(), 0, 0},
                        bedrag, f.getBedragBox3(h));
        break;
    }
    case 1: {
        const BestaandeBouwDataT &f = b.AankoopBestaandeBouw.getObject();
        vulFinanciering(s, f,
                        {f.Koopsom.getValue(), f.ExtraBedrag.getValue(), f.Verbouwingskosten.getValue(),
                         f.HeeftKoopsubsidie.getValue(), f.HypothecaireInschrijving.getValue(), 0, 0, 0},
                        bedrag, f.getBedragBox3(h));
        break;
    }
    case 2:
    case 9: {
        const TweedeHypotheekDataT &f = b.TweedeHypotheek.getObject();
        vulFinanciering(s, f,
                        {0, f.ExtraBedragBox3.getValue(), f.Verbouwingsbedrag.getValue(), false,
                         f.HypothecaireInschrijving.getValue(), 0, f.BedragAfkoopExPartner.getValue(), 0},
                        bedrag, f.getBedragBox3(h));
        break;
    }
    case 3: {
        const VerhogenDataT &f = b.Verhogen.getObject();
        vulFinanciering(s, f,
                        {0, f.ExtraBedragBox3.getValue(), f.Verbouwingsbedrag.getValue(), false,
                         h.getHuidigeWoonsituatie().Koop.HypothecaireInschrijving.getValue(), 0,
                         f.BedragAfkoopExPartner.getValue(), 0},
                        bedrag, f.getBedragBox3(h));
        break;
    }
    case 4: {
        const OversluitenDataT &f = b.Oversluiten.getObject();
        vulFinanciering(s, f,
                        {0, f.ExtraBedragBox3.getValue(), f.Verbouwingsbedrag.getValue(), false,
                         f.HypothecaireInschrijving.getValue(), 0, f.BedragAfkoopExPartner.getValue(),
                         f.Boeterente.getValue()},
                        bedrag, f.getBedragBox3(h));
        break;
    }
    default:
        break;
    }
}

const GemengdeVerzekeringDataT *eersteGemengde(const LeningdeelDataT &l)
{
    if (l.GemengdeVerzekeringen.getCount() == 0)
        return nullptr;
    const GemengdeVerzekeringDataT &g = l.GemengdeVerzekeringen.getObjects(0);
    return g.isLeeg() ? nullptr : &g;
}

void vulHypotheek(TDWH &s, const HypotheekBerekeningItemDataT &b, int aGeldverstrekker)
{
    const HypConstructieItemDataT &c = b.HypotheekConstructie.getObject();
    s.zet(QStringLiteral("Geldverstrekker"), aGeldverstrekker);
    s.zet(QStringLiteral("ArrangementID"), b.ArrangementId.getValue());
    s.zet(QStringLiteral("CHFoke"), b.CHFoke.getValue());
    s.zet(QStringLiteral("NHGoke"), b.getNHG() && b.getHypotheekbedrag() < b.MaximaalToetsInkomen.getValue());
    for (int i = 0; i < 5 && i < c.LeningDelen.getCount(); ++i) {
        const LeningdeelDataT &l = c.LeningDelen.getObjects(i);
        if (i > 0 && l.isLeeg())
            continue;
        const QString n = QString::number(i + 1);
        s.zet(QStringLiteral("Leningdeel") + n + QStringLiteral("ID"), l.Arrangement.getValue());
        if (const GemengdeVerzekeringDataT *g = eersteGemengde(l))
            s.zet(QStringLiteral("Verz") + n + QStringLiteral("ID"), g->Product.getValue());
        const RisicoVerzekeringDataT &r = l.RisicoVerzekering.getObject();
        if (!r.isLeeg())
            s.zet(QStringLiteral("Risico") + n + QStringLiteral("ID"), r.Product.getValue());
        const BeleggingsrekeningDataT &br = l.BelegingsRekening.getObject();
        if (!br.isLeeg())
            s.zet(QStringLiteral("Beleg") + n + QStringLiteral("ID"), br.Product.getValue());
    }
    if (b.AOVKoopsomMeeFinancieren.getValue()) {
        if (!b.WoonAOVKoopsomPolis1.getObject().isLeeg())
            s.zet(QStringLiteral("AOV1ID"), b.WoonAOVKoopsomPolis1.getObject().Product.getDisplayName());
        if (!b.WoonAOVKoopsomPolis2.getObject().isLeeg())
            s.zet(QStringLiteral("AOV2ID"), b.WoonAOVKoopsomPolis2.getObject().Product.getDisplayName());
    }
    if (!c.WoonAOV.getObject().isLeeg())
        s.zet(QStringLiteral("AOV3ID"), c.WoonAOV.getObject().Product.getDisplayName());
    if (!c.WoonAOV2.getObject().isLeeg())
        s.zet(QStringLiteral("AOV4ID"), c.WoonAOV2.getObject().Product.getDisplayName());
    if (!c.RisicoVerzekering.getObject().isLeeg())
        s.zet(QStringLiteral("RisicolosID"), c.RisicoVerzekering.getObject().Product.getValue());
    s.zet(QStringLiteral("Overbruggingskrediet"), c.Overbrugging.getValue());
}

void vulRisicoverz(TDWH &s, const RisicoVerzekeringDataT &r)
{
    s.zet(QStringLiteral("Premie"), heel(r.Premie.getValue()));
    s.zet(QStringLiteral("RisicoClient"), heel(r.BedragClient.getValue()));
    s.zet(QStringLiteral("RisicoPartner"), heel(r.BedragPartner.getValue()));
    s.zet(QStringLiteral("Termijn"), r.Termijn.getValue());
    s.zet(QStringLiteral("Looptijd"), r.Looptijd.getValue());
    s.zet(QStringLiteral("sqlVerzID"), r.Product.getValue());
}

void vulLening(DWHLeningT &d, int aNummer, const LeningdeelDataT &l, const DWHProductBronT &aBron)
{
    TDWH &s = d.lening;
    s.zet(QStringLiteral("Rente"), l.Rente.getValue());
    s.zet(QStringLiteral("looptijd"), l.Looptijd.getValue());
    s.zet(QStringLiteral("BedragBox1"), heel(l.BedragBox1.getValue()));
    s.zet(QStringLiteral("BedragBox3"), heel(l.BedragBox3.getValue()));
    s.zet(QStringLiteral("RVP"), l.RentevastPeriode.getValue());
    s.zet(QStringLiteral("RVPmaanden"),
          aBron.rvpMaanden ? aBron.rvpMaanden(l.Arrangement.getValue(), l.RentevastPeriode.getValue()) : 1);
    s.zet(QStringLiteral("sqlLeningNummer"), aNummer);
    s.zet(QStringLiteral("sqlLeningDeelID"), l.Arrangement.getValue());

    if (const GemengdeVerzekeringDataT *g = eersteGemengde(l)) {
        TDWH &v = d.levensverz;
        d.heeftLevensverz = true;
        v.zet(QStringLiteral("VerzType"), aBron.verzekeringsVorm ? aBron.verzekeringsVorm(g->Product.getValue()) : 0);
        v.zet(QStringLiteral("Box1"), g->FiscaleBehandeling.getValue() == 2);
        v.zet(QStringLiteral("RekenRendement"), g->Rendement.getValue());
        v.zet(QStringLiteral("Premie"), g->Premie.getValue());
        v.zet(QStringLiteral("Termijn"), g->Termijn.getValue());
        v.zet(QStringLiteral("RisicoClient"), heel(g->BedragClient.getValue()));
        v.zet(QStringLiteral("RisicoPartner"), heel(g->BedragPartner.getValue()));
        v.zet(QStringLiteral("EersteStorting"), heel(g->Aanvangsstorting.getValue()));
        v.zet(QStringLiteral("Doelvermogen"), heel(g->KapitaalBijLeven.getValue()));
        v.zet(QStringLiteral("Looptijd"), g->Looptijd.getValue());
        v.zet(QStringLiteral("sqlLeningNummer"), aNummer);
        v.zet(QStringLiteral("sqlVerzID"), g->Product.getValue());
    }
    const RisicoVerzekeringDataT &r = l.RisicoVerzekering.getObject();
    if (!r.isLeeg()) {
        d.heeftRisicoverz = true;
        vulRisicoverz(d.risicoverz, r);
        d.risicoverz.zet(QStringLiteral("sqlLeningNummer"), aNummer);
    }
    const BeleggingsrekeningDataT &br = l.BelegingsRekening.getObject();
    if (!br.isLeeg()) {
        TDWH &v = d.belegging;
        d.heeftBelegging = true;
        v.zet(QStringLiteral("Doelvermogen"), heel(br.Einddoel.getValue()));
        v.zet(QStringLiteral("RekenRendement"), br.Koerswinst.getValue());
        int termijn = 0;
        v.zet(QStringLiteral("Premie"), heel(br.getPeriodiekeStorting(termijn)));
        v.zet(QStringLiteral("Termijn"), termijn);
        v.zet(QStringLiteral("Box1"), br.FiscaleBehandeling.getValue() == 2);
        v.zet(QStringLiteral("Looptijd"), br.Looptijd.getValue());
        v.zet(QStringLiteral("EersteStorting"), heel(br.getAanvangsstorting()));
        v.zet(QStringLiteral("sqlLeningNummer"), aNummer);
        v.zet(QStringLiteral("sqlBelegID"), br.Product.getValue());
    }
}

void vulWoonAOV(TDWH &s, int aSoort, const AOVDataT &a)
{
    s.zet(QStringLiteral("AOVtype"), aSoort);
    s.zet(QStringLiteral("Product"), a.Product.getValue());
    s.zet(QStringLiteral("dekking"), a.Dekking.getValue());
    s.zet(QStringLiteral("verzekerdbedrag"), heel(a.VerzekerdBedrag.getValue()));
    s.zet(QStringLiteral("EigenRisicoDuur"), a.EigenRisicoDuur.getValue());
    s.zet(QStringLiteral("Looptijd"), a.Contractduur.getValue());
    if (aSoort >= 3 && !a.PremieTermijn.isNull()) {
        s.zet(QStringLiteral("Termijn"), a.PremieTermijn.getValue());
        s.zet(QStringLiteral("Premie"), a.getPremieTotaal());
    } else {
        s.zet(QStringLiteral("Termijn"), 0);
        s.zet(QStringLiteral("Premie"), a.getKoopsomTotaal());
    }
    s.zet(QStringLiteral("sqlVerzID"), a.Product.getDisplayName());
}

} // namespace

DWHProductBronT DWHProductBronT::programma()
{
    DWHProductBronT b;
    b.geldverstrekkerNummer = [](const QString &anArrangement) {
        try {
            BlackboxControllerT &c = TMijDB::Instance().Controller();
            const std::unique_ptr<HypotheekVerkortT> verkort = c.GetHypotheekVerkort(anArrangement);
            if (!verkort)
                return 0;
            const BlackboxMaatschappijP m = c.GetMaatschappij(verkort->maatschappijGUID);
            return m ? m->GUID : 0;
        } catch (...) {
            return 6;
        }
    };
    b.rvpMaanden = [](const QString &anArrangement, const QString &aRvp) {
        try {
            if (!TMijDB::Instance().Controller().GetHypotheekBlackbox(anArrangement))
                return 1;
            return TMijDB::Instance().GetRVPLooptijd(anArrangement, aRvp, 1);
        } catch (...) {
            return 1;
        }
    };
    b.verzekeringsVorm = [](const QString &aProduct) {
        try {
            const std::unique_ptr<VerzekeringBlackboxT> m =
                TMijDB::Instance().Controller().CreateVerzekeringBlackbox(aProduct);
            return m ? m->VerzekeringsVorm() : 0;
        } catch (...) {
            return 0;
        }
    };
    return b;
}

DWHInstallatieT DWHInstallatieT::programma()
{
    return {EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("Klantnummer"), true),
            TarvoVersionT::getInstance().versieText(), QDateTime::currentDateTime()};
}

TDWHAanvraag::TDWHAanvraag(HuidigeSituatieFieldT &aHuidig, int aType, const QString &anId,
                           HypotheekBerekeningItemDataT &b, const DWHProductBronT &aBron,
                           const DWHInstallatieT &anInstallatie)
    : TDWHAanvraag()
{
    const HuidigeSituatieDataT &h = aHuidig.getHuidigeSituatie();
    const HypConstructieItemDataT &c = b.HypotheekConstructie.getObject();
    const SpecificatieOnderpandFieldT &spec = h.getSpecificatie();

    heeftPartner = h.heeftPartner();
    heeftHuidigeWoning = spec.HuidigeWoonSituatieClient.getValue() == 1 ||
                         (heeftPartner && spec.HuidigeWoonSituatiePartner.getValue() == 1);
    isAankoop = b.SoortScenario.getValue() < 2;
    heeftOverbrugging = c.Overbrugging.getValue();

    // The filled loan parts among the first four, in their order: an empty
    // part between two filled ones is skipped, not the last filled one.
    std::vector<int> gevuld;
    for (int i = 0; i < 4 && i < c.LeningDelen.getCount(); ++i)
        if (!c.LeningDelen.getObjects(i).isLeeg())
            gevuld.push_back(i);
    aantalLeningen = int(gevuld.size());

    const QString eersteArrangement =
        c.LeningDelen.getCount() > 0 ? c.LeningDelen.getObjects(0).Arrangement.getValue() : QString();
    geldverstrekker = aBron.geldverstrekkerNummer ? aBron.geldverstrekkerNummer(eersteArrangement) : 0;

    const QString code = anInstallatie.identificatieCode.trimmed().toUpper();
    zet(QStringLiteral("AanvraagType"), aType);
    zet(QStringLiteral("UniekNummer"), anId);
    zet(QStringLiteral("Scenario"), b.SoortScenario.getDisplayName());
    zet(QStringLiteral("AantalAanvragers"), heeftPartner ? 2 : 1);
    zet(QStringLiteral("Woonsituatietype"), spec.HuidigeWoonSituatieClient.getValue());
    zet(QStringLiteral("Passeerdatum"), b.Ingangsdatum.getValue());
    zet(QStringLiteral("Aanvraagdatum"), DateTimeFromQDateTime(anInstallatie.nu));
    zet(QStringLiteral("Licentie"), code);
    zet(QStringLiteral("Prefix"), code.left(3));
    zet(QStringLiteral("Versienummer"), anInstallatie.versie);

    vulPersoon(client, true, h);
    if (heeftPartner)
        vulPersoon(partner, false, h);
    if (heeftHuidigeWoning) {
        vulHuidigeWoning(huidigeWoning, h, isAankoop, anInstallatie.nu);
        vulHuidigeHypotheek(huidigeHypotheek, h);
    }
    if (isAankoop)
        vulToekomstigeWoning(toekomstigeWoning, aHuidig, b, geldverstrekker, anInstallatie.nu);
    vulFinanciering(financiering, aHuidig, b);
    vulHypotheek(hypotheek, b, geldverstrekker);
    for (int i = 0; i < aantalLeningen; ++i)
        vulLening(*leningen[size_t(i)], gevuld[size_t(i)] + 1, c.LeningDelen.getObjects(gevuld[size_t(i)]), aBron);

    const RisicoVerzekeringDataT &los = c.RisicoVerzekering.getObject();
    heeftRisicoverzLos = !los.isLeeg();
    if (heeftRisicoverzLos)
        vulRisicoverz(risicoverzLos, los);

    const auto aov = [&](int aSoort, const AOVDataT &a) {
        if (a.isLeeg() || aantalWoonAOV >= 4)
            return;
        vulWoonAOV(*woonAOV[size_t(aantalWoonAOV)], aSoort, a);
        ++aantalWoonAOV;
    };
    if (b.AOVKoopsomMeeFinancieren.getValue()) {
        aov(1, b.WoonAOVKoopsomPolis1.getObject());
        aov(2, b.WoonAOVKoopsomPolis2.getObject());
    }
    aov(3, c.WoonAOV.getObject());
    aov(4, c.WoonAOV2.getObject());

    if (heeftOverbrugging) {
        overbrugging.zet(QStringLiteral("Rente"), b.OverbruggingRente.getValue());
        overbrugging.zet(QStringLiteral("Bedrag"), heel(b.OverbruggingBedrag.getValue()));
        overbrugging.zet(QStringLiteral("Looptijd"), b.OverbruggingDuur.getValue());
    }
}
