// The construction of a calculation as the lender validation reads it: five
// loan-part slots, the totals of the loan parts, and what the products
// linked to them cover, save and cost per year.

#include "analysis/maximum/ValidatieConstructie.h"

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "core/platform/Log.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelSupport.h"
#include "model/ModelVermogen.h"
#include "products/constants/Constanten.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/records/MijDBLookups.h"

#include <algorithm>
#include <mutex>

namespace {

using VT = ValidatieInvoerT;

constexpr int kStandaardRVPMaanden = 60;
constexpr int kMaxVerzekeringenPerDeel = 4;
const QString kVrijeRisicoVerzekering = QStringLiteral("VIRV");

// Who a policy insures (Verzekerden / EigenaarFieldT).
constexpr int kVerzekerdClient = 0;
constexpr int kVerzekerdPartner = 1;
bool verzekertClient(int aVerzekerden) { return aVerzekerden != kVerzekerdPartner; }
bool verzekertPartner(int aVerzekerden) { return aVerzekerden != kVerzekerdClient; }

// Existing products used in the new construction: linked to a loan part
// (2 to 6) or processed into it (22 to 25).
bool gekoppeldAanConstructie(int aVerwerking)
{
    return (aVerwerking >= 2 && aVerwerking <= 6) || (aVerwerking >= 22 && aVerwerking <= 25);
}

// De Goudse's ordinary arrangements.
bool gewoonArrangement(const QString &anArrangement)
{
    static const QStringList kGewoon = {QStringLiteral("GMAX"),  QStringLiteral("GBAS"),   QStringLiteral("GCOM"),
                                        QStringLiteral("GSEL"),  QStringLiteral("GMT"),    QStringLiteral("GDSSS"),
                                        QStringLiteral("GOVER"), QStringLiteral("GSMART"), QStringLiteral("GDSIV"),
                                        QStringLiteral("GMTP")};
    return kGewoon.contains(anArrangement);
}

// A special arrangement, with its capital requirement (message 88), is one
// of a De Goudse lender outside that lender's list of ordinary ones. Any
// other lender's arrangement is ordinary: read against De Goudse's list,
// every plain annuity at another lender would miss capital insurances it
// was never meant to have.
bool bijzonderArrangement(const QString &anArrangement, int aLener, ProductDb &aDb)
{
    return !anArrangement.isEmpty() && !gewoonArrangement(anArrangement) &&
           ValidatieCacheT::instance().constanten(aDb).inGroep(QStringLiteral("GOUDSE"), aLener);
}

std::mutex gBronSlot;
RisicoDekkingenBronT &bron()
{
    static RisicoDekkingenBronT b;
    return b;
}

// The running sums over the construction.
struct SommenT
{
    double hypotheek = 0;
    double box1 = 0;
    double box3 = 0;
    int aantal = 0;
    int langste = 0;
    double gedekt = 0;
    double aflossingsvrijeDelen = 0;
    double jaarlasten = 0;
    double inleg = 0;
    double dekkingClient = 0;
    double dekkingPartner = 0;
    double kapitaalVerzekeringen = 0;
    double kapitaalEigen = 0;
    double kapitaalFOSH = 0;
    double kapitaalMWH = 0;
    double einddoel = 0;
    double einddoelFM = 0;
    double rendement = VT::kNietOpgegeven;
    bool bijzonderePolis = false;
};

class ConstructieLezerT
{
public:
    ConstructieLezerT(HypotheekBerekeningItemDataT &b, const HuidigeSituatieFieldT &aHuidig,
                      BlackboxHypotheekValidatieT &v)
        : b(b), fHuidig(aHuidig), v(v), fMaatschappijen(v.getProductDb()), fLookups(v.getProductDb(), fMaatschappijen)
    {
    }

