// Repeated entities of the messages of the reference household. Every
// entity whose definition allows more than one occurrence ("maxAantal" above
// 1 in our definition sources of AX, LX and TX) has a row: the household
// with the items that entity repeats (two, or the reference household's
// own), the occurrences its walker keeps within one parent and, where the
// message writes the entity, the elements the message carries. An entity
// the household can give only one item for, or that its lender never takes,
// says so and is held to that number (a place of the definition never turns
// into a copy). The households are built here through the model, at the
// lender that takes the entity (a lender flag of the fixture set while the
// row runs); a row may name a field whose values, one per occurrence, reach
// the message in order. The sweep fails on an entity of the sources without
// a row, and on a row for an entity the sources do not repeat.
//
// Beyond the maximum: one item more than the places gives the finding that
// names the entity and the count, and the written message with that finding
// is not ready to send.

#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVermogen.h"
#include "tests/hdn/exchange/HDNReferentieBerichten.h"

#include <QDomDocument>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

using HerhZetT = void (*)(GeschrevenBerichtT &);

QStringList herhTeksten(const QByteArray &aBericht, const QString &aPad);

// The starting point of an insurance whose premiums are entered freely.
constexpr int kHerhVrijeInvoer = 21;

// ---- the households --------------------------------------------------------------------

HuidigeSituatieDataT &herhSituatie(GeschrevenBerichtT &b)
{
    return b.dossier->HuidigeSituatie.getHuidigeSituatie();
}

// The partner owns the home she lives in as well, with a mortgage of 2015.
void herhTweeWoningen(GeschrevenBerichtT &b)
{
    herhSituatie(b)
        .OnderpandGegevens.getAnalyseOnderpand()
        .Specificatiegegevens.HuidigeWoonSituatiePartner.setValue(1);
    HSKoopFieldT &koop = herhSituatie(b).HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop;
    koop.deel(1).BedragBox1->setValue(90000.0);
    koop.deel(1).IngangsDatum->setValue(MakeDate(1, 2, 2015));
}

// The three parts of the present mortgage with their fixed-rate periods.
void herhHuidigeDelen(GeschrevenBerichtT &b)
{
    HSKoopFieldT &koop = herhSituatie(b).HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    for (int n = 1; n <= 3; ++n)
        koop.deel(n).RVP->setValue(10);
}

// The client's register obligation beside his child alimony.
void herhVerplichtingen(GeschrevenBerichtT &b)
{
    herhSituatie(b)
        .InkomenGegevens.getAnalyseInkomen()
        .SpecInkomenClient.VerplichtingenOverig.setValue(true);
}

// A single deposit beside the regular premium of the savings insurance,
// both entered freely.
void herhInleg(GeschrevenBerichtT &b)
{
    b.spaarPolis().UitgangsSituatie.setValue(kHerhVrijeInvoer);
    b.spaarPolis().Aanvangsstorting.setValue(5000.0);
}

// Two funds of the savings insurance's product, half each.
void herhFondsen(GeschrevenBerichtT &b)
{
    for (int i = 0; i < 2; ++i)
        b.spaarPolis().Fondskeuze.addNew().Verdeling.setValue(50);
}

// The application says a policy is running and names two.
void herhLopendePolissen(GeschrevenBerichtT &b)
{
    b.spaarPolis().HDNLXLopendePolisJN.setValue(true);
    b.spaarPolis().HDNLXPolisnummer2.setValue(QStringLiteral("P-2"));
}

// An existing term-life insurance continued unchanged beside the
// construction's.
void herhBestaandeRisicoPolis(GeschrevenBerichtT &b)
{
    AnalyseBestaandeVoorzieningenDataT &bestaand =
        herhSituatie(b).BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    RisicoVerzekeringDataT &polis = bestaand.BestaandeRisicoPolissen.addNew();
    polis.Product.setValue(QStringLiteral("XXXXRIS"));
    polis.Verzekerden.setValue(0);
    polis.Looptijd.setValue(15);
    polis.BestaandePolisVerwerking.setValue(22);
    polis.BestaandBeginDatum.setValue(MakeDate(1, 3, 2016));
    bestaand.AantalBestaandeRisicoPolissen.setValue(1);
}

// The client receives alimony and was given a gift.
void herhAlimentatieEnGift(GeschrevenBerichtT &b)
{
    AnalyseInkomenDataT &inkomen = herhSituatie(b).InkomenGegevens.getAnalyseInkomen();
    BijAfVerItemDataT &client = inkomen.BijAfVersClient.getBijAfVerItem();
    inkomen.SpecInkomenClient.BijtellingAlimentatie.setValue(true);
    client.AlimentatieOntvangsten.Bedrag.setValue(4800.0);
    inkomen.SpecInkomenClient.InkomenOverig.setValue(true);
    client.OverigInkomen1.Soort.setValue(21);
    client.OverigInkomen1.Bedrag.setValue(2500.0);
}

// The property's cadastral designation.
void herhKadaster(GeschrevenBerichtT &b)
{
    OnderpandItemDataT &o =
        herhSituatie(b).OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    o.KadasterGemeente.setValue(QStringLiteral("Almere"));
    o.KadasterSectie.setValue(QStringLiteral("A"));
    o.KadasterNummer.setValue(QStringLiteral("1234"));
}

// The partner's second and third income entries, of these kinds, amounts
// and payers.
struct HerhInkomenT
{
    int soort;
    double bedrag;
    const char *naam;
};
void herhPartnerInkomens(GeschrevenBerichtT &b, const HerhInkomenT (&someInkomens)[2],
                         TDateTime aSinds)
{
    AnalyseInkomenDataT &inkomen = herhSituatie(b).InkomenGegevens.getAnalyseInkomen();
    for (int i = 1; i <= 2; ++i) {
        const HerhInkomenT &bron = someInkomens[i - 1];
        inkomen.SpecInkomenPartner.getInkLoon(i).setValue(true);
        InkomenItemDataT &item = inkomen.LoonInkomensPartner.getItems(i);
        item.SoortDienstverband.setValue(bron.soort);
        item.Inkomen.setValue(bron.bedrag);
        item.NaamWerkgever.setValue(QString::fromLatin1(bron.naam));
        item.DatumInDienst.setValue(aSinds);
    }
}

// An unemployment and a disability benefit.
void herhUitkering(GeschrevenBerichtT &b)
{
    herhPartnerInkomens(b, {{8, 900.0, "UWV WW"}, {5, 600.0, "UWV WIA"}}, MakeDate(1, 1, 2025));
}

