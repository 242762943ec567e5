// The current home step (whose home, the housing situation of each party,
// price, value, financing and loan parts), the new home step and the loan
// step.

#include "core/platform/Log.h"
#include "hdn/exchange/import/ImportToDoElementen.h"
#include "hdn/exchange/import/ImportToDoStappen.h"
#include "hdn/exchange/import/ImportToDoTabellen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"

#include <algorithm>

namespace importtodo {

namespace {

// Housing situations (WoonsituatieFieldT).
constexpr int kInwonend = 0;
constexpr int kKoopwoning = 1;
constexpr int kHuurwoning = 2;
constexpr int kIdentiekAanClient = 3;

constexpr int kAantalLeningdelen = 4;

class HuidigeWoningT
{
public:
    explicit HuidigeWoningT(ImportToDoStapT &aStap)
        : s(aStap), hs(aStap.dossier.HuidigeSituatie.getHuidigeSituatie()),
          spec(hs.OnderpandGegevens.getSpecificatiegegevens())
    {
    }

    void run()
    {
        s.w.context = QStringLiteral("HuidigObject");
        s.w.objectVanClient = false;
        s.w.objectVanPartner = false;
        s.w.huidigeWoonsituatie = nullptr;
        const QList<QDomElement> objecten = kinderen(s.root, QStringLiteral("HuidigObject"));
        if (objecten.isEmpty()) {
            spec.HuidigeWoonSituatieClient.setValue(kHuurwoning);
            if (s.w.partnerAanwezig)
                spec.HuidigeWoonSituatiePartner.setValue(s.w.postcodesGelijk() ? kIdentiekAanClient : kHuurwoning);
            return;
        }
        s.w.meerdereHuidigeObjecten = objecten.size() > 1;
        eerste(objecten.at(0));
        if (objecten.size() > 1)
            tweede(objecten.at(1));
    }

private:
    AnalyseOnderpandDataT &woonsituatie(bool isClient)
    {
        return (isClient ? hs.HuidigeWoonsituatieClient : hs.HuidigeWoonsituatiePartner).getAnalyseOnderpand();
    }
    HSKoopFieldT &koop(AnalyseOnderpandDataT &aWoonsituatie) { return aWoonsituatie.HuidigeWoonsituatie.Koop; }
    WoonsituatieFieldT &situatie(bool isClient)
    {
        return isClient ? spec.HuidigeWoonSituatieClient : spec.HuidigeWoonSituatiePartner;
    }
    // A partner at the client's address lives in the client's home.
    void partnerBijClient()
    {
        if (s.w.partnerAanwezig && s.w.postcodesGelijk())
            spec.HuidigeWoonSituatiePartner.setValue(kIdentiekAanClient);
    }

    void eerste(const QDomElement &anObject)
    {
        const QDomElement aanvrager = kind(anObject, QStringLiteral("AanvragerBestaandeHypotheek"));
        if (!aanvrager.isNull()) {
            const QString ref = aanvrager.attribute(QStringLiteral("IDREF"));
            s.w.objectVanClient = ref == QLatin1String("ref1");
            s.w.objectVanPartner = ref == QLatin1String("ref2");
        } else if (s.w.huidigPostcode == s.w.clientPostcode && s.w.huidigHuisNr == s.w.clientHuisNr) {
            s.w.objectVanClient = true;
        } else if (s.w.huidigPostcode == s.w.partnerPostcode && s.w.huidigHuisNr == s.w.partnerHuisNr) {
            s.w.objectVanPartner = true;
        }
        if (!s.w.objectVanClient && !s.w.objectVanPartner) {
            // Nobody's home: nothing of it can be booked to either party.
            TDebug::Log(QStringLiteral("Eerste HuidigObject hoort bij geen van beide aanvragers; overgeslagen"),
                        QStringLiteral("ImportToDoWizardControllerT.huidigeWoning"));
            return;
        }
        const bool vanClient = s.w.objectVanClient;
        AnalyseOnderpandDataT &eigen = woonsituatie(vanClient);
        s.w.huidigeWoonsituatie = &eigen;

        if (const auto code = tekst(anObject, QStringLiteral("CodeObject"))) {
            if (*code == QLatin1String("99")) {
                geenKoopwoning(anObject, vanClient, true);
            } else {
                // The owner's home: booked to whoever owns it.
                situatie(vanClient).setValue(kKoopwoning);
                if (vanClient)
                    partnerBijClient();
                if (const auto soort = vertaal(kSoortWoning, *code))
                    koop(eigen).SoortWoning.setValue(*soort);
            }
        }
        waardeEnFinanciering(anObject, eigen);
    }

