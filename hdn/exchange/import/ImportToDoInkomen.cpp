// The income step of one person: employments and benefits in the three
// employment slots, enterprises, pension statements, other incomes,
// alimony received and income from assets.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/Log.h"
#include "hdn/exchange/import/ImportToDoElementen.h"
#include "hdn/exchange/import/ImportToDoStappen.h"
#include "hdn/exchange/import/ImportToDoTabellen.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

#include <algorithm>

namespace importtodo {

namespace {

constexpr int kSlots = 3;
constexpr int kOverigeInkomens = 3;
// InkomenTermijn "Jaar".
constexpr int kTermijnJaar = 5;
// Kinds of employment whose income is the average of three years.
bool isFlexibel(int aSoort) { return aSoort == 13 || aSoort == 14 || aSoort == 16; }
// Values of InkomenSoortFieldT.
constexpr int kSoortHuur = 15;
constexpr int kSoortVermogen = 17;
constexpr int kSoortSchenking = 21;

class InkomenT
{
public:
    InkomenT(ImportToDoStapT &aStap, const QDomElement &anInkomsten, bool isClient)
        : s(aStap), fInkomsten(anInkomsten), fClient(isClient),
          fInkomen(aStap.dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen()),
          fSpec(isClient ? fInkomen.SpecInkomenClient : fInkomen.SpecInkomenPartner),
          fBijAf((isClient ? fInkomen.BijAfVersClient : fInkomen.BijAfVersPartner).getBijAfVerItem()),
          fPersoon(isClient ? aStap.dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens
                            : aStap.dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().PartnerGegevens)
    {
    }

    void run()
    {
        for (const QDomElement &e : kinderen(fInkomsten, QStringLiteral("DienstBetrekking")))
            if (InkomenItemDataT *slot = volgendSlot())
                dienstbetrekking(e, *slot);
        for (const QDomElement &e : kinderen(fInkomsten, QStringLiteral("Onderneming")))
            onderneming(e);
        int upo = 0;
        for (const QDomElement &e : kinderen(fInkomsten, QStringLiteral("Pensioen")))
            pensioen(e, upo);
        for (const QDomElement &e : kinderen(fInkomsten, QStringLiteral("Uitkering")))
            if (InkomenItemDataT *slot = volgendSlot())
                uitkering(e, *slot);
        for (const QDomElement &e : kinderen(fInkomsten, QStringLiteral("Overige")))
            overige(e);
        for (const QDomElement &e : kinderen(fInkomsten, QStringLiteral("Vermogen")))
            vermogen(e);
    }

private:
    // The next of the three employment slots, its switch set; none after
    // the third.
    InkomenItemDataT *volgendSlot()
    {
        if (fSlot >= kSlots)
            return nullptr;
        const int index = fSlot++;
        InkomenArrayFieldT &lijst = fClient ? fInkomen.LoonInkomensClient : fInkomen.LoonInkomensPartner;
        while (lijst.getCount() <= index)
            lijst.addNew().Vakantiegeld.setValue(8.0);
        fSpec.getInkLoon(index).setValue(true);
        return &lijst.getObjects(index);
    }

    static void zetNummer(const QDomElement &anOuder, const char *aNaam, DataFloatFieldT &aVeld)
    {
        if (const auto n = nummer(anOuder, QLatin1String(aNaam)))
            aVeld.setValue(*n);
    }
    static void zetTekst(const QDomElement &anOuder, const char *aNaam, DataStringFieldT &aVeld)
    {
        if (const auto t = tekst(anOuder, QLatin1String(aNaam)))
            aVeld.setValue(*t);
    }
    // The holiday pay as a percentage of the yearly amount read in this
    // import; without one the slot keeps its percentage.
    static void vakantiegeld(const QDomElement &anOuder, double aJaarbedrag, InkomenItemDataT &aSlot)
    {
        const auto toeslag = nummer(anOuder, QStringLiteral("VakantieToeslag"));
        if (toeslag && aJaarbedrag != 0.0)
            aSlot.Vakantiegeld.setValue(*toeslag / aJaarbedrag * 100.0);
    }