// A pension and an early retirement benefit.
void herhPensioenen(GeschrevenBerichtT &b)
{
    herhPartnerInkomens(
        b, {{7, 700.0, "Demonstratie Pensioenfonds"}, {20, 400.0, "Demonstratie VUT-fonds"}},
        MakeDate(1, 1, 2024));
}

// Two other incomes of the client, of the kinds the lender lists.
void herhTweeOverigeInkomens(GeschrevenBerichtT &b)
{
    AnalyseInkomenDataT &inkomen = herhSituatie(b).InkomenGegevens.getAnalyseInkomen();
    BijAfVerItemDataT &client = inkomen.BijAfVersClient.getBijAfVerItem();
    inkomen.SpecInkomenClient.InkomenOverig.setValue(true);
    client.OverigInkomen1.Soort.setValue(21);
    client.OverigInkomen1.Bedrag.setValue(2500.0);
    client.OverigInkomen2.Soort.setValue(10);
    client.OverigInkomen2.Bedrag.setValue(1200.0);
}

// ASR's arrangement: with both discounts chosen the loan carries its two
// options; without them every new loan part carries both.
void herhLeningOpties(GeschrevenBerichtT &b)
{
    b.berekening().ArrangementId.setValue(QStringLiteral("FOASRB"));
    b.berekening().FortisBoetevrij.setValue(true);
    b.berekening().FortisDalrente.setValue(true);
}
void herhDeelOpties(GeschrevenBerichtT &b)
{
    b.berekening().ArrangementId.setValue(QStringLiteral("FOASRB"));
    b.berekening().FortisBoetevrij.setValue(false);
    b.berekening().FortisDalrente.setValue(false);
}

// NN's arrangement with a commission exchanged for both a rate discount
// over the whole term and a lower closing fee on the first loan part.
void herhProvisieSpecs(GeschrevenBerichtT &b)
{
    b.berekening().ArrangementId.setValue(QStringLiteral("NN"));
    LeningdeelDataT &deel = b.constructie().LeningDelen.getItems(0);
    deel.ProvisiekeuzeAfwijkendJN.setValue(true);
    deel.UitruilPercLooptijd.setValue(0.25);
    deel.UitruilPercAfsluitprovisie.setValue(0.5);
}

// The bank covers, with an investment account beside the bank-savings
// account of the first loan part.
void herhTweeRekeningen(GeschrevenBerichtT &b)
{
    alsBancair(b);
    BeleggingsrekeningDataT &belegging =
        b.constructie().LeningDelen.getItems(0).BelegingsRekening.getBeleggingsrekening();
    belegging.Product.setValue(QStringLiteral("XXXXBEL"));
    belegging.Looptijd.setValue(30);
    belegging.Einddoel.setValue(40000.0);
    belegging.isBEW.setValue(true);
}

// The same with the account of a product without a bank-savings module (so
// it has a value at death and at its end) and a single deposit beside the
// regular one.
void herhTweeRekeningenMetInleg(GeschrevenBerichtT &b)
{
    herhTweeRekeningen(b);
    b.spaarPolis().Product.setValue(QStringLiteral("XXXXSP"));
    herhInleg(b);
}

// The bank covers with the bank-savings account invested in two funds.
void herhRekeningMetFondsen(GeschrevenBerichtT &b)
{
    herhTweeRekeningen(b);
    for (const char *fonds : {"{F1}", "{F2}"}) {
        FondsDataT &f = b.spaarPolis().Fondskeuze.addNew();
        f.FondsId.setValue(QString::fromLatin1(fonds));
        f.Verdeling.setValue(50);
    }
}

// The construction's term-life insurance replaces two running policies.
void herhRisicoLopendePolissen(GeschrevenBerichtT &b)
{
    metTweeLopendePolissen(b.constructie().RisicoVerzekering.getRisicoVerzekering());
    metTweeBestaandeRisicoPolissen(b);
}

// The income protection covers the housing costs (its cover kind 1 insures
// two amounts), for both.
void herhWoonlasten(GeschrevenBerichtT &b)
{
    b.berekening().WoonAOVKoopsomPolis1.getAOV().Dekking.setValue(1);
}

// ---- the rows --------------------------------------------------------------------------

enum class HerhBerichtT
{
    AX150,
    AX46,
    // At the shipped ING arrangement, whose lender takes the incomes entity.
    AXInkomsten,
    // At the version-46 lender when it takes the incomes entity.
    AX46Inkomsten,
    // At lender AA, which takes the other incomes of an applicant.
    AXAA,
    // At lender AU, which takes the housing-cost insurance (DL and MT, which
    // take it too, have it left out).
    AXAU,
    // At a lender that takes bank covers, version 150 and 46.
    AXBancair,
    AX46Bancair,
    // At the lender of the arrangements whose options go by their own id,
    // as it was at version 46.
    AX46Eigen,
    // At that lender (of version 88, and as it was at version 46), with a
    // loan product for every loan part.
    AXEigenMetProduct,
    AX46EigenMetProduct,
    // The same with a bank-savings module that offers two funds.
    AXBancairFondsen,
    AX46BancairFondsen,
    LXRisico,
    LXGemengd,
    TX
};

struct HerhRijT
{
    HerhBerichtT bericht;
    const char *pad;
    HerhZetT zet;
    // Kept occurrences within one parent.
    int verwacht;
    // The message writes them (false: the fields of the entity have no
    // resolver yet, or the entity is never sent).
    bool geschreven;
    // Why fewer than two.
    const char *waarom;
    // A field of the entity and its values in the first parent, in message
    // order ("|" between them): each occurrence carries its own item.
    const char *veld = nullptr;
    const char *waarden = nullptr;
};

constexpr const char *kTwee = nullptr;