    void tweede(const QDomElement &anObject)
    {
        AnalyseOnderpandDataT &partner = woonsituatie(false);
        s.w.huidigeWoonsituatie = &partner;
        if (const auto code = tekst(anObject, QStringLiteral("CodeObject"))) {
            if (*code == QLatin1String("99")) {
                geenKoopwoning(anObject, false, s.w.objectVanPartner);
                if (!kind(anObject, QStringLiteral("ObjectOmschr")).isNull() &&
                    heeftWaarde(kind(anObject, QStringLiteral("ObjectOmschr"))))
                    partnerBijClient();
            } else {
                spec.HuidigeWoonSituatiePartner.setValue(kKoopwoning);
                partnerBijClient();
                if (const auto soort = vertaal(kSoortWoning, *code))
                    koop(partner).SoortWoning.setValue(*soort);
            }
        }
        waardeEnFinanciering(anObject, partner);
    }

    // Code "99": no owned home; ObjectOmschr tells what instead. aMag: the
    // situation of that party may be set.
    void geenKoopwoning(const QDomElement &anObject, bool isClient, bool aMag)
    {
        const QDomElement omschr = kind(anObject, QStringLiteral("ObjectOmschr"));
        if (omschr.isNull()) {
            if (aMag)
                situatie(isClient).setValue(kKoopwoning);
            return;
        }
        if (!heeftWaarde(omschr))
            return;
        if (aMag && omschr.text() == QLatin1String("Geen"))
            situatie(isClient).setValue(kInwonend);
        else if (aMag && omschr.text() == QLatin1String("Huur"))
            situatie(isClient).setValue(kHuurwoning);
        if (isClient)
            partnerBijClient();
    }

    void waardeEnFinanciering(const QDomElement &anObject, AnalyseOnderpandDataT &aWoonsituatie)
    {
        HSKoopFieldT &k = koop(aWoonsituatie);
        if (const auto prijs = nummer(anObject, QStringLiteral("VerkoopPrijs"))) {
            k.VVW.setValue(*prijs);
            fLaatstePrijs = *prijs;
        }
        if (const auto waarde = nummer(anObject, QStringLiteral("MarktWaarde")))
            k.VVW.setValue(std::max(*waarde, fLaatstePrijs));
        if (const auto jn = tekst(anObject, QStringLiteral("HuidigeFinancieringJN")))
            fFinanciering = isJa(jn);
        const QDomElement financiering = kind(anObject, QStringLiteral("HuidigeFinanciering"));
        if (!fFinanciering || financiering.isNull())
            return;
        if (const auto t = tekst(financiering, QStringLiteral("FinancierBestaandeHyp")))
            k.Geldverstrekker.setValue(*t);
        if (const auto t = tekst(financiering, QStringLiteral("NrBestaandeHyp")))
            k.HypotheekNummer.setValue(*t);
        if (const auto t = tekst(financiering, QStringLiteral("Garantie")))
            k.NHGgarantie.setValue(*t == QLatin1String("01"));
        int nummerDeel = 0;
        for (const QDomElement &deel : kinderen(financiering, QStringLiteral("HuidigLeningdeel"))) {
            ++nummerDeel;
            if (nummerDeel > kAantalLeningdelen) {
                TDebug::Log(QStringLiteral("Meer dan vier HuidigLeningdeel; de rest overgeslagen"),
                            QStringLiteral("ImportToDoWizardControllerT.huidigeWoning"));
                break;
            }
            leningdeel(deel, k, nummerDeel);
        }
    }

