#pragma once

// What the tests of the applicant and obligation resolvers share: the
// reference dossier at a lender whose code and version a test chooses, a
// day of the test's choosing as today, and one field of an occurrence at a
// path resolved on its own.

#include "hdn/resolvers/HDNAanvragerResolver.h"
#include "hdn/resolvers/HDNVerplichtingResolver.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "tests/hdn/resolvers/HDNPartijTestSupport.h"

#include <functional>

class HDNAanvragerFixtureT : public HDNPartijFixtureT
{
public:
    using ResolveT = std::function<void(HDNVeldT &, const HDNResolveAanroepT &)>;

    AnalyseInkomenDataT &inkomen()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    }
    SpecificatieInkomenFieldT &spec(int anIndex = 0)
    {
        return anIndex == 0 ? inkomen().SpecInkomenClient : inkomen().SpecInkomenPartner;
    }
    InkomenItemDataT &loon(int anIndex = 0, int aNummer = 0)
    {
        return (anIndex == 0 ? inkomen().LoonInkomensClient : inkomen().LoonInkomensPartner).getItems(aNummer);
    }
    BijAfVerItemDataT &bijAfVer(int anIndex = 0)
    {
        return (anIndex == 0 ? inkomen().BijAfVersClient : inkomen().BijAfVersPartner).getBijAfVerItem();
    }
    ZelfstandigInkomenGegevensFieldT &zelfstandig(int anIndex = 0)
    {
        AnalyseZelfstandigInkomenDataT &z = inkomen().ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen();
        return anIndex == 0 ? z.ClientGegevens : z.PartnerGegevens;
    }
    void zonderArrangement() { berekening().ArrangementId.setValue(QString()); }

    // One field aVeld of an occurrence at aPad (its name the path's last
    // part) resolved by aResolve; the value as HDNPartijWaarde gives it.
    HDNVeldUitkomstT resolve(const QString &aPad, const QString &aVeld, int anIndex, const ResolveT &aResolve,
                             std::uint8_t aVerplicht = hdnConditioneel)
    {
        HDNEntiteitT entiteit;
        entiteit.Naam = aPad.section(QLatin1Char('.'), -1);
        HDNVeldT veld;
        veld.Naam = aVeld;
        veld.Verplicht = aVerplicht;
        HDNWandelOmgevingT o = omgeving();
        if (vandaag > 0.0) {
            const TDateTime dag = vandaag;
            o.diensten.nu = [dag] { return dag + 0.5; };
        }
        HDNProductGegevensT p = producten();
        if (extraProducten)
            extraProducten(p);
        if (stater) {
            auto maatschappij = p.maatschappij;
            p.maatschappij = [maatschappij](int anId) -> BlackboxMaatschappijP {
                BlackboxMaatschappijP m = maatschappij(anId);
                if (m)
                    m->IsStater = true;
                return m;
            };
        }
        HDNWandelingT wandeling(*dossier, berekening(), dossier->HuidigeSituatie, o, p);
        HDNWandelInvoerT in = invoer(anIndex);
        in.aPad = aPad;
        aResolve(veld, HDNResolveAanroepT{entiteit, wandeling, in, 1});
        bevindingen = wandeling.Bevindingen();
        opgenomen = entiteit.Opnemen;
        HDNVeldUitkomstT u;
        u.gevonden = true;
        u.waarde = veld.Waarde.tekst();
        u.gezet = veld.Waarde.isGezet();
        u.weglaten = veld.Weglaten;
        u.isReferentie = veld.IsReferentie;
        geheel = veld.Waarde.isGeheel();
        return u;
    }

    // An applicant field (client 0, partner 1) with the walker's values.
    QString a(const QString &aPad, const QString &aVeld, int anIndex = 0, HDNAanvragerInvoerT anAanvrager = {},
              std::uint8_t aVerplicht = hdnConditioneel)
    {
        return HDNPartijWaarde(resolve(
            aPad, aVeld, anIndex,
            [anAanvrager](HDNVeldT &v, const HDNResolveAanroepT &r) { ResolveHypotheekgever(v, r, anAanvrager); },
            aVerplicht));
    }

    TDateTime vandaag = 0.0;
    bool stater = false;
    // Further lookups of the product layer a test gives.
    std::function<void(HDNProductGegevensT &)> extraProducten;
    QStringList bevindingen;
    bool opgenomen = true;
    bool geheel = false;
};