const HerhRijT kHerhRijen[] = {
    // ---- the mortgage application
    {HerhBerichtT::AX150, "HuidigObject", &herhTweeWoningen, 2, true, kTwee},
    {HerhBerichtT::AX150, "HuidigObject.AanvragerBestaandeHyp", nullptr, 0, false,
     "the applicant with the present mortgage is never sent"},
    {HerhBerichtT::AX150, "HuidigObject.HuidigeFinanciering", nullptr, 1, true,
     "one present financing per home"},
    {HerhBerichtT::AX150, "HuidigObject.HuidigeFinanciering.HuidigLeningdeel", &herhHuidigeDelen, 3,
     true, kTwee},
    {HerhBerichtT::AX46, "Aanvrager", nullptr, 2, true, kTwee},
    {HerhBerichtT::AX46, "Aanvrager.WerkSituatie", nullptr, 2, true, kTwee},
    {HerhBerichtT::AX46, "Aanvrager.Verplichtingen", &herhVerplichtingen, 2, true, kTwee},
    {HerhBerichtT::AX150, "Hypotheekgever", nullptr, 2, true, kTwee},
    {HerhBerichtT::AX150, "Hypotheekgever.Werksituatie", nullptr, 2, true, kTwee},
    {HerhBerichtT::AX150, "Hypotheekgever.Verplichtingen", &herhVerplichtingen, 2, true, kTwee},
    {HerhBerichtT::AXInkomsten, "Hypotheekgever.Inkomsten.DienstBetrekking", nullptr, 2, true,
     kTwee},
    {HerhBerichtT::AXInkomsten, "Hypotheekgever.Inkomsten.Overige", &herhAlimentatieEnGift, 2, true,
     kTwee},
    {HerhBerichtT::AX150, "PartijNAWData", nullptr, 4, true, kTwee},
    {HerhBerichtT::AX150, "Notaris", nullptr, 2, true, kTwee},
    {HerhBerichtT::AX150, "Object", nullptr, 1, true, "one property per application"},
    {HerhBerichtT::AX150, "Object.KadastraleAanduiding", &herhKadaster, 1, true,
     "the dossier holds one designation"},
    {HerhBerichtT::AX150, "Lening.MaatwerkOplSpec", nullptr, 0, false,
     "not for an application with NHG"},
    {HerhBerichtT::AX46, "Lening.LeningDeel", nullptr, 5, true, kTwee},
    {HerhBerichtT::AX46, "Lening.LeningDeel.FinancieleDekking", nullptr, 1, true,
     "one insurance per loan part"},
    {HerhBerichtT::AX46, "Lening.LeningDeel.FinancieleDekking.PremieAfspraken", &herhInleg, 2, true,
     kTwee},
    {HerhBerichtT::AX46, "Lening.LeningDeel.FinancieleDekking.FondsVerdeling", &herhFondsen, 2,
     true, kTwee},
    {HerhBerichtT::AX46, "Lening.LeningDeel.FinancieleDekking.Verzekerde", nullptr, 2, true, kTwee},
    {HerhBerichtT::AX46, "Lening.LeningDeel.FinancieleDekking.VerzekeringNemer", nullptr, 2, true,
     kTwee},
    {HerhBerichtT::AX46, "Lening.LeningDeel.FinancieleDekking.VerzekerdeBedragen", nullptr, 2, true,
     kTwee},
    {HerhBerichtT::AX150, "Lening.Leningdeel", nullptr, 5, true, kTwee},
    {HerhBerichtT::AX150, "Lening.Leningdeel.FinancieleDekking", nullptr, 1, true,
     "one insurance per loan part"},
    {HerhBerichtT::AX150, "Lening.Leningdeel.FinancieleDekking.PremieAfspraken", &herhInleg, 2,
     true, kTwee},
    {HerhBerichtT::AX150, "Lening.Leningdeel.FinancieleDekking.FondsVerdeling", &herhFondsen, 2,
     true, kTwee},
    {HerhBerichtT::AX150, "Lening.Leningdeel.FinancieleDekking.Verzekerde", nullptr, 2, true,
     kTwee},
    {HerhBerichtT::AX150, "Lening.Leningdeel.FinancieleDekking.VerzekeringNemer", nullptr, 2, true,
     kTwee},
    {HerhBerichtT::AX150, "Lening.Leningdeel.FinancieleDekking.VerzekerdeBedragen", nullptr, 2,
     true, kTwee},
    {HerhBerichtT::AX150, "FinancieleDekking", &herhBestaandeRisicoPolis, 2, true, kTwee},
    {HerhBerichtT::AX150, "FinancieleDekking.Verzekerde", nullptr, 2, true, kTwee},
    {HerhBerichtT::AX150, "FinancieleDekking.VerzekeringNemer", nullptr, 2, true, kTwee},
    {HerhBerichtT::AX150, "FinancieleDekking.PremieAfspraken", nullptr, 1, true,
     "a term-life insurance has its one risk premium"},
    {HerhBerichtT::AX150, "FinancieleDekking.VerzekerdeBedragen", nullptr, 1, true,
     "a term-life insurance has its one death capital"},
    {HerhBerichtT::AX150, "AOV", nullptr, 2, true, kTwee},
    // Filled for the version-46 lender, which takes no income protection:
    // kept, not written.
    {HerhBerichtT::AX46, "WoonAOV", nullptr, 2, false, kTwee},
    {HerhBerichtT::AX46, "WoonAOV.PremieAfspraken", nullptr, 1, false,
     "one premium per income-protection policy"},
    {HerhBerichtT::AX150, "AOV.PremieAfspraken", nullptr, 1, true,
     "one premium per income-protection policy"},
    // ---- options and commission
    {HerhBerichtT::AX150, "Lening.HypotheekOpties", &herhLeningOpties, 2, true, kTwee,
     "CodeHypotheekOptiesMij",
     "AU002 ASR Basisrente korting bij boete bij vrijwillige verkoop|AU001 ASR Basisrente korting "
     "bij afzien van dalrente"},
    {HerhBerichtT::AX150, "Lening.Leningdeel.HypotheekOpties", &herhDeelOpties, 2, true, kTwee,
     "CodeHypotheekOptiesMij",
     "AU002 ASR Basisrente korting bij boete bij vrijwillige verkoop|AU001 ASR Basisrente korting "
     "bij afzien van dalrente"},
    {HerhBerichtT::AX46Eigen, "Lening.LeningDeel.HypotheekOpties", &herhDeelOpties, 2, true, kTwee,
     "CodeHypotheekOptiesMij",
     "AU002 ASR Basisrente korting bij boete bij vrijwillige verkoop|AU001 ASR Basisrente korting "
     "bij afzien van dalrente"},
    {HerhBerichtT::AX150, "Lening.ProvisieKeuze.ProvisieKeuzeSpec", nullptr, 0, false,
     "the loan specifies one commission, its closing fee, and only at Avero"},
    // With a loan product for the loan parts, as every calculated part
    // has one (without it the loan part's resolver fills none of its
    // fields).
    {HerhBerichtT::AXEigenMetProduct, "Lening.Leningdeel.ProvisieKeuze.ProvisieKeuzeSpec",
     &herhProvisieSpecs, 2, true, kTwee, "ProvisieCodeMijSpec",
     "NN007 perc prov uitruilen voor rentekort gehele looptijd|NN009 perc prov uitruilen voor "
     "korting afsluitprovisie klant"},
    // The same up to version 46, where the loan part is spelt "LeningDeel".
    {HerhBerichtT::AX46EigenMetProduct, "Lening.LeningDeel.ProvisieKeuze.ProvisieKeuzeSpec",
     &herhProvisieSpecs, 2, true, kTwee, "ProvisieCodeMijSpec",
     "NN007 perc prov uitruilen voor rentekort gehele looptijd|NN009 perc prov uitruilen voor "
     "korting afsluitprovisie klant"},
    // ---- the life applications
    {HerhBerichtT::LXRisico, "VerzekeringNemer", nullptr, 2, true, kTwee},
    {HerhBerichtT::LXRisico, "Verzekerde", nullptr, 2, true, kTwee},
    {HerhBerichtT::LXGemengd, "PremieBetaler", nullptr, 2, true, kTwee},
    {HerhBerichtT::LXGemengd, "PartijNAWData", nullptr, 3, true, kTwee},
    {HerhBerichtT::LXGemengd, "FinancieleDekking", nullptr, 1, true,
     "one insurance per life application"},
    {HerhBerichtT::LXGemengd, "FinancieleDekking.PremieAfspraken", &herhInleg, 2, true, kTwee},
    {HerhBerichtT::LXGemengd, "FinancieleDekking.Verzekerde", nullptr, 2, true, kTwee},
    {HerhBerichtT::LXGemengd, "FinancieleDekking.VerzekeringNemer", nullptr, 2, true, kTwee},
    {HerhBerichtT::LXGemengd, "FinancieleDekking.VerzekerdeBedragen", nullptr, 2, true, kTwee},
    {HerhBerichtT::LXGemengd, "FinancieleDekking.PolisLopend", &herhLopendePolissen, 2, true,
     kTwee},
    {HerhBerichtT::LXGemengd, "FinancieleDekking.FondsVerdeling", &herhFondsen, 0, false,
     "only an investment product sends its funds in a life application (Aegon's and Reaal's, whose "
     "shipped life products have no HDN receiver yet)"},
    // ---- the incomes entity
    {HerhBerichtT::AX46Inkomsten, "Aanvrager.Inkomsten.DienstBetrekking", nullptr, 2, true, kTwee,
     "Werkgever", "Demonstratie Werkgever|Demonstratie Hogeschool"},
    {HerhBerichtT::AX46Inkomsten, "Aanvrager.Inkomsten.Uitkering", &herhUitkering, 2, true, kTwee,
     "SoortUitkering", "03 WW|01 WIA"},
    {HerhBerichtT::AX46Inkomsten, "Aanvrager.Inkomsten.Pensioen", &herhPensioenen, 2, true, kTwee},
    {HerhBerichtT::AX46Inkomsten, "Aanvrager.Inkomsten.Overige", &herhAlimentatieEnGift, 2, true,
     kTwee, "SoortOverigeInkomsten", "01 Alimentatie|02 Schenking"},
    {HerhBerichtT::AXInkomsten, "Hypotheekgever.Inkomsten.Uitkering", &herhUitkering, 2, true,
     kTwee, "SoortUitkering", "03 WW|01 WIA"},
    {HerhBerichtT::AXInkomsten, "Hypotheekgever.Inkomsten.Pensioen", &herhPensioenen, 2, true,
     kTwee},
    {HerhBerichtT::AXAA, "Hypotheekgever.OverigeInkomsten", &herhTweeOverigeInkomens, 2, true,
     kTwee, "BrutoJaarBedrag", "2500.00|1200.00"},
    // ---- the bank covers
    {HerhBerichtT::AXBancair, "Lening.Leningdeel.BancaireDekking", &herhTweeRekeningen, 2, true,
     kTwee, "CodeBancaireDekking", "01 Spaarrekening|02 Beleggingsrekening (alleen fondsen)"},
    {HerhBerichtT::AXBancair, "Lening.Leningdeel.BancaireDekking.InlegAfspraken",
     &herhTweeRekeningenMetInleg, 2, true, kTwee, "SoortInleg",
     "02 Eenmalige inleg|01 Periodieke inleg"},
    {HerhBerichtT::AXBancair, "Lening.Leningdeel.BancaireDekking.Contractant", &herhTweeRekeningen,
     2, true, kTwee},
    {HerhBerichtT::AXBancair, "Lening.Leningdeel.BancaireDekking.Debiteur", &herhTweeRekeningen, 2,
     true, kTwee},
    {HerhBerichtT::AXBancair, "Lening.Leningdeel.BancaireDekking.Waarden",
     &herhTweeRekeningenMetInleg, 2, true, kTwee},
    {HerhBerichtT::AXBancairFondsen, "Lening.Leningdeel.BancaireDekking.FondsVerdeling",
     &herhRekeningMetFondsen, 2, true, kTwee, "FondsCode", "XX001|XX002"},
    {HerhBerichtT::AX46Bancair, "Lening.LeningDeel.BancaireDekking", &herhTweeRekeningen, 2, true,
     kTwee, "CodeBancaireDekking", "01 Spaarrekening|02 Beleggingsrekening (alleen fondsen)"},
    {HerhBerichtT::AX46Bancair, "Lening.LeningDeel.BancaireDekking.InlegAfspraken",
     &herhTweeRekeningenMetInleg, 2, true, kTwee},
    {HerhBerichtT::AX46Bancair, "Lening.LeningDeel.BancaireDekking.Contractant",
     &herhTweeRekeningen, 2, true, kTwee},
    {HerhBerichtT::AX46Bancair, "Lening.LeningDeel.BancaireDekking.Debiteur", &herhTweeRekeningen,
     2, true, kTwee},
    {HerhBerichtT::AX46Bancair, "Lening.LeningDeel.BancaireDekking.Waarden",
     &herhTweeRekeningenMetInleg, 2, true, kTwee},
    {HerhBerichtT::AX46BancairFondsen, "Lening.LeningDeel.BancaireDekking.FondsVerdeling",
     &herhRekeningMetFondsen, 2, true, kTwee, "FondsCode", "XX001|XX002"},
    // ---- the covers outside the loan parts
    {HerhBerichtT::AX150, "FinancieleDekking.FondsVerdeling", nullptr, 0, false,
     "the covers beside the loan parts are term-life insurances and existing policies, and an "
     "existing "
     "policy has no product module to name its funds by"},
    {HerhBerichtT::AX150, "FinancieleDekking.PolisLopend", &herhRisicoLopendePolissen, 2, true,
     kTwee, "PolisNr", "LP-1001|LP-2002"},
    {HerhBerichtT::AXAU, "WoonlastenVerzekering", &herhWoonlasten, 2, true, kTwee},
    {HerhBerichtT::AXAU, "WoonlastenVerzekering.VerzekerdeBedragen", &herhWoonlasten, 2, true,
     kTwee, "CodeWoonLastDekking", "01 Arbeidsongeschiktheid|02 Werkloosheid"},
    // ---- the valuation request
    {HerhBerichtT::TX, "Taxatie.VerbouwingsKostenSpec", nullptr, 3, true, kTwee},
    {HerhBerichtT::TX, "Opdrachtgever", nullptr, 2, true, kTwee},
    {HerhBerichtT::TX, "PartijNAWData", nullptr, 5, true, kTwee},
    {HerhBerichtT::TX, "Object.KadastraleAanduiding", &herhKadaster, 1, true,
     "the dossier holds one designation"},
};