    void lees()
    {
        const HypConstructieItemDataT &c = b.HypotheekConstructie.getHypConstructie();
        const int aantal = c.LeningDelen.getCount();
        if (aantal > BlackboxHypotheekValidatieT::kAantalLeningdelen)
            TDebug::Log(QStringLiteral("De berekening heeft %1 leningdelen; alleen de eerste %2 worden gevalideerd.")
                            .arg(aantal)
                            .arg(BlackboxHypotheekValidatieT::kAantalLeningdelen),
                        QStringLiteral("VulValidatieInvoer"));
        for (int i = 0; i < std::min(aantal, int(BlackboxHypotheekValidatieT::kAantalLeningdelen)); ++i)
            leningdeel(i, c.LeningDelen.getObjects(i));

        // 13.
        v.ProductKenmerk42 = b.heeftProductKenmerk(42) ? 1 : 0;
        v.ProductKenmerk46 = b.heeftProductKenmerk(46) ? 1 : 0;
        const QString arrangementId = b.ArrangementId.getValue();
        v.BijzonderArrangement = bijzonderArrangement(arrangementId, v.getMaatschappijID(), v.getProductDb());
        v.SoortBijzonderArrangement = !v.BijzonderArrangement ? 0 : s.bijzonderePolis ? 1 : 2;
        v.setAantalLeningdelen(s.aantal);

        // 14.
        beleggingsrekening(c.BelegingsRekening.getBeleggingsrekening(), true);
        risicoverzekering(c.RisicoVerzekering.getRisicoVerzekering());
        bestaandeVoorzieningen();

        // 15.
        v.Hypotheekbedrag = s.hypotheek;
        v.setBedragBox1(s.box1);
        v.setBedragBox3(s.box3);
        v.LooptijdMaanden = s.langste;
        v.SNSPersoneel = fHuidig.isSNSPersoneel();
        v.Koopsubsidie = b.heeftKoopsubsidie();
        v.Inleg = s.inleg;
        v.Aflossingsvrij = std::max(0.0, s.hypotheek - s.gedekt);
        v.AflossingsvrijeDelen = std::max(0.0, s.aflossingsvrijeDelen);
        v.Jaarlasten = s.jaarlasten;
        v.KapitaalVerzekeringen = s.kapitaalVerzekeringen;
        v.KapitaalEigenVerzekering = s.kapitaalEigen;
        v.KapitaalFOSH = s.kapitaalFOSH;
        v.KapitaalMWH = s.kapitaalMWH;
        v.EinddoelBeleggingen = s.einddoel;
        v.EinddoelBeleggingenFM = s.einddoelFM;
        v.Rendement = s.rendement;
        v.DekkingOverlijdenClient = s.dekkingClient;
        if (fHuidig.heeftPartner() && s.dekkingPartner > 0) {
            v.AantalVerzekerden = 2;
            v.DekkingOverlijdenPartner = s.dekkingPartner;
        } else {
            v.AantalVerzekerden = 1;
            v.DekkingOverlijdenPartner = VT::kNietOpgegeven;
        }
        v.Overbrugging = b.Overbrugging.getValue();
        if (v.Overbrugging) {
            v.OverbruggingDuur = b.OverbruggingDuur.getValue();
            v.OverbruggingBedrag = b.OverbruggingBedrag.getValue();
            v.OverbruggingRente = b.OverbruggingRente.getValue();
        }
    }

private:
    // 12. One loan part; a slot without an arrangement stays empty (form 11).
    void leningdeel(int i, const LeningdeelDataT &d)
    {
        if (d.isLeeg()) {
            v.SetInvoerLeningdeelArrangement(i, QString());
            v.SetInvoerLeningdeelBedrag(i, 0);
            v.SetInvoerLeningdeelRente(i, 0);
            v.SetInvoerLeningdeelVorm(i, BlackboxHypotheekValidatieT::VormOngedefinieerd);
            v.SetInvoerLeningdeelRentevastPeriode(i, 0);
            v.SetInvoerLeningdeelRentevastPeriodeSoort(i, nullptr);
            v.SetInvoerLeningdeelLooptijdmaanden(i, 0);
            return;
        }
        const QString arrangement = d.Arrangement.getValue();
        const double bedrag = d.BedragBox1.getValue() + d.BedragBox3.getValue();
        const double rente = d.Rente.getValue() - d.Korting.getValue();
        const int vorm = d.Soort.getValue();
        const int looptijd = d.Looptijd.getValue() * 12 + d.LooptijdInMnd.getValue();
        const std::optional<BlackboxRVPT> rvp = fLookups.GetRVP(arrangement, d.RentevastPeriode.getValue());
        v.SetInvoerLeningdeelArrangement(i, arrangement);
        v.SetInvoerLeningdeelBedrag(i, bedrag);
        v.SetInvoerLeningdeelRente(i, rente);
        v.SetInvoerLeningdeelVorm(i, vorm);
        v.SetInvoerLeningdeelLooptijdmaanden(i, looptijd);
        v.SetInvoerLeningdeelRentevastPeriode(i, rvp ? rvp->LooptijdInMaanden : kStandaardRVPMaanden);
        v.SetInvoerLeningdeelRentevastPeriodeSoort(i, rvp ? &*rvp : nullptr);

        s.langste = std::max(s.langste, looptijd);
        s.hypotheek += bedrag;
        s.box1 += d.BedragBox1.getValue();
        s.box3 += d.BedragBox3.getValue();
        ++s.aantal;
        s.jaarlasten += bedrag * rente / 100;
        if (vorm == BlackboxHypotheekValidatieT::VormAnnuiteit || vorm == BlackboxHypotheekValidatieT::VormLineair)
            s.gedekt += bedrag;
        if (vorm == BlackboxHypotheekValidatieT::VormAflossingsvrij ||
            vorm == BlackboxHypotheekValidatieT::VormKrediethypotheek)
            s.aflossingsvrijeDelen += bedrag;

        const int polissen = std::min(d.GemengdeVerzekeringen.getCount(), kMaxVerzekeringenPerDeel);
        for (int p = 0; p < polissen; ++p)
            gemengdeVerzekering(d.GemengdeVerzekeringen.getObjects(p));
        beleggingsrekening(d.BelegingsRekening.getBeleggingsrekening(), false);
        risicoverzekering(d.RisicoVerzekering.getRisicoVerzekering());
        // The profits plan covers the whole mortgage.
        if (d.GemengdeVerzekeringen.getCount() > 0 &&
            d.GemengdeVerzekeringen.getObjects(0).Product.getValue() == ConstantenT::CodeMGMProfitsPlan)
            s.dekkingClient = s.dekkingPartner = b.getHypotheekbedrag();
    }