    void dienstbetrekking(const QDomElement &e, InkomenItemDataT &slot)
    {
        s.w.context = QStringLiteral("DienstBetrekking");
        if (const auto soort = tekst(e, QStringLiteral("SoortDienstBetrekking")))
            if (const auto waarde = vertaal(kSoortDienstverband, *soort))
                slot.SoortDienstverband.setValue(*waarde);
        const bool flexibel = !slot.SoortDienstverband.isNull() && isFlexibel(slot.SoortDienstverband.getValue());
        if (flexibel) {
            double som = 0;
            for (const char *jaar : {"InkomenFlexibel1jr", "InkomenFlexibel2jr", "InkomenFlexibel3jr"})
                som += nummer(e, QLatin1String(jaar)).value_or(0.0);
            slot.Inkomen.setValue(rondBankiers(som / 3.0));
        }
        if (const auto salaris = nummer(e, QStringLiteral("BrutoJaarSalaris"))) {
            slot.Inkomen.setValue(*salaris);
            slot.InkomenTermijn.setValue(kTermijnJaar);
            s.w.laatsteSalaris = *salaris;
        }
        vakantiegeld(e, s.w.laatsteSalaris, slot);
        const auto periode = tekst(e, QStringLiteral("InkomenPeriode"));
        if (!periode || flexibel)
            slot.InkomenTermijn.setValue(kTermijnJaar);
        else if (const auto termijn = vertaal(kInkomenPeriode, *periode))
            slot.InkomenTermijn.setValue(*termijn);
        zetNummer(e, "OnregelmatigheidsToeslag", slot.OnregelmatigheidsToeslag);
        if (tekst(e, QStringLiteral("Vaste13eMnd")))
            slot.Maand13.setValue(true);
        zetNummer(e, "ProvisiePerJaar", slot.Provisie);
        zetNummer(e, "VasteEindejaarsuitkering", slot.VastEindeJaar);
        zetNummer(e, "OverwerkPerJaar", slot.Overwerk);
        zetNummer(e, "VEB", slot.VEBtoeslag);
        zetTekst(e, "Werkgever", slot.NaamWerkgever);
        zetTekst(e, "PlaatsNaamWerkgever", slot.PLaatsWerkgever);
        if (const auto inDienst = datum(e, QStringLiteral("IngangsDtDienstBetrekking")))
            slot.DatumInDienst.setValue(*inDienst);
    }

    void uitkering(const QDomElement &e, InkomenItemDataT &slot)
    {
        s.w.context = QStringLiteral("Uitkering");
        if (const auto soort = tekst(e, QStringLiteral("SoortUitkering")))
            if (const auto waarde = vertaal(kSoortDienstverband, *soort))
                slot.SoortDienstverband.setValue(*waarde);
        if (const auto ingang = datum(e, QStringLiteral("IngangsDtUitkering")))
            slot.DatumInDienst.setValue(*ingang);
        if (const auto bedrag = nummer(e, QStringLiteral("BrutoJaarUitkering"))) {
            slot.Inkomen.setValue(*bedrag);
            s.w.laatsteUitkering = *bedrag;
        }
        vakantiegeld(e, s.w.laatsteUitkering, slot);
    }

    void onderneming(const QDomElement &e)
    {
        s.w.context = QStringLiteral("Onderneming");
        fSpec.InkomenZelfstandige.setValue(true);
        AnalyseZelfstandigInkomenDataT &zelfstandig = fInkomen.ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen();
        ZelfstandigInkomenGegevensFieldT &z = fClient ? zelfstandig.ClientGegevens : zelfstandig.PartnerGegevens;
        if (const auto vorm = tekst(e, QStringLiteral("RechtsVorm")))
            if (const auto waarde = vertaal(kRechtsVorm, *vorm))
                z.RechtsVorm.setValue(*waarde);
        if (const auto soort = tekst(e, QStringLiteral("SoortOnderneming")))
            if (const auto waarde = vertaal(kSoortOnderneming, *soort))
                z.SoortOnderneming.setValue(*waarde);
        if (const auto start = datum(e, QStringLiteral("IngangsDtOnderneming")))
            z.StartDatumOnderneming.setValue(*start);
        zetNummer(e, "Inkomen1jr", z.Bedrag3);
        zetNummer(e, "Inkomen2jr", z.Bedrag2);
        zetNummer(e, "Inkomen3jr", z.Bedrag1);
    }