const char *herhSoort(HerhBerichtT aBericht)
{
    switch (aBericht) {
    case HerhBerichtT::LXRisico:
    case HerhBerichtT::LXGemengd:
        return "LX";
    case HerhBerichtT::TX:
        return "TX";
    default:
        return "AX";
    }
}

// A message of a row with the lender flag it needs, set while it lives.
struct HerhOpbouwT
{
    std::shared_ptr<void> vlag;
    std::unique_ptr<GeschrevenBerichtT> bericht;
};

// The fixture's products with an annuity loan product for every loan part.
HDNProductGegevensT herhMetLeningProduct()
{
    HDNProductGegevensT p = GeschrevenBerichtT::producten();
    p.leningProduct = [](const QString &aCode) {
        auto product = std::make_shared<HypotheekBlackboxT>();
        product->GUID = aCode;
        product->naam = QStringLiteral("Demonstratie annuiteitenhypotheek");
        product->actief = true;
        product->Hypotheekvorm = 2;
        return product;
    };
    return p;
}

// The bank covers' products, the bank-savings account's module offering
// the savings insurance's two funds.
HDNProductGegevensT herhBancairMetFondsen()
{
    HDNProductGegevensT p = productenBancair();
    auto productModule = p.productModule;
    p.productModule = [productModule](const QString &aProduct) -> std::optional<HDNProductModuleT> {
        std::optional<HDNProductModuleT> m = productModule(aProduct);
        if (m && aProduct == QLatin1String("DEMOBSP")) {
            m->fondsen = productModule(QStringLiteral("XXXXSP"))->fondsen;
            m->heeftFondsen = true;
        }
        return m;
    };
    return p;
}

