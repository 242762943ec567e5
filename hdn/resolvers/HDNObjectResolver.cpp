#include "hdn/resolvers/HDNObjectResolver.h"

#include "core/base/Texts.h"
#include "hdn/resolvers/HDNHeaderContext.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"

#include <initializer_list>

namespace {

constexpr int kObjNieuwbouw = 0;

struct HDNObjContextT : HDNHeaderContextT
{
    HDNObjContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
        : HDNHeaderContextT(aVeld, anAanroep),
          onderpand(anAanroep.wandeling.HuidigeSituatie()
                          .getHuidigeSituatie()
                          .OnderpandGegevens.getAnalyseOnderpand()
                          .Onderpand.getOnderpandItem()),
          t(anAanroep.wandeling.Berekening().Taxatieaanvraag.getTaxatie()),
          kind(int(anAanroep.wandeling.Berekening().SoortScenario.getValue())), tx(soort == HDNBerichtSoortT::TX)
    {
    }

    OnderpandItemDataT &onderpand;
    TaxatieDataT &t;
    int kind;
    bool tx;

    bool isKind(std::initializer_list<int> someKinden) const
    {
        for (int k : someKinden)
            if (k == kind)
                return true;
        return false;
    }
    // The current home describes the property of an application on it and
    // of a valuation request that is not for the new home.
    bool uitHuidigeWoning() const { return tx ? !t.TaxObject.getValue() : isKind({2, 3, 4, 7, 9}); }

    void verplicht(DataFieldT &aBron) const { aBron.setState(hdnVerplicht); }
    static QString postcode(const QString &aTekst) { return LeftChars(QString(aTekst).remove(QLatin1Char(' ')), 9); }
};

// Street or house number of the property record: a new build of a mortgage
// application has none yet.
void objAdresDeel(const HDNObjContextT &c, DataStringFieldT &aBron, int aLengte)
{
    if (c.kind != kObjNieuwbouw) {
        c.tekstWaarde(LeftChars(aBron.getValue(), aLengte));
        c.verplicht(aBron);
    } else if (c.tx && !aBron.getValue().isEmpty()) {
        c.tekstWaarde(LeftChars(aBron.getValue(), aLengte));
    } else {
        c.laatWeg();
    }
}

void objToevoeging(const HDNObjContextT &c)
{
    DataStringFieldT &bron = c.onderpand.HuisnummerToevoeging;
    if (c.kind != kObjNieuwbouw) {
        c.markeer(bron);
        c.geknipteTekst(bron.getValue(), 10);
    } else if (c.tx && !bron.getValue().isEmpty()) {
        c.tekstWaarde(LeftChars(bron.getValue(), 4));
    } else {
        c.laatWeg();
    }
}

void objPostcode(const HDNObjContextT &c)
{
    DataStringFieldT &bron = c.onderpand.Postcode;
    if (c.kind != kObjNieuwbouw) {
        c.tekstWaarde(HDNObjContextT::postcode(bron.getValue()));
        c.verplicht(bron);
        return;
    }
    if (c.tx) {
        c.geknipteTekst(HDNObjContextT::postcode(bron.getValue()), 9);
        return;
    }
    const BlackboxMaatschappijP &mij = c.wandeling.HuidigeMaatschappij;
    if (!mij)
        return;
    if (mij->MaatspCode == QLatin1String("RG")) {
        const QString tekst = HDNObjContextT::postcode(bron.getValue());
        c.tekstWaarde(tekst.isEmpty() ? QStringLiteral("9999XX") : tekst);
    } else {
        c.laatWeg();
    }
}

void objStraatNaamToev(const HDNObjContextT &c)
{
    if (!c.tx)
        return;
    const int toev = int(c.t.TaxStraatNaamToev.getValue());
    if (toev == 1)
        c.tekstWaarde(QStringLiteral("01 Aan boord"));
    else if (toev == 2)
        c.tekstWaarde(QStringLiteral("02 Woonwagen"));
}

void objVeld(const HDNObjContextT &c)
{
    const QString &n = c.veld.Naam;
    // The fields of both sources.
    if (n == QLatin1String("Land")) {
        c.tekstWaarde(QStringLiteral("NL Nederland"));
        return;
    }
    if (n == QLatin1String("LandOmschr")) {
        c.laatWeg();
        return;
    }
    if (n == QLatin1String("LocatieAanduiding")) {
        if (c.tx)
            c.geknipteTekst(c.t.TaxLocatieAanduiding.getValue(), 69);
        else
            c.laatWeg();
        return;
    }
    if (c.uitHuidigeWoning())
        return;
    OnderpandItemDataT &o = c.onderpand;
    if (n == QLatin1String("StraatNaam")) {
        objAdresDeel(c, o.Straat, 35);
    } else if (n == QLatin1String("HuisNr")) {
        objAdresDeel(c, o.Huisnummer, 5);
    } else if (n == QLatin1String("HuisNrToevoeging")) {
        objToevoeging(c);
    } else if (n == QLatin1String("Postcode")) {
        objPostcode(c);
    } else if (n == QLatin1String("PlaatsNaam")) {
        c.markeer(o.Plaats);
        c.tekstWaarde(LeftChars(o.Plaats.getValue(), 30));
    } else if (n == QLatin1String("StraatNaamToev")) {
        objStraatNaamToev(c);
    }
}

} // namespace

void ResolveObject(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    if (anAanroep.invoer.aPad != QLatin1String("Object"))
        return;
    objVeld(HDNObjContextT(aVeld, anAanroep));
}