    void gemengdeVerzekering(const GemengdeVerzekeringDataT &g)
    {
        if (g.isLeeg())
            return;
        const QString product = g.Product.getValue();
        const double kapitaal = g.KapitaalBijLeven.getValue();
        s.gedekt += kapitaal;
        s.inleg += g.Aanvangsstorting.getValue() + g.BestaandePolisAfkoopwaarde.getValue();
        const int verzekerden = g.Verzekerden.getValue();
        if (verzekertClient(verzekerden))
            s.dekkingClient += g.BedragClientDaaltNaar.getValue() > 0 ? g.BedragClientDaaltNaar.getValue()
                                                                      : g.BedragClient.getValue();
        if (verzekertPartner(verzekerden))
            s.dekkingPartner += g.BedragPartnerDaaltNaar.getValue() > 0 ? g.BedragPartnerDaaltNaar.getValue()
                                                                        : g.BedragPartner.getValue();
        if (!g.Premiedepot.getValue())
            s.jaarlasten += g.getJaarpremie();
        if (product == QLatin1String("FOSH"))
            s.kapitaalFOSH += kapitaal;
        if (ConstantenT::IsFalconProduct(product))
            s.kapitaalEigen += kapitaal;
        else if (product == QLatin1String("INGMWH"))
            s.kapitaalMWH += kapitaal;
        else
            s.kapitaalVerzekeringen += kapitaal;
        for (int f = 0; f < g.Fondskeuze.getCount(); ++f) {
            const FondsDataT &fonds = g.Fondskeuze.getObjects(f);
            if (fonds.Verdeling.getValue() == 100 && fonds.FondsId.getValue() == QLatin1String("10"))
                s.bijzonderePolis = true;
        }
    }

    // An investment account of a loan part, or the construction's own (its
    // extra deposits and withdrawals then count in the yearly charges).
    void beleggingsrekening(const BeleggingsrekeningDataT &r, bool aMetExtraStortingen)
    {
        if (r.Product.getValue().isEmpty())
            return;
        const double rendement = r.getNettoRendement();
        if (!VT::isOpgegeven(s.rendement) || rendement > s.rendement)
            s.rendement = rendement;
        const double doel = r.Einddoel.getValue();
        s.einddoel += doel;
        s.gedekt += doel;
        const QString product = r.Product.getValue();
        if (product == QLatin1String("INGFM") || product == QLatin1String("INGFMEL"))
            s.einddoelFM += doel;
        if (!aMetExtraStortingen)
            return;
        constexpr int kOpname = 1;
        for (int i = 0; i < r.ExtraStortingen.getCount(); ++i) {
            const ExtraStortingDataT &e = r.ExtraStortingen.getObjects(i);
            const double perJaar = e.getBedragPerJaar();
            s.jaarlasten += e.OpnameStorting.getValue() == kOpname ? -perJaar : perJaar;
        }
    }