HerhOpbouwT herhMetVlag(const char *aCode, bool BlackboxMaatschappijT::*aVlag,
                        HDNProductGegevensT aProducten = GeschrevenBerichtT::producten())
{
    HerhOpbouwT uit;
    uit.vlag = std::make_shared<GeldverstrekkerVlagT>(QString::fromLatin1(aCode), aVlag);
    uit.bericht =
        std::make_unique<GeschrevenBerichtT>(QString::fromLatin1(aCode), std::move(aProducten));
    return uit;
}

HerhOpbouwT herhBericht(HerhBerichtT aBericht)
{
    HerhOpbouwT uit;
    switch (aBericht) {
    case HerhBerichtT::AX46:
        uit.bericht = std::make_unique<GeschrevenBerichtT>(QStringLiteral("V4"));
        break;
    case HerhBerichtT::LXRisico:
        uit.bericht = std::make_unique<GeschrevenBerichtT>(QStringLiteral("XX"));
        alsLevenRisico(*uit.bericht);
        break;
    case HerhBerichtT::LXGemengd:
        uit.bericht = std::make_unique<GeschrevenBerichtT>(QStringLiteral("XX"));
        alsLevenGemengd(*uit.bericht);
        break;
    case HerhBerichtT::TX:
        uit.bericht = std::make_unique<GeschrevenBerichtT>(QStringLiteral("DL"));
        alsTaxatie(*uit.bericht);
        break;
    case HerhBerichtT::AXInkomsten:
        uit.bericht = std::make_unique<GeschrevenBerichtT>(QStringLiteral("XX"));
        uit.bericht->berekening().ArrangementId.setValue(QStringLiteral("OB"));
        break;
    case HerhBerichtT::AX46Inkomsten:
        uit = herhMetVlag("V4", &BlackboxMaatschappijT::WerksituatieUitgefaseerdJN);
        break;
    case HerhBerichtT::AXAA:
        uit.bericht = std::make_unique<GeschrevenBerichtT>(QStringLiteral("AA"));
        break;
    case HerhBerichtT::AXAU:
        uit.bericht = std::make_unique<GeschrevenBerichtT>(QStringLiteral("AU"));
        break;
    case HerhBerichtT::AXBancair:
        uit = herhMetVlag("DL", &BlackboxMaatschappijT::BancaireDekkingJN, productenBancair());
        break;
    case HerhBerichtT::AX46Bancair:
        uit = herhMetVlag("V4", &BlackboxMaatschappijT::BancaireDekkingJN, productenBancair());
        break;
    case HerhBerichtT::AX46Eigen:
        uit.vlag = std::make_shared<GeldverstrekkerWaardeT<int>>(
            QStringLiteral("V8"), &BlackboxMaatschappijT::HDNversie, 46);
        uit.bericht = std::make_unique<GeschrevenBerichtT>(QStringLiteral("V8"));
        break;
    case HerhBerichtT::AXEigenMetProduct:
        uit.bericht =
            std::make_unique<GeschrevenBerichtT>(QStringLiteral("V8"), herhMetLeningProduct());
        break;
    case HerhBerichtT::AX46EigenMetProduct:
        uit.vlag = std::make_shared<GeldverstrekkerWaardeT<int>>(
            QStringLiteral("V8"), &BlackboxMaatschappijT::HDNversie, 46);
        uit.bericht =
            std::make_unique<GeschrevenBerichtT>(QStringLiteral("V8"), herhMetLeningProduct());
        break;
    case HerhBerichtT::AXBancairFondsen:
        uit = herhMetVlag("DL", &BlackboxMaatschappijT::BancaireDekkingJN, herhBancairMetFondsen());
        break;
    case HerhBerichtT::AX46BancairFondsen:
        uit = herhMetVlag("V4", &BlackboxMaatschappijT::BancaireDekkingJN, herhBancairMetFondsen());
        break;
    default:
        uit.bericht = std::make_unique<GeschrevenBerichtT>(QStringLiteral("DL"));
        break;
    }
    return uit;
}

// ---- counting ---------------------------------------------------------------------------