    // A pension with a start date becomes a pension statement, never an
    // income slot: a started pension is what the statement records.
    void pensioen(const QDomElement &e, int &aNummer)
    {
        s.w.context = QStringLiteral("Pensioen");
        const auto ingang = datum(e, QStringLiteral("IngangsDtPensioen"));
        if (!ingang)
            return;
        UPODataT &upo = (fClient ? fInkomen.UPOCL : fInkomen.UPOPA).addNew();
        upo.UpoEigenaar.setValue(fClient ? kEigenaarClient : kEigenaarPartner);
        upo.UpoWerkgever.setValue(QStringLiteral("UPO ") + QString::number(++aNummer));
        if (!fPersoon.GeboorteDatum.isNull())
            upo.UpoLeeftijd.setValue(WholeYearsBetween(*ingang, fPersoon.GeboorteDatum.getValue()));
        zetNummer(e, "PensioenInkomen", upo.UpoOP);
    }

    // Other income number n (1 to 3); none above.
    OverigInkomenFieldT *volgendOverig()
    {
        int &aantal = fClient ? s.w.overigAantalClient : s.w.overigAantalPartner;
        ++aantal;
        fSpec.InkomenOverig.setValue(true);
        OverigInkomenFieldT *records[kOverigeInkomens] = {&fBijAf.OverigInkomen1, &fBijAf.OverigInkomen2,
                                                          &fBijAf.OverigInkomen3};
        return aantal <= kOverigeInkomens ? records[aantal - 1] : nullptr;
    }

    void vulOverig(const QDomElement &e, OverigInkomenFieldT &o)
    {
        if (const auto eind = datum(e, QStringLiteral("EindDtOverigeInkomsten")))
            o.Einddatum.setValue(*eind);
        if (const auto eind = datum(e, QStringLiteral("EindDtBrutoJaarInkBoxDrie")))
            o.Einddatum.setValue(*eind);
        zetNummer(e, "BrutoJaarInkBoxDrie", o.Bedrag);
        zetNummer(e, "BrutoJaarBedragOverigeInkomsten", o.Bedrag);
        if (const auto soort = tekst(e, QStringLiteral("SoortOverigeInkomsten"))) {
            if (*soort == QLatin1String("Anders"))
                o.Soort.setValue(kSoortHuur);
            else if (*soort == QLatin1String("Schenking"))
                o.Soort.setValue(kSoortSchenking);
        }
    }

    void overige(const QDomElement &e)
    {
        s.w.context = QStringLiteral("Overige");
        const auto soort = tekst(e, QStringLiteral("SoortOverigeInkomsten"));
        if (!soort)
            return;
        if (*soort == QLatin1String("Schenking") || *soort == QLatin1String("Anders")) {
            if (OverigInkomenFieldT *o = volgendOverig())
                vulOverig(e, *o);
        } else if (*soort == QLatin1String("Alimentatie")) {
            alimentatie(e);
        } else {
            TDebug::Log(QStringLiteral("Onbekende SoortOverigeInkomsten '") + *soort + QStringLiteral("' overgeslagen"),
                        QStringLiteral("ImportToDoWizardControllerT.inkomen"));
        }
    }

    void alimentatie(const QDomElement &e)
    {
        fSpec.BijtellingAlimentatie.setValue(true);
        fPersoon.HOHuwelijkOntbondenscheiding.setValue(true);
        if (const auto eind = datum(e, QStringLiteral("EindDtOverigeInkomsten")))
            fBijAf.AlimentatieOntvangsten.Duur.setValue(12 * std::max(0, WholeYearsBetween(*eind, Today())));
        zetNummer(e, "BrutoJaarBedragOverigeInkomsten", fBijAf.AlimentatieOntvangsten.Bedrag);
    }

    void vermogen(const QDomElement &e)
    {
        s.w.context = QStringLiteral("Vermogen");
        if (OverigInkomenFieldT *o = volgendOverig()) {
            vulOverig(e, *o);
            o->Soort.setValue(kSoortVermogen);
        }
    }

    ImportToDoStapT &s;
    const QDomElement &fInkomsten;
    const bool fClient;
    AnalyseInkomenDataT &fInkomen;
    SpecificatieInkomenFieldT &fSpec;
    BijAfVerItemDataT &fBijAf;
    PersoonsGegevensFieldT &fPersoon;
    int fSlot = 0;
};

} // namespace

void inkomenStap(ImportToDoStapT &aStap, const QDomElement &anInkomsten, bool isClient)
{
    InkomenT(aStap, anInkomsten, isClient).run();
}

} // namespace importtodo