    void risicoverzekering(const RisicoVerzekeringDataT &r)
    {
        if (r.isLeeg())
            return;
        s.jaarlasten += r.Premie.getValue() * BetalingenPerJaar(r.Termijn.getValue());
        const int verzekerden = r.Verzekerden.getValue();
        if (verzekertClient(verzekerden))
            s.dekkingClient += r.BedragDaaltNaarClient.getValue() > 0 ? r.BedragDaaltNaarClient.getValue()
                                                                      : r.BedragClient.getValue();
        if (verzekertPartner(verzekerden))
            s.dekkingPartner += r.BedragDaaltNaarPartner.getValue() > 0 ? r.BedragDaaltNaarPartner.getValue()
                                                                        : r.BedragPartner.getValue();
    }

    // Existing products of the current situation that the construction uses.
    void bestaandeVoorzieningen()
    {
        const AnalyseBestaandeVoorzieningenDataT &bv =
            fHuidig.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        const int rekeningen =
            std::min(bv.AantalBestaandeBeleggingsRekeningen.getValue(), bv.BestaandeBeleggingsRekeningen.getCount());
        for (int i = 0; i < rekeningen; ++i) {
            const BeleggingsrekeningDataT &r = bv.BestaandeBeleggingsRekeningen.getObjects(i);
            if (gekoppeldAanConstructie(r.BestaandeRekeningVerwerking.getValue()))
                s.gedekt += r.Einddoel.getValue();
        }
        const int polissen = std::min(bv.AantalBestaandeRisicoPolissen.getValue(), bv.BestaandeRisicoPolissen.getCount());
        if (polissen <= 0)
            return;
        const QStringList bekend = BekendeRisicoDekkingen();
        for (int i = 0; i < polissen; ++i) {
            const RisicoVerzekeringDataT &r = bv.BestaandeRisicoPolissen.getObjects(i);
            const bool verpand = r.RisicoVerpand.getValue() && !r.BestaandePolisNietVerpand.getValue();
            if (!gekoppeldAanConstructie(r.BestaandePolisVerwerking.getValue()) && !verpand)
                continue;
            if (bekend.contains(r.DekkingClient.getValue()))
                s.dekkingClient += r.BedragClient.getValue();
            if (bekend.contains(r.DekkingPartner.getValue()))
                s.dekkingPartner += r.BedragPartner.getValue();
        }
    }

    HypotheekBerekeningItemDataT &b;
    const HuidigeSituatieFieldT &fHuidig;
    BlackboxHypotheekValidatieT &v;
    TMaatschappijDB fMaatschappijen;
    MijDBLookupsT fLookups;
    SommenT s;
};

} // namespace

void VulValidatieConstructie(HypotheekBerekeningItemDataT &aBerekening, const HuidigeSituatieFieldT &aHuidig,
                             BlackboxHypotheekValidatieT &aValidatie)
{
    ConstructieLezerT(aBerekening, aHuidig, aValidatie).lees();
}

RisicoDekkingenBronT ZetRisicoDekkingenBron(RisicoDekkingenBronT aBron)
{
    std::lock_guard lock(gBronSlot);
    return std::exchange(bron(), std::move(aBron));
}

QStringList BekendeRisicoDekkingen()
{
    {
        std::lock_guard lock(gBronSlot);
        if (bron())
            return bron()();
    }
    try {
        if (auto module = TMijDB::Instance().Controller().CreateVerzekeringBlackbox(kVrijeRisicoVerzekering))
            return module->info().infoRisicoDekkingen;
    } catch (const std::exception &e) {
        TDebug::Log(QStringLiteral("De dekkingen van de vrije risicoverzekering zijn niet te lezen: ") +
                        QString::fromUtf8(e.what()),
                    QStringLiteral("VulValidatieInvoer"));
    }
    return {};
}