// The prepared top-level occurrences of a name that are sent.
std::vector<const HDNEntiteitT *> herhTop(const HDNObjectT &o, const QString &aNaam)
{
    std::vector<const HDNEntiteitT *> uit;
    const auto neem = [&](const HDNEntiteitT *e) {
        if (e && e->Naam == aNaam && e->Opnemen)
            uit.push_back(e);
    };
    for (int l = 0; l < kHDNAantalLijsten; ++l)
        for (int i = 0; i < o.getBRCount(HDNBerichtLijstT(l)); ++i)
            neem(&o.getBR(HDNBerichtLijstT(l), i));
    for (const HDNEntiteitT *e : {o.Header(), o.TussenPersoon(), o.Lening(), o.Taxatie()})
        neem(e);
    return uit;
}

// The most kept occurrences of the path's last entity within one parent.
int herhGehouden(const HDNObjectT &o, const QStringList &aPad)
{
    std::vector<const HDNEntiteitT *> ouders = herhTop(o, aPad.first());
    if (aPad.size() == 1)
        return int(ouders.size());
    for (int n = 1; n < aPad.size(); ++n) {
        std::vector<const HDNEntiteitT *> kinderen;
        int meeste = 0;
        for (const HDNEntiteitT *ouder : ouders) {
            int hier = 0;
            for (const auto &[naam, kind] : ouder->Entiteiten)
                if (naam == aPad[n] && kind->Opnemen) {
                    kinderen.push_back(kind.get());
                    ++hier;
                }
            meeste = std::max(meeste, hier);
        }
        if (n == aPad.size() - 1)
            return meeste;
        ouders = std::move(kinderen);
    }
    return 0;
}

// The most elements of the path's last entity within one parent element.
int herhGeschreven(const QByteArray &aBericht, const QStringList &aPad)
{
    QDomDocument d;
    d.setContent(aBericht);
    std::vector<QDomElement> ouders = {d.documentElement()};
    int meeste = 0;
    for (const QString &naam : aPad) {
        std::vector<QDomElement> kinderen;
        meeste = 0;
        for (const QDomElement &ouder : ouders) {
            int hier = 0;
            for (QDomElement e = ouder.firstChildElement(naam); !e.isNull();
                 e = e.nextSiblingElement(naam)) {
                kinderen.push_back(e);
                ++hier;
            }
            meeste = std::max(meeste, hier);
        }
        ouders = std::move(kinderen);
    }
    return meeste;
}

// Every entity of our definition sources that allows more than one
// occurrence, as "AX Lening.Leningdeel".
QStringList herhHerhaalbaar()
{
    QStringList uit;
    for (HDNBerichtSoortT soort :
         {HDNBerichtSoortT::AX, HDNBerichtSoortT::LX, HDNBerichtSoortT::TX}) {
        QDomDocument d;
        d.setContent(HDNDefinitieBron(soort));
        const std::function<void(const QDomElement &, const QString &, bool)> loop =
            [&](const QDomElement &anOuder, const QString &aPad, bool aTop) {
                for (const QDomElement &e : HDNElementKinderen(anOuder)) {
                    if (!aTop && e.tagName() != QLatin1String("Entiteit"))
                        continue;
                    const QString pad = (aPad.isEmpty() ? QString() : aPad + QLatin1Char('.')) +
                                        e.attribute(QStringLiteral("naam"));
                    if (e.attribute(QStringLiteral("maxAantal")).toInt() > 1)
                        uit << HDNBerichtSoortTekst(soort) + QLatin1Char(' ') + pad;
                    loop(e, pad, false);
                }
            };
        loop(d.documentElement(), QString(), true);
    }
    return uit;
}

} // namespace

TEST(HDNHerhalingen, EveryRepeatableEntityOfTheDefinitionsHasItsRow)
{
    QSet<QString> gedekt;
    for (const HerhRijT &r : kHerhRijen)
        gedekt.insert(QString::fromLatin1(herhSoort(r.bericht)) + QLatin1Char(' ') +
                      QLatin1String(r.pad));
    const QStringList herhaalbaar = herhHerhaalbaar();
    // The sources list the repeatable entities of all three kinds.
    EXPECT_GT(herhaalbaar.size(), 60);
    for (const QString &pad : herhaalbaar)
        EXPECT_TRUE(gedekt.contains(pad)) << pad.toStdString() << " has no row";
    // And no row stands for an entity the sources no longer repeat (an
    // entity listed twice with one place each repeats as well: its row
    // shows two).
    for (const HerhRijT &r : kHerhRijen) {
        const QString pad =
            QString::fromLatin1(herhSoort(r.bericht)) + QLatin1Char(' ') + QLatin1String(r.pad);
        EXPECT_TRUE(herhaalbaar.contains(pad) || r.verwacht >= 2)
            << pad.toStdString() << " is not repeatable";
    }
}

TEST(HDNHerhalingen, TheHouseholdsItemsAreAllInTheMessage)
{
    for (const HerhRijT &r : kHerhRijen) {
        SCOPED_TRACE(std::string(herhSoort(r.bericht)) + " " + r.pad);
        const HerhOpbouwT opbouw = herhBericht(r.bericht);
        GeschrevenBerichtT *const b = opbouw.bericht.get();
        if (r.zet)
            r.zet(*b);
        ASSERT_TRUE(b->object.PrepareMessage(b->opties))
            << b->meldingen.join(QLatin1Char('\n')).toStdString();
        const HDNGecontroleerdBerichtT bericht = SchrijfGecontroleerdHDNBericht(b->object);
        EXPECT_EQ(bericht.bevindingen.join(QLatin1Char('\n')).toStdString(), "");
        const QStringList pad = QString::fromLatin1(r.pad).split(QLatin1Char('.'));
        EXPECT_EQ(herhGehouden(b->object, pad), r.verwacht);
        EXPECT_EQ(herhGeschreven(bericht.bytes, pad), r.geschreven ? r.verwacht : 0);
        if (r.verwacht < 2) {
            EXPECT_NE(r.waarom, nullptr) << "fewer than two needs its reason";
        }
        if (r.veld) {
            const QStringList waarden = QString::fromUtf8(r.waarden).split(QLatin1Char('|'));
            EXPECT_EQ(herhTeksten(bericht.bytes, QString::fromLatin1(r.pad) + QLatin1Char('.') +
                                                     QLatin1String(r.veld))
                          .mid(0, waarden.size()),
                      waarden);
        }
    }
}

