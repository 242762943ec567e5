#pragma once

// What the tests of the term-life pages share: a product layer of their own
// (the demonstration product database, the general modules and a term-life
// test module per code whose covers, capabilities and premium each test
// sets), a dossier's client and partner, and page RV.1 bound outside a
// wizard.

#include "tests/products/ProductDbTestSupport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/products/termlife/RisicoverzekeringPage.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "insurers/generic/GeneriekeFamilie.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardPageController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace risico_test {

struct DekkingRijT
{
    QString naam;
    int invoerSoort; // 1 percentage, 2 amount, 3 + falls-to, 4 + annuity, 5 all
    int type;        // 0 level, 1 linear, 2 annuity
};

// One test product: what its module offers and how it prices.
struct ProductT
{
    QString naam = QStringLiteral("Testrisico");
    QString maatschappij = QStringLiteral("Polder Leven");
    int maatschappijId = 320;
    std::vector<DekkingRijT> dekkingen{{QStringLiteral("Gelijkblijvend"), 2, 0},
                                       {QStringLiteral("Annuitair dalend"), 4, 2},
                                       {QStringLiteral("Lineair dalend"), 3, 1}};
    std::vector<int> termijnen{1, 3, 4, 5};
    QStringList beroepsklassen{QStringLiteral("0"), QStringLiteral("1")};
    bool maanden = false;
    bool eigenPremieduur = true;
    int vrijstelling = 2;
    bool variabel = false;
    // A refusal text: the module refuses every calculation with it.
    QString weigering;
    // The premium term (months) the module settles on; -1 takes the input.
    int premieMaanden = -1;
    // How many may be insured, and whether the partner may be insured alone.
    int aantalVerzekerden = 2;
    bool partnerAlleen = false;
    // A fixed premium per term in place of the per-mille rule (when 0 or more).
    double premie = -1;
    // The module raises while it calculates.
    bool gooit = false;
    // Sees the inputs of every calculation.
    std::function<void(const VerzekeringBlackboxT::InvoerT &)> bijBerekenen;
};

// The products by code, read each time a module is made.
inline std::map<QString, ProductT> &producten()
{
    static std::map<QString, ProductT> theProducten;
    return theProducten;
}

// The test codes: one of their own and those of insurers the page knows.
inline const QStringList &testCodes()
{
    static const QStringList theCodes{QStringLiteral("TSTRV"), QStringLiteral("GDSRIS"), QStringLiteral("CHRP"),
                                      QStringLiteral("TAFOVR"), QStringLiteral("AEGOVR"), QStringLiteral("AEGOVRWS"),
                                      QStringLiteral("ERMORV"), QStringLiteral("DLORVWS"), QStringLiteral("FORV"),
                                      QStringLiteral("LGORV"), QStringLiteral("ULRV"), QStringLiteral("DBVRV"),
                                      QStringLiteral("OLORV"), QStringLiteral("FLRRN"), QStringLiteral("FLRR2L"),
                                      QStringLiteral("KBORV"), QStringLiteral("NNRIS"), QStringLiteral("NNRISWS"),
                                      QStringLiteral("REALRIS"), QStringLiteral("ALIRNL"), QStringLiteral("DELALDP"),
                                      QStringLiteral("WFORV")};
    return theCodes;
}

// A term-life module of a test product: a yearly premium of 1 per mille of
// the insured amounts, per term; the yearly premiums as text.
class TestRisicoBBT : public VerzekeringBlackboxT
{
public:
    TestRisicoBBT(ProductDb &aDb, QString aCode) : VerzekeringBlackboxT(aDb), fCode(std::move(aCode)) {}

    const ProductT &product() const { return producten()[fCode]; }

    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT i;
        i.code = fCode;
        i.naam = product().naam;
        i.maatschappijNaam = product().maatschappij;
        i.maatschappijId = product().maatschappijId;
        i.vorm = 4;
        return i;
    }
    void Create() override
    {
        VerzekeringBlackboxT::Create();
        const ProductT &p = product();
        InfoT &i = info();
        i.infoRisicoDekkingen.clear();
        for (const DekkingRijT &d : p.dekkingen)
            i.infoRisicoDekkingen << d.naam;
        i.infoTermijnen = p.termijnen;
        i.infoBeroepsKlassen = p.beroepsklassen;
        i.infoLooptijdInMaanden = p.maanden;
        i.infoEigenPremieduur = p.eigenPremieduur;
        i.PremievrijstellingKeuze = p.vrijstelling;
        i.VariabelePremieMogelijk = p.variabel;
        i.AantalMogelijkeVerzekerden = p.aantalVerzekerden;
        i.infoPartnerAlleenMogelijk = p.partnerAlleen;
        UitgangsPositie() = BlackboxUitgangsPositieT::alleen({22});
    }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        for (const DekkingRijT &d : product().dekkingen)
            if (d.naam == aNaam)
                return std::make_unique<BlackBoxRisicoDekkingT>(true, d.invoerSoort == 3 || d.invoerSoort == 5,
                                                                d.invoerSoort == 1, d.invoerSoort, d.type, 0, aNaam);
        return nullptr;
    }
    bool DekkingsMethodenGelijk(const QString &) const override { return false; }
    int berekenPremie() override
    {
        const ProductT &p = product();
        if (p.bijBerekenen)
            p.bijBerekenen(invoer());
        if (p.gooit)
            throw ETarvoError(QStringLiteral("Rekenkern niet gevonden"));
        if (p.premieMaanden >= 0)
            invoerDirect().invoerMaandenLooptijdPremieBetalen = p.premieMaanden;
        if (!p.weigering.isEmpty())
            return weiger(p.weigering);
        const InvoerT &in = invoer();
        const double jaar =
            (in.invoerClientBedrag + (in.invoerPartnerVerzekerd ? in.invoerPartnerBedrag : 0.0)) / 1000.0;
        const int perJaar = in.invoerPremieTermijn == 0 ? 1 : in.invoerPremieTermijn == 5 ? 1 : 12;
        uitvoerDirect().uitvoerPremie = p.premie >= 0 ? p.premie : jaar / perJaar;
        uitvoerDirect().uitvoerJaarPremies = p.variabel ? QStringLiteral("00=0#01=%1#02=%1#").arg(jaar) : QString();
        return 0;
    }