    void leningdeel(const QDomElement &aDeel, HSKoopFieldT &k, int aNummer)
    {
        const KoopLeningdeelVeldenT *delen[kAantalLeningdelen] = {&k.Deel1, &k.Deel2, &k.Deel3, &k.Deel4};
        const KoopLeningdeelVeldenT &d = *delen[aNummer - 1];
        const double bedrag = nummer(aDeel, QStringLiteral("BedragHuidigLeningdeel")).value_or(0.0);
        const double box3 =
            nummer(aDeel, QStringLiteral("PctConsumptiefHuidigLeningdeel")).value_or(0.0) / 100.0 * bedrag;
        d.BedragBox3->setValue(box3);
        if (const auto vorm = tekst(aDeel, QStringLiteral("AflossingsVormHuidigLeningdeel")))
            if (const auto soort = vertaal(kAflossingsVorm, *vorm))
                d.SoortHypotheek->setValue(static_cast<SoortHypotheekT>(*soort));
        if (const auto rvp = geheel(aDeel, QStringLiteral("RenteVastInMndHuidigLeningdeel")))
            d.OorsprRVP->setValue(*rvp);
        if (const auto t = tekst(aDeel, QStringLiteral("NrHuidigLeningdeel")))
            d.Nummer->setValue(*t);
        if (const auto duur = geheel(aDeel, QStringLiteral("DuurInMndHuidigLeningdeel")))
            d.Looptijd->setValue(*duur);
        if (const auto rente = nummer(aDeel, QStringLiteral("RentePctHuidigLeningdeel")))
            d.Rente->setValue(*rente);
        d.BedragBox1->setValue(bedrag - box3);
    }

    ImportToDoStapT &s;
    HuidigeSituatieDataT &hs;
    SpecificatieOnderpandFieldT &spec;
    double fLaatstePrijs = 0;
    bool fFinanciering = false;
};

} // namespace

void huidigeWoningStap(ImportToDoStapT &aStap) { HuidigeWoningT(aStap).run(); }

void nieuweWoningStap(ImportToDoStapT &s)
{
    s.w.context = QStringLiteral("Object");
    OnderpandItemDataT &onderpand =
        s.dossier.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    for (const QDomElement &object : kinderen(s.root, QStringLiteral("Object"))) {
        if (const auto code = tekst(object, QStringLiteral("CodeObject")))
            if (const auto soort = vertaal(kSoortWoning, *code))
                onderpand.SoortWoning.setValue(*soort);
        const std::pair<const char *, DataStringFieldT *> teksten[] = {
            {"StraatNaam", &onderpand.Straat},
            {"HuisNr", &onderpand.Huisnummer},
            {"HuisNrToevoeging", &onderpand.HuisnummerToevoeging},
            {"Postcode", &onderpand.Postcode},
            {"PlaatsNaam", &onderpand.Plaats},
        };
        for (const auto &[element, veld] : teksten)
            if (const auto t = tekst(object, QLatin1String(element)))
                veld->setValue(*t);
        if (const auto waarde = nummer(object, QStringLiteral("MarktWaarde")))
            onderpand.VVW.setValue(*waarde);
        if (const auto koopsom = nummer(object, QStringLiteral("Koopsom"))) {
            if (s.w.versie1)
                s.berekening.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(*koopsom);
            else if (s.w.versie2)
                s.berekening.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(*koopsom);
        }
        if (const auto woz = nummer(object, QStringLiteral("WOZWaarde")))
            onderpand.WOZwaarde.setValue(*woz);
    }
}

void leningStap(ImportToDoStapT &s)
{
    s.w.context = QStringLiteral("Lening");
    for (const QDomElement &lening : kinderen(s.root, QStringLiteral("Lening")))
        if (const auto passeer = datum(lening, QStringLiteral("PasseerDt")))
            s.berekening.Ingangsdatum.setValue(*passeer);
}

} // namespace importtodo