namespace {

// The texts of the elements at a path, in message order.
QStringList herhTeksten(const QByteArray &aBericht, const QString &aPad)
{
    QDomDocument d;
    d.setContent(aBericht);
    std::vector<QDomElement> lagen = {d.documentElement()};
    for (const QString &naam : aPad.split(QLatin1Char('.'))) {
        std::vector<QDomElement> volgende;
        for (const QDomElement &ouder : lagen)
            for (QDomElement e = ouder.firstChildElement(naam); !e.isNull();
                 e = e.nextSiblingElement(naam))
                volgende.push_back(e);
        lagen = std::move(volgende);
    }
    QStringList uit;
    for (const QDomElement &e : lagen)
        uit << e.text();
    return uit;
}

HDNGecontroleerdBerichtT herhSchrijf(GeschrevenBerichtT &b)
{
    if (!b.object.PrepareMessage(b.opties))
        return {};
    return SchrijfGecontroleerdHDNBericht(b.object);
}

// ---- beyond the maximum -------------------------------------------------------------------

// A third employment and an unspecified income beside the business of the
// client: five work situations for four places.
void herhVijfWerksituaties(GeschrevenBerichtT &b)
{
    AnalyseInkomenDataT &inkomen = herhSituatie(b).InkomenGegevens.getAnalyseInkomen();
    inkomen.SpecInkomenClient.getInkLoon(2).setValue(true);
    InkomenItemDataT &derde = inkomen.LoonInkomensClient.getItems(2);
    derde.SoortDienstverband.setValue(0);
    derde.Inkomen.setValue(800.0);
    derde.NaamWerkgever.setValue(QStringLiteral("Demonstratie Sportschool"));
    derde.DatumInDienst.setValue(MakeDate(1, 1, 2021));
    inkomen.SpecInkomenClient.InkomenZelfstandige.setValue(true);
    ZelfstandigInkomenGegevensFieldT &onderneming =
        inkomen.ZelfstandigInkomenGegevens.getObject().ClientGegevens;
    onderneming.NaamOnderneming.setValue(QStringLiteral("Jan Advies"));
    onderneming.StartDatumOnderneming.setValue(MakeDate(1, 1, 2020));
    onderneming.Bedrag3.setValue(6000.0);
    inkomen.SpecInkomenClient.Inkomen.setValue(3000.0);
}

// Six more new loan parts: eleven with the three moving ones, for ten
// places.
void herhElfLeningdelen(GeschrevenBerichtT &b)
{
    LeningdeelArrayFieldT &delen = b.constructie().LeningDelen;
    for (int i = 0; i < 6; ++i) {
        LeningdeelDataT &deel = delen.addNew();
        deel.Arrangement.setValue(delen.getItems(1).Arrangement.getValue());
        deel.BedragBox1.setValue(5000.0);
        deel.Looptijd.setValue(30);
        deel.Rente.setValue(4.1);
    }
}

// Twenty register obligations beside the child alimony: 21 for 20 places.
void herhEenentwintigVerplichtingen(GeschrevenBerichtT &b)
{
    AnalyseInkomenDataT &inkomen = herhSituatie(b).InkomenGegevens.getAnalyseInkomen();
    inkomen.SpecInkomenClient.VerplichtingenOverig.setValue(true);
    for (int i = 1; i < 20; ++i) {
        VerplichtingBKRDataT &v = inkomen.Verplichtingen.addNew();
        v.Soort.setValue(1);
        v.Contractant.setValue(0);
        v.UitstaandSaldo.setValue(1000.0 + i);
        v.Maandtermijn.setValue(20.0);
    }
}

} // namespace

TEST(HDNHerhalingen, TheReferenceHouseholdSendsEveryJobLoanPartRenovationLineAndInsuredAmount)
{
    for (const char *geldverstrekker : {"DL", "V4"}) {
        SCOPED_TRACE(geldverstrekker);
        GeschrevenBerichtT ax{QString::fromLatin1(geldverstrekker)};
        const HDNGecontroleerdBerichtT bericht = herhSchrijf(ax);
        EXPECT_TRUE(bericht.isVerzendbaar())
            << bericht.bevindingen.join(QLatin1Char('\n')).toStdString();
        const bool nieuw = QLatin1String(geldverstrekker) == QLatin1String("DL");
        const QString aanvrager =
            nieuw ? QStringLiteral("Hypotheekgever") : QStringLiteral("Aanvrager");
        const QString werk =
            nieuw ? QStringLiteral("Werksituatie") : QStringLiteral("WerkSituatie");
        const QString deel =
            nieuw ? QStringLiteral("Lening.Leningdeel") : QStringLiteral("Lening.LeningDeel");
        // The client's two jobs; the partner's job and business.
        EXPECT_EQ(
            herhTeksten(bericht.bytes,
                        aanvrager + QLatin1Char('.') + werk + QStringLiteral(".Werkgever")),
            QStringList({QStringLiteral("Demonstratie Werkgever"),
                         QStringLiteral("Demonstratie Hogeschool"),
                         QStringLiteral("Demonstratie Zorg"), QStringLiteral("Anna Ontwerp")}));
        // The three parts of the present mortgage.
        EXPECT_EQ(herhTeksten(bericht.bytes, deel + QStringLiteral(".NrBestaandLeningdeel")),
                  QStringList({QStringLiteral("H-4711-1"), QStringLiteral("H-4711-2"),
                               QStringLiteral("H-4711-3")}));
        // The savings insurance's death and survival capital (the
        // investment account of the second part follows, without a target).
        EXPECT_EQ(
            herhTeksten(bericht.bytes,
                        deel + QStringLiteral(".FinancieleDekking.VerzekerdeBedragen.VerzekerdKap"))
                .mid(0, 2),
            QStringList({QStringLiteral("150000.00"), QStringLiteral("200000.00")}));
    }

    GeschrevenBerichtT lx{QStringLiteral("XX")};
    alsLevenGemengd(lx);
    const HDNGecontroleerdBerichtT leven = herhSchrijf(lx);
    EXPECT_TRUE(leven.isVerzendbaar()) << leven.bevindingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(herhTeksten(leven.bytes,
                          QStringLiteral("FinancieleDekking.VerzekerdeBedragen.SoortVerzekerdKap")),
              QStringList({QStringLiteral("01 Verzekerd bedrag bij overlijden"),
                           QStringLiteral("02 Verzekerd bedrag bij leven/expiratie")}));
    // The premium is the dossier's, paid monthly.
    ASSERT_EQ(lx.spaarPolis().Premie.getValue(), 125.0);
    EXPECT_EQ(
        herhTeksten(leven.bytes, QStringLiteral("FinancieleDekking.PremieAfspraken.PremieBedrag")),
        QStringList({QStringLiteral("125.00")}));
    EXPECT_EQ(herhTeksten(leven.bytes,
                          QStringLiteral("FinancieleDekking.PremieAfspraken.BetalingsTermijn")),
              QStringList({QStringLiteral("01 per maand")}));

    GeschrevenBerichtT tx{QStringLiteral("DL")};
    alsTaxatie(tx);
    const HDNGecontroleerdBerichtT taxatie = herhSchrijf(tx);
    EXPECT_TRUE(taxatie.isVerzendbaar())
        << taxatie.bevindingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(herhTeksten(taxatie.bytes,
                          QStringLiteral("Taxatie.VerbouwingsKostenSpec.VerbouwingsSpecificatie")),
              QStringList({QStringLiteral("11 Keuken"), QStringLiteral("99 Anders"),
                           QStringLiteral("12 Badkamer")}));
}