private:
    QString fCode;
};

// The product layer of the tests, built once: the demonstration database
// with a row for the own test code, the general modules and the test
// modules.
inline BlackboxControllerT &risicoController()
{
    static TestProductDbT theDb(QStringLiteral(
        "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, MagHDNLevenaanvragen) "
        "VALUES ('TSTRV', 'Testrisico', 4, 320, 1, 1);"));
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerGeneriekeFamilie});
        for (const QString &code : testCodes()) {
            VerzekeringModuleInfoT info;
            info.code = code;
            info.vorm = 4;
            registry.voegToe(info, [code](ProductDb &aDb) { return std::make_unique<TestRisicoBBT>(aDb, code); });
        }
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

// The wizard's part for a page tested on its own: the warnings it shows.
class MeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return verplicht; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
    bool verplicht = true;
};

// Today for the tests: 26 June 2026.
inline TDateTime vandaag()
{
    return MakeDate(26, 6, 2026);
}

// Born aJaren years before today.
inline TDateTime geboren(int aJaren)
{
    return MakeDate(1, 1, 2026 - aJaren);
}

// The adviser's hand: each change goes through the adapter's change event.
inline void kies(StringControlAdapterT &aLijst, const QString &aTekst)
{
    aLijst.SetText(aTekst);
    aLijst.DoChange();
}
inline void kies(EnumerationControlAdapterT &aLijst, int aWaarde)
{
    aLijst.SetValue(aWaarde);
    aLijst.DoChange();
}
inline void typ(FloatControlAdapterT &aVeld, double aWaarde)
{
    aVeld.SetValue(aWaarde);
    aVeld.DoChange();
}
inline void typ(IntegerControlAdapterT &aVeld, int aWaarde)
{
    aVeld.SetValue(aWaarde);
    aVeld.DoChange();
}
inline void vink(BooleanControlAdapterT &aVeld, bool aWaarde)
{
    aVeld.SetValue(aWaarde);
    aVeld.DoChange();
}

// RV.1 on a policy of a dossier with a client (40) and, when asked, a
// partner (38), outside a wizard.
class RisicoPagina : public ::testing::Test
{
protected:
    RisicoPagina()
    {
        producten().clear();
        for (const QString &code : testCodes())
            producten()[code] = ProductT{};
        AnalyseAlgemeenDataT &a = hs.getAlgemeneGegevens().getAnalyseAlgemeen();
        a.ClientGegevens.GeboorteDatum.setValue(geboren(40));
        a.ClientGegevens.Geslacht.setValue(0);
        a.BurgerlijkeStaat.setValue(2);
    }
    void metPartner()
    {
        AnalyseAlgemeenDataT &a = hs.getAlgemeneGegevens().getAnalyseAlgemeen();
        a.BurgerlijkeStaat.setValue(0);
        a.PartnerGegevens.GeboorteDatum.setValue(geboren(38));
        a.PartnerGegevens.Geslacht.setValue(1);
    }
    // The policy's loan part: 250,000 over 30 years at 4.1 % with 0.2 %
    // discount.
    LeningdeelDataT &metLeningdeel()
    {
        deel = std::make_unique<LeningdeelDataT>();
        deel->BedragBox1.setValue(250000.0);
        deel->Looptijd.setValue(30);
        deel->LooptijdInMnd.setValue(0);
        deel->Rente.setValue(4.1);
        deel->Korting.setValue(0.2);
        return *deel;
    }
    RisicoverzekeringPageControllerT &open(const QString &aCode)
    {
        polis.Product.setValue(aCode);
        page = std::make_unique<RisicoverzekeringPageControllerT>();
        page->SetHost(&host);
        page->SetData(&polis, deel.get(), &berekening, &hs);
        page->Activate();
        return *page;
    }
    RisicoverzekeringViewPlaneT &p() { return page->Plane(); }
    // The captions and texts of the message boxes shown so far.
    QStringList dozen() const
    {
        QStringList r;
        for (const DialogRequestT &d : dialogs.requests())
            r << d.caption + QStringLiteral(" | ") + d.text;
        return r;
    }
    std::string alles() const { return (dozen() + host.meldingen).join(QLatin1Char('\n')).toStdString(); }

    ScopedClockOverrideT klok{vandaag() + 0.4};
    ScriptedDialogServiceT dialogs;
    PolisControllerOverrideT productLaag{risicoController()};
    MeldingenT host;
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
    std::unique_ptr<LeningdeelDataT> deel;
    RisicoVerzekeringDataT polis;
    std::unique_ptr<RisicoverzekeringPageControllerT> page;
};

} // namespace risico_test