TEST(HDNHerhalingen, OneItemMoreThanTheMaximumIsAFindingNeverASilentCut)
{
    struct GevalT
    {
        HerhZetT zet;
        const char *pad;
        int aantal;
        int plaatsen;
        // All findings of the message, this one first.
        int bevindingen;
    };
    const GevalT gevallen[] = {
        {&herhVijfWerksituaties, "Hypotheekgever.Werksituatie", 5, 4, 2},
        {&herhElfLeningdelen, "Lening.Leningdeel", 11, 10, 1},
        {&herhEenentwintigVerplichtingen, "Hypotheekgever.Verplichtingen", 21, 20, 1},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.pad);
        GeschrevenBerichtT b{QStringLiteral("DL")};
        g.zet(b);
        const HDNGecontroleerdBerichtT bericht = herhSchrijf(b);
        const QString bevinding =
            HDNTeVeelBevinding(QString::fromLatin1(g.pad), g.aantal, g.plaatsen);
        EXPECT_TRUE(bericht.bevindingen.contains(bevinding))
            << bericht.bevindingen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(bevinding.contains(QString::fromLatin1(g.pad)));
        EXPECT_TRUE(bevinding.contains(QString::number(g.aantal)));
        EXPECT_FALSE(bericht.isVerzendbaar());
        // The places are filled all the same, and the message stays within
        // the schema: the finding comes first, and no schema finding
        // follows (a fourth work situation still misses the date of the
        // business the fifth would have carried).
        EXPECT_EQ(herhGehouden(b.object, QString::fromLatin1(g.pad).split(QLatin1Char('.'))),
                  g.plaatsen);
        ASSERT_FALSE(bericht.bevindingen.isEmpty());
        EXPECT_EQ(bericht.bevindingen.first(), bevinding);
        EXPECT_EQ(bericht.bevindingen.size(), g.bevindingen)
            << bericht.bevindingen.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(HDNHerhalingen, AMessageThatWasNotPreparedIsNotWritten)
{
    GeschrevenBerichtT b{QStringLiteral("DL")};
    const HDNGecontroleerdBerichtT bericht = SchrijfGecontroleerdHDNBericht(b.object);
    EXPECT_TRUE(bericht.bytes.isEmpty());
    EXPECT_FALSE(bericht.isVerzendbaar());
    EXPECT_EQ(bericht.bevindingen,
              QStringList(QStringLiteral("Er is geen voorbereid HDN-bericht om te schrijven.")));
}

namespace {

// The schema element of an entity path below the message root; null when
// the version has no such entity.
QDomElement herhSchemaElement(const QDomDocument &aSchema, const QStringList &aPad)
{
    QDomElement huidig = aSchema.documentElement().firstChildElement(QStringLiteral("xs:element"));
    for (const QString &naam : aPad) {
        const QDomElement reeks = huidig.firstChildElement(QStringLiteral("xs:complexType"))
                                      .firstChildElement(QStringLiteral("xs:sequence"));
        QDomElement gevonden;
        for (QDomElement e = reeks.firstChildElement(QStringLiteral("xs:element")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("xs:element")))
            if (e.attribute(QStringLiteral("name")) == naam)
                gevonden = e;
        if (gevonden.isNull())
            return {};
        huidig = gevonden;
    }
    return huidig;
}

} // namespace

TEST(HDNHerhalingen, TheSchemaCarriesTheMaximumOfEveryRepeatableEntity)
{
    struct VersieT
    {
        HDNBerichtSoortT soort;
        int versie;
    };
    const VersieT versies[] = {{HDNBerichtSoortT::AX, 46},
                               {HDNBerichtSoortT::AX, 62},
                               {HDNBerichtSoortT::AX, 150},
                               {HDNBerichtSoortT::LX, 150},
                               {HDNBerichtSoortT::TX, 80}};
    QHash<QString, int> gevonden;
    for (const VersieT &v : versies) {
        const QByteArray definitie = MaakHDNDefinitie(HDNDefinitieBron(v.soort), v.soort, v.versie);
        QDomDocument bron;
        ASSERT_TRUE(bron.setContent(definitie));
        QDomDocument schema;
        ASSERT_TRUE(schema.setContent(MaakHDNSchema(bron.documentElement(), v.soort)));
        for (const QString &regel : herhHerhaalbaar()) {
            if (!regel.startsWith(HDNBerichtSoortTekst(v.soort) + QLatin1Char(' ')))
                continue;
            const QStringList pad = regel.mid(3).split(QLatin1Char('.'));
            const QDomElement element = herhSchemaElement(schema, pad);
            if (element.isNull())
                continue;
            // The entity in the definition of this version, with its maximum:
            // an entity listed more than once (one occurrence per listing)
            // has the sum of its listings' maxima.
            QDomElement def = bron.documentElement();
            int maximum = 0;
            for (const QString &naam : pad) {
                QDomElement volgende;
                maximum = 0;
                for (const QDomElement &e : HDNElementKinderen(def))
                    if (e.attribute(QStringLiteral("naam")) == naam &&
                        e.tagName() != QLatin1String("Veld")) {
                        volgende = e;
                        maximum += e.attribute(QStringLiteral("maxAantal")).toInt();
                    }
                def = volgende;
            }
            ASSERT_FALSE(def.isNull()) << regel.toStdString();
            EXPECT_EQ(element.attribute(QStringLiteral("maxOccurs")), QString::number(maximum))
                << regel.toStdString() << " at version " << v.versie;
            ++gevonden[regel];
        }
    }
    // Every repeatable entity is in the schema of at least one version.
    for (const QString &regel : herhHerhaalbaar())
        EXPECT_TRUE(gevonden.contains(regel)) << regel.toStdString();
}
