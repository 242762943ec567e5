// The request pages of the tab "Taxatie" in the advice wizard on a real
// dossier: the NTS page, the valuation platform's page and the Fitrex page
// (their rules, checks and sends; the transport is the test's own).

#include "tests/pages/PageTestSupport.h"
#include "tests/shell/LoopbackHttpServer.h"
#include "tests/support/StandinDienst.h"
#include "ui/adapters/ControlAdapters.h"

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "pages/valuation/FitrexPage.h"
#include "pages/valuation/NTSPage.h"
#include "pages/valuation/TaxatieFormulier.h"
#include "pages/valuation/TaxatieProces.h"
#include "pages/valuation/Vijfpunt20Page.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QCoreApplication>

using namespace page_test;

namespace {

// An FTP connection that keeps what was put.
class OpgeslagenFtpT : public FtpVerbindingT
{
public:
    explicit OpgeslagenFtpT(QStringList &someGezet, int aTraagMs = 0) : fGezet(someGezet), fTraagMs(aTraagMs) {}
    QStringList lijst(const QString &) override { return {}; }
    void haal(const QString &, const QString &, const QString &) override {}
    void zet(const QString &, const QString &aBron) override
    {
        if (fTraagMs > 0)
            QThread::msleep(fTraagMs);
        fGezet << aBron;
    }
    void verwijder(const QString &, const QString &) override {}

private:
    QStringList &fGezet;
    int fTraagMs;
};

struct BuitenwereldT
{
    QTemporaryDir map;
    int ntsNummer = 4711;
    QStringList gezet;
    // A slow server: an upload takes this long.
    int traagMs = 0;
    QList<NTStelTellingT> tellingen;
    QList<FormulierVeldenT> formulieren;
    bool formulierGenomen = true;
    QUrl fitrex;
    // Set: the platform's form goes out for real, to this address.
    QUrl vijfpunt20;
    // The office's list of estate agents.
    QList<VerkopendMakelaarT> kantoorMakelaars;
};

TaxatieDienstenT testDiensten(BuitenwereldT &aWereld)
{
    TaxatieDienstenT d;
    d.kantoor = [&aWereld] {
        TaxatieKantoorT k;
        k.bedrijfsnaam = QStringLiteral("Advies Demonstratie");
        k.straatnaam = QStringLiteral("Dorpsstraat");
        k.adresregel = QStringLiteral("Dorpsstraat 1");
        k.email = QStringLiteral("info@demonstratie.nl");
        k.telefoon = QStringLiteral("030-123 45 67");
        k.postcode = QStringLiteral("3511 AA");
        k.plaatsnaam = QStringLiteral("Utrecht");
        k.ntsNummer = aWereld.ntsNummer;
        k.gebruikers = {{QStringLiteral("adviseur"), QStringLiteral("Jansen"), QStringLiteral("J."), {},
                         QStringLiteral("j@demonstratie.nl"), QStringLiteral("030-1")}};
        k.makelaarGegevens = aWereld.kantoorMakelaars;
        return std::optional<TaxatieKantoorT>(k);
    };
    d.geldverstrekker = [](const QString &) { return QStringLiteral("Bank Demonstratie"); };
    d.klantnummer = [] { return QStringLiteral("K-123"); };
    d.tel = [&aWereld](const NTStelTellingT &aTelling) { aWereld.tellingen << aTelling; };
    d.nts = [&aWereld] {
        NTSDienstenT n;
        n.server = [] {
            FtpServerT s;
            s.host = QStringLiteral("127.0.0.1");
            return s;
        };
        n.verbinding = [&aWereld](const FtpServerT &) {
            return std::make_unique<OpgeslagenFtpT>(aWereld.gezet, aWereld.traagMs);
        };
        n.tel = [&aWereld](const NTStelTellingT &aTelling) { aWereld.tellingen << aTelling; };
        n.rapportMap = [&aWereld] { return aWereld.map.filePath(QStringLiteral("uitvoer")); };
        n.gebruikersnaam = [] { return QStringLiteral("ADVISEUR"); };
        n.geldverstrekker = [](const QString &) { return QStringLiteral("Bank Demonstratie"); };
        return n;
    };
    d.vijfpunt20 = [&aWereld](const FormulierVeldenT &someVelden) {
        aWereld.formulieren << someVelden;
        if (!aWereld.vijfpunt20.isEmpty())
            return PostVijfpunt20Formulier(aWereld.vijfpunt20, someVelden);
        if (!aWereld.formulierGenomen)
            throw ETarvoError(QStringLiteral("HTTP/1.1 500 van de taxatiedienst"));
        return QString();
    };
    d.fitrex = [&aWereld] {
        FitrexDienstenT f;
        f.adres = [&aWereld] { return aWereld.fitrex; };
        f.tel = [&aWereld](const NTStelTellingT &aTelling) { aWereld.tellingen << aTelling; };
        return f;
    };
    return d;
}

class TaxatieAanvraagTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            NTSProcessControllerT::FabriekenT f;
            f[size_t(TaxatieSlotT::NTS)] = [this] {
                return std::make_unique<NTSPageControllerT>(testDiensten(wereld));
            };
            f[size_t(TaxatieSlotT::Vijfpunt20)] = [this] {
                return std::make_unique<Vijfpunt20PageControllerT>(testDiensten(wereld));
            };
            f[size_t(TaxatieSlotT::Fitrex)] = [this] {
                return std::make_unique<FitrexPageControllerT>(testDiensten(wereld));
            };
            aSituatie.AddTab(tabNTS, std::make_unique<NTSProcessControllerT>(f));
        };
    }

    TaxatieDataT &taxatie() { return w.dossier().getTijdelijkAdvies().Taxatieaanvraag.getTaxatie(); }
    PersoonsGegevensFieldT &klant() { return w.hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens; }

    // What an NTS request needs: the selling agent, the kind of valuation,
    // his fee and how the client is reached.
    void vulNTSAanvraag()
    {
        taxatie().NTSnaamVerkMak.setValue(QStringLiteral("Makelaardij Noord"));
        taxatie().NTSplaatsVerkMak.setValue(QStringLiteral("Zwolle"));
        taxatie().NTStelVerkMak.setValue(QStringLiteral("038-1234567"));
        taxatie().NTSTypeTax.setValue(0);
        taxatie().NTSpromilageVerkMak.setValue(4);
        klant().HOTelefoonNrPrive.setValue(QStringLiteral("030-7654321"));
        klant().HOEMailAdres.setValue(QStringLiteral("klant@example.nl"));
    }

    void openMet(int aTaxatieVia)
    {
        taxatie().TaxatieVia.setValue(aTaxatieVia);
        w.open(dmHypotheekberekening);
        w.wizard->SetRequiredCheck(true);
        w.wizard->SelectTabPage(tabNTS);
        w.run();
        w.dialogs.clear();
    }

    template <class P> P *pagina() const { return w.page<P>(); }
    static void kies(EnumerationControlAdapterT &anAdapter, int aWaarde)
    {
        anAdapter.SetValue(aWaarde);
        anAdapter.DoChange();
    }

    BuitenwereldT wereld;
    PageWizardT w;
};

} // namespace

namespace {

// The estate agent and the option of a request through the platform.
void vulVijfpunt20(TaxatieDataT &t)
{
    t.vijfpunt20naamVerkMak.setValue(QStringLiteral("Makelaardij Noord"));
    t.vijfpunt20plaatsVerkMak.setValue(QStringLiteral("Zwolle"));
    t.vijfpunt20telVerkMak.setValue(QStringLiteral("038-1234567"));
    t.vijfpunt20Contactpersoon.setValue(QStringLiteral("P. de Vries"));
    t.vijfpunt20TaxOptie.setValue(1);
}

} // namespace

// --- NTS -----------------------------------------------------------------------------------

TEST_F(TaxatieAanvraagTest, NTSOffDisablesTheAgentButTheClientsContactIsStillDemanded)
{
    // A new calculation asks through NTS; this one does not.
    taxatie().NTSaanvragenNTS.setValue(false);
    openMet(2);
    auto *nts = pagina<NTSPageControllerT>();
    ASSERT_NE(nts, nullptr);
    NTSViewPlaneT &p = nts->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("T.2"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("NTS aanvraag"));
    EXPECT_FALSE(Aangevinkt(*p.AanvragenNTS));
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             p.NaamVerkMak, p.PlaatsVerkMak, p.TelVerkMak, p.TypeTax, p.Promillage, p.Versturen})
        EXPECT_FALSE(a->GetEnabled());
    PageWizardT::type(*p.TelefoonPrive, QString());
    PageWizardT::type(*p.EMail, QString());
    w.dialogs.clear();
    EXPECT_FALSE(nts->Validate());
    EXPECT_EQ(w.dialogs.texts().value(0), QStringLiteral("Het veld [Telefoon privé] dient ingevuld te worden."));
    PageWizardT::type(*p.TelefoonPrive, QStringLiteral("030-7654321"));
    w.dialogs.clear();
    EXPECT_FALSE(nts->Validate());
    EXPECT_EQ(w.dialogs.texts().value(0), QStringLiteral("Het veld [Email adres] dient ingevuld te worden."));

    PageWizardT::tick(*p.AanvragenNTS, true);
    EXPECT_TRUE(p.NaamVerkMak->GetEnabled() && p.NaamVerkMak->IsRequired());
    EXPECT_TRUE(p.Versturen->GetEnabled());
    EXPECT_TRUE(p.TelefoonPrive->IsRequired());
    EXPECT_TRUE(p.EMail->IsRequired());
}

TEST_F(TaxatieAanvraagTest, NTSWithoutNumberAsksAndNoChangesNothing)
{
    wereld.ntsNummer = 0;
    klant().HOTelefoonNrPrive.setValue(QStringLiteral("030-7654321"));
    klant().HOEMailAdres.setValue(QStringLiteral("klant@example.nl"));
    openMet(2);
    auto *nts = pagina<NTSPageControllerT>();
    ASSERT_NE(nts, nullptr);
    w.dialogs.addAnswer(IDNO);
    nts->Versturen();
    EXPECT_EQ(w.dialogs.texts(), QStringList{NTSPageControllerT::kGeenNTSNummer});
    EXPECT_EQ(w.dialogs.requests().value(0).caption, QStringLiteral("Bevestiging"));
    EXPECT_TRUE(wereld.gezet.isEmpty());
    EXPECT_TRUE(wereld.tellingen.isEmpty());
    EXPECT_FALSE(taxatie().NTSVerstuurd.getValue());
    EXPECT_FALSE(QDir(wereld.map.filePath(QStringLiteral("uitvoer"))).exists());
}

TEST_F(TaxatieAanvraagTest, NTSSendsOnceAndASecondRequestAsksFirst)
{
    vulNTSAanvraag();
    openMet(2);
    auto *nts = pagina<NTSPageControllerT>();
    ASSERT_NE(nts, nullptr);
    w.dialogs.addAnswer(IDYES); // the sender's confirmation
    nts->Versturen();
    EXPECT_EQ(w.dialogs.texts(),
              (QStringList{NTSTeksten::kBevestiging, NTSTeksten::kGelukt}));
    ASSERT_EQ(wereld.gezet.size(), 1);
    EXPECT_TRUE(QFileInfo(wereld.gezet[0]).fileName().startsWith(QStringLiteral("Tarvo-")));
    EXPECT_TRUE(QFileInfo(wereld.gezet[0]).absolutePath().endsWith(QStringLiteral("/NTS")));
    ASSERT_EQ(wereld.tellingen.size(), 1);
    EXPECT_EQ(wereld.tellingen[0].operatie, NTStellerOperatieT::NTStel);
    EXPECT_TRUE(taxatie().NTSVerstuurd.getValue());

    w.dialogs.clear();
    w.dialogs.addAnswer(IDNO);
    nts->Versturen();
    EXPECT_EQ(w.dialogs.texts(), QStringList{NTSPageControllerT::kOpnieuw});
    EXPECT_EQ(wereld.gezet.size(), 1);
    EXPECT_EQ(wereld.tellingen.size(), 1);
}

// --- the valuation platform -----------------------------------------------------------------

TEST_F(TaxatieAanvraagTest, Vijfpunt20RulesAndChecks)
{
    taxatie().vijfpunt20TaxatieAanvraag.setValue(false);
    openMet(1);
    auto *v = pagina<Vijfpunt20PageControllerT>();
    ASSERT_NE(v, nullptr);
    Vijfpunt20ViewPlaneT &p = v->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("T.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("5punt20 aanvraag"));
    // Off: the estate agent is neither enabled nor demanded.
    EXPECT_FALSE(p.NaamVerkMak->GetEnabled());
    EXPECT_FALSE(p.Aanvragen->GetEnabled());
    w.dialogs.clear();
    EXPECT_TRUE(v->Validate()) << w.dialogs.texts().join(" | ").toStdString();

    PageWizardT::tick(*p.TaxatieAanvraag, true);
    EXPECT_TRUE(p.NaamVerkMak->GetEnabled() && p.NaamVerkMak->IsRequired());
    EXPECT_TRUE(p.Aanvragen->GetEnabled());
    PageWizardT::type(*p.NaamVerkMak, QStringLiteral("Makelaardij Noord"));
    PageWizardT::type(*p.PlaatsVerkMak, QStringLiteral("Zwolle"));
    PageWizardT::type(*p.TelVerkMak, QStringLiteral("038-1234567"));
    PageWizardT::type(*p.Contactpersoon, QStringLiteral("P. de Vries"));

    kies(*p.TaxOptie, Vijfpunt20Optie::kBouwkundigeKeuring);
    EXPECT_TRUE(p.KubiekeMeter->GetEnabled() && p.KubiekeMeter->IsRequired());
    p.KubiekeMeter->SetValue(0);
    w.dialogs.clear();
    EXPECT_FALSE(v->Validate());
    EXPECT_EQ(w.dialogs.texts().value(0), QStringLiteral("Het veld [Kubieke meters] moet groter dan nul zijn."));
    p.KubiekeMeter->SetValue(450);
    w.dialogs.clear();
    EXPECT_TRUE(v->Validate()) << w.dialogs.texts().join(" | ").toStdString();

    kies(*p.TaxOptie, 0);
    EXPECT_FALSE(p.KubiekeMeter->GetEnabled());
    EXPECT_TRUE(p.KubiekeMeter->IsEmpty());

    kies(*p.TaxOptie, Vijfpunt20Optie::kAnders);
    w.dialogs.clear();
    EXPECT_FALSE(v->Validate());
    // Marked as required, so the framework's check of marked fields names it.
    EXPECT_TRUE(p.OptieOmsch->GetEnabled() && p.OptieOmsch->IsRequired());
    EXPECT_EQ(w.dialogs.texts().value(0),
              QStringLiteral("Het veld [Toelichting optie anders] dient ingevuld te worden."));
}

TEST_F(TaxatieAanvraagTest, Vijfpunt20TakenFormIsCountedAndMarked)
{
    vulVijfpunt20(taxatie());
    openMet(1);
    auto *v = pagina<Vijfpunt20PageControllerT>();
    ASSERT_NE(v, nullptr);
    w.dialogs.addAnswer(IDYES);
    v->Versturen();
    ASSERT_EQ(wereld.formulieren.size(), 1);
    EXPECT_EQ(wereld.formulieren[0].size(), 54);
    ASSERT_EQ(wereld.tellingen.size(), 1);
    EXPECT_EQ(wereld.tellingen[0].operatie, NTStellerOperatieT::Vijfpunt20tel);
    EXPECT_EQ(wereld.tellingen[0].tabelnaam, QStringLiteral("Vijfpunt20"));
    EXPECT_TRUE(taxatie().vijfpunt20Verstuurd.getValue());
    EXPECT_TRUE(w.dialogs.texts().contains(Vijfpunt20PageControllerT::kGelukt));

    // A second send asks first.
    w.dialogs.clear();
    w.dialogs.addAnswer(IDNO);
    v->Versturen();
    EXPECT_EQ(w.dialogs.texts(), QStringList{Vijfpunt20PageControllerT::kOpnieuw});
    EXPECT_EQ(wereld.formulieren.size(), 1);
}

TEST_F(TaxatieAanvraagTest, Vijfpunt20FormNotTakenIsNeitherCountedNorMarked)
{
    wereld.formulierGenomen = false;
    vulVijfpunt20(taxatie());
    openMet(1);
    auto *v = pagina<Vijfpunt20PageControllerT>();
    ASSERT_NE(v, nullptr);
    w.dialogs.addAnswer(IDYES);
    v->Versturen();
    EXPECT_TRUE(wereld.tellingen.isEmpty());
    EXPECT_FALSE(taxatie().vijfpunt20Verstuurd.getValue());
    EXPECT_TRUE(w.dialogs.texts().join("|").contains(Vijfpunt20PageControllerT::kFout));
}

// --- Fitrex ---------------------------------------------------------------------------------

namespace {

void vulFitrex(FitrexViewPlaneT &p)
{
    auto kies = [](EnumerationControlAdapterT &a, int aWaarde) {
        a.SetValue(aWaarde);
        a.DoChange();
    };
    kies(*p.DoelTax, 5);
    kies(*p.Verbouwing, 1);
    kies(*p.TypeTax, 0);
    PageWizardT::type(*p.Executiewaarde, 300000);
    p.NotarisDatum->SetValue(DateFromQDate(QDate(2027, 2, 1)));
    p.NotarisDatum->DoChange();
    PageWizardT::type(*p.NaamEigenaar, QStringLiteral("B. Verkoper"));
    PageWizardT::type(*p.TelefoonEigenaar, QStringLiteral("06-12 34 56 78"));
    PageWizardT::type(*p.Opmerkingen, QStringLiteral("Sleutel <achterom> & buren"));
    PageWizardT::type(*p.ContactIntermediair, QStringLiteral("J. Jansen"));
    PageWizardT::type(*p.Makelaar, QStringLiteral("Makelaardij Noord"));
    PageWizardT::type(*p.MakelaarContact, QStringLiteral("P. de Vries"));
    PageWizardT::type(*p.MakelaarAdres, QStringLiteral("Markt 1"));
    PageWizardT::type(*p.MakelaarPostcode, QStringLiteral("8011 AA"));
    PageWizardT::type(*p.MakelaarPlaats, QStringLiteral("Zwolle"));
    PageWizardT::type(*p.MakelaarTelefoon, QStringLiteral("038-123 45 67"));
}

} // namespace

TEST_F(TaxatieAanvraagTest, FitrexRequestListCarriesValuesAsTheFirmCodesThem)
{
    klant().HOTelefoonNrPrive.setValue(QStringLiteral("06-12 34 56 78"));
    openMet(8);
    auto *f = pagina<FitrexPageControllerT>();
    ASSERT_NE(f, nullptr);
    FitrexViewPlaneT &p = f->Plane();
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Fitrex aanvraag"));
    vulFitrex(p);
    struct GevalT
    {
        int doel;
        const char *code;
    };
    for (const GevalT &g : {GevalT{5, "6"}, GevalT{6, "7"}, GevalT{0, "1"}}) {
        p.DoelTax->SetValue(g.doel);
        const QStringList lijst = f->BuildRequestList();
        ASSERT_EQ(lijst.size(), 29);
        EXPECT_EQ(lijst[10], QString::fromLatin1(g.code)) << g.doel;
    }
    const QStringList lijst = f->BuildRequestList();
    EXPECT_EQ(lijst[0], QStringLiteral("Particuliere Taxatieaanvraag"));
    EXPECT_EQ(lijst[6], QStringLiteral("0612345678"));
    EXPECT_EQ(lijst[13], QStringLiteral("2027-02-01"));
    EXPECT_EQ(lijst[20], QStringLiteral("0612345678"));
    EXPECT_EQ(lijst[21], QStringLiteral("0381234567"));
    EXPECT_EQ(lijst[22], QStringLiteral("2")) << "\"Nee\"";
    EXPECT_EQ(lijst[25], QString());
    EXPECT_EQ(lijst[26], QStringLiteral("0301234567"));
}

TEST_F(TaxatieAanvraagTest, FitrexOnlyATakenRequestIsRecordedAndCounted)
{
    loopbacktest::LoopbackHttpServerT server;
    const QSslConfiguration voor = QSslConfiguration::defaultConfiguration();
    QSslConfiguration vertrouwd = voor;
    vertrouwd.addCaCertificate(server.certificate());
    QSslConfiguration::setDefaultConfiguration(vertrouwd);
    wereld.fitrex = QUrl(server.base());
    openMet(8);
    auto *f = pagina<FitrexPageControllerT>();
    ASSERT_NE(f, nullptr);
    FitrexViewPlaneT &p = f->Plane();

    // Incomplete: the checks stop it before anything leaves.
    f->Versturen();
    EXPECT_TRUE(server.requests.isEmpty());

    vulFitrex(p);
    server.answer(QString::fromLatin1(kFitrexPad), 500, "fout");
    w.dialogs.clear();
    f->Versturen();
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(w.dialogs.texts(), QStringList{FitrexTeksten::kMislukt});
    EXPECT_TRUE(wereld.tellingen.isEmpty());
    EXPECT_TRUE(p.Versturen->GetEnabled()) << "ready to send again";
    EXPECT_EQ(taxatie().FitrexVerzenddatum.getValue(), 0);

    server.answer(QString::fromLatin1(kFitrexPad), 200, "<methodResponse/>");
    w.dialogs.clear();
    f->Versturen();
    EXPECT_EQ(w.dialogs.texts(), QStringList{FitrexTeksten::kGelukt});
    ASSERT_EQ(wereld.tellingen.size(), 1);
    EXPECT_EQ(wereld.tellingen[0].operatie, NTStellerOperatieT::Fitrextel);
    EXPECT_EQ(wereld.tellingen[0].extra, f->BuildRequestList().mid(1, 9).join(QLatin1Char('_')));
    EXPECT_FALSE(p.Versturen->GetEnabled());
    EXPECT_GT(taxatie().FitrexVerzenddatum.getValue(), 0);
    QGroupBox *paneel = p.Form().Controls().group(QStringLiteral("grpbxVerzonden"));
    ASSERT_NE(paneel, nullptr);
    EXPECT_FALSE(paneel->isHidden());

    // "Nogmaals versturen" opens the send again.
    PageWizardT::tick(*p.Nogmaals, true);
    EXPECT_TRUE(p.Versturen->GetEnabled());
    QSslConfiguration::setDefaultConfiguration(voor);
}

TEST_F(TaxatieAanvraagTest, FitrexSentBeforeShowsItsMomentAndADisabledButton)
{
    taxatie().FitrexVerzenddatum.setValue(DateTimeFromQDateTime(QDateTime(QDate(2026, 11, 2), QTime(14, 30))));
    openMet(8);
    auto *f = pagina<FitrexPageControllerT>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->VerzondenEerder());
    EXPECT_FALSE(f->Plane().Versturen->GetEnabled());
    EXPECT_TRUE(f->Plane().VerzondenOp->GetCaption().startsWith(QStringLiteral("02-11-2026")));
}

// --- a send on a slow service ---------------------------------------------------------------

namespace {

// The button a click goes to, as the adviser meets it.
QAbstractButton *knopVan(ActionControlAdapterT *anAdapter)
{
    auto *knop = dynamic_cast<ButtonControlAdapterT *>(anAdapter);
    return knop ? knop->Button() : nullptr;
}

// Clicks the button again while the first send waits for the slow service;
// notes whether the button was disabled and the window kept turning.
struct TweedeKlikT
{
    explicit TweedeKlikT(QAbstractButton *aKnop, std::function<void()> aDirect)
    {
        QTimer::singleShot(150, [this, aKnop, aDirect] {
            gekomen = true;
            knopUit = !aKnop->isEnabled();
            aKnop->click();
            aDirect();
        });
    }
    bool gekomen = false;
    bool knopUit = false;
};

} // namespace

TEST_F(TaxatieAanvraagTest, FitrexTwoClicksOnASlowServiceGiveOneRequest)
{
    loopbacktest::LoopbackHttpServerT server;
    server.delayMs = 800;
    const QSslConfiguration voor = QSslConfiguration::defaultConfiguration();
    QSslConfiguration vertrouwd = voor;
    vertrouwd.addCaCertificate(server.certificate());
    QSslConfiguration::setDefaultConfiguration(vertrouwd);
    server.answer(QString::fromLatin1(kFitrexPad), 200, "<methodResponse/>");
    wereld.fitrex = QUrl(server.base());
    openMet(8);
    auto *f = pagina<FitrexPageControllerT>();
    ASSERT_NE(f, nullptr);
    FitrexViewPlaneT &p = f->Plane();
    vulFitrex(p);
    QAbstractButton *knop = knopVan(p.Versturen);
    ASSERT_NE(knop, nullptr);
    ASSERT_TRUE(knop->isEnabled());
    w.dialogs.clear();

    TweedeKlikT tweede(knop, [f] { f->Versturen(); });
    knop->click();

    EXPECT_TRUE(tweede.gekomen) << "the window turned while the request was under way";
    EXPECT_TRUE(tweede.knopUit) << "the button was disabled during the send";
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(w.dialogs.texts(), QStringList{FitrexTeksten::kGelukt});
    EXPECT_EQ(wereld.tellingen.size(), 1);
    EXPECT_FALSE(knop->isEnabled()) << "sent: closed until \"Nogmaals versturen\"";
    QSslConfiguration::setDefaultConfiguration(voor);
}

TEST_F(TaxatieAanvraagTest, Vijfpunt20TwoClicksOnASlowPlatformGiveOneRequest)
{
    loopbacktest::LoopbackHttpServerT server;
    server.delayMs = 800;
    const QSslConfiguration voor = QSslConfiguration::defaultConfiguration();
    QSslConfiguration vertrouwd = voor;
    vertrouwd.addCaCertificate(server.certificate());
    QSslConfiguration::setDefaultConfiguration(vertrouwd);
    server.answer(QString::fromLatin1(kVijfpunt20Pad), 302, "", "Location: /bedankt.asp\r\n");
    vulVijfpunt20(taxatie());
    // The platform's own post, to the slow stand-in.
    wereld.vijfpunt20 = QUrl(server.base());
    openMet(1);
    auto *v = pagina<Vijfpunt20PageControllerT>();
    ASSERT_NE(v, nullptr);
    QAbstractButton *knop = knopVan(v->Plane().Aanvragen);
    ASSERT_NE(knop, nullptr);
    w.dialogs.clear();
    w.dialogs.addAnswer(IDYES);

    TweedeKlikT tweede(knop, [v] { v->Versturen(); });
    knop->click();

    EXPECT_TRUE(tweede.gekomen);
    EXPECT_TRUE(tweede.knopUit);
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(wereld.tellingen.size(), 1);
    EXPECT_TRUE(taxatie().vijfpunt20Verstuurd.getValue());
    EXPECT_TRUE(w.dialogs.texts().contains(Vijfpunt20PageControllerT::kGelukt)) << w.dialogs.texts().join('|').toStdString();
    QSslConfiguration::setDefaultConfiguration(voor);
}

TEST_F(TaxatieAanvraagTest, NTSTwoClicksOnASlowServerGiveOneUpload)
{
    vulNTSAanvraag();
    wereld.traagMs = 800;
    openMet(2);
    auto *nts = pagina<NTSPageControllerT>();
    ASSERT_NE(nts, nullptr);
    QAbstractButton *knop = knopVan(nts->Plane().Versturen);
    ASSERT_NE(knop, nullptr);
    w.dialogs.addAnswer(IDYES); // the sender's confirmation

    TweedeKlikT tweede(knop, [nts] { nts->Versturen(); });
    knop->click();

    EXPECT_TRUE(tweede.gekomen) << "the window turned while the upload was under way";
    EXPECT_TRUE(tweede.knopUit);
    EXPECT_EQ(wereld.gezet.size(), 1);
    EXPECT_EQ(w.dialogs.texts(), (QStringList{NTSTeksten::kBevestiging, NTSTeksten::kGelukt}));
    EXPECT_TRUE(taxatie().NTSVerstuurd.getValue());
}

// The wizard's window asked to close while the upload waits for the server:
// the close waits for the send (the page the send belongs to stays), then
// comes as asked; the request went up once.
TEST_F(TaxatieAanvraagTest, NTSTheWizardClosedDuringASlowUploadClosesAfterTheSend)
{
    vulNTSAanvraag();
    wereld.traagMs = 800;
    openMet(2);
    auto *nts = pagina<NTSPageControllerT>();
    ASSERT_NE(nts, nullptr);
    QAbstractButton *knop = knopVan(nts->Plane().Versturen);
    ASSERT_NE(knop, nullptr);
    w.dialogs.addAnswer(IDYES); // the sender's confirmation

    // Counts the closes that reach the wizard's window, and keeps it open:
    // what it would do on closing is not this test's.
    struct SluitTellerT : QObject
    {
        bool bezig = true;
        int tijdensVerzenden = 0;
        int daarna = 0;
        bool eventFilter(QObject *, QEvent *anEvent) override
        {
            if (anEvent->type() != QEvent::Close)
                return false;
            ++(bezig ? tijdensVerzenden : daarna);
            anEvent->ignore();
            return true;
        }
    } teller;
    QWidget *venster = w.wizard->View()->window();
    venster->installEventFilter(&teller);
    bool gevraagd = false;
    QTimer::singleShot(150, [&] {
        gevraagd = true;
        QCoreApplication::postEvent(venster, new QCloseEvent);
    });
    knop->click();
    teller.bezig = false;
    EXPECT_TRUE(gevraagd) << "the window turned while the upload was under way";
    EXPECT_EQ(teller.tijdensVerzenden, 0) << "no close while the send holds the page";
    EXPECT_EQ(wereld.gezet.size(), 1);
    EXPECT_TRUE(taxatie().NTSVerstuurd.getValue());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(teller.daarna, 1) << "the close comes once the send is done";
    venster->removeEventFilter(&teller);
    EXPECT_EQ(wereld.gezet.size(), 1);
}

// --- the home valued, the lender, the order number ----------------------------------------

namespace {

// The lines of what the demonstration service recorded, by name.
QMap<QString, QString> vastgelegd(const QTemporaryDir &aMap, const QString &aNaam)
{
    QMap<QString, QString> uit;
    QFile f(aMap.filePath(aNaam));
    if (!f.open(QIODevice::ReadOnly))
        return uit;
    for (const QString &regel : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        uit.insert(regel.section(QLatin1Char('='), 0, 0), regel.section(QLatin1Char('='), 1));
    return uit;
}

} // namespace

// The household of the walk: P. Jansen rents at Oudegracht 10 and buys
// Biltstraat 5. Each route's demonstration service records the home it was
// asked to value; it must be the home bought.
class TaxatieAankoopTest : public TaxatieAanvraagTest
{
protected:
    void SetUp() override
    {
        TaxatieAanvraagTest::SetUp();
        klant().Straat.setValue(QStringLiteral("Oudegracht"));
        klant().Huisnummer.setValue(QStringLiteral("10"));
        klant().Postcode.setValue(QStringLiteral("3511AB"));
        klant().Plaats.setValue(QStringLiteral("Utrecht"));
        OnderpandItemDataT &pand = w.hs().OnderpandGegevens.getObject().getOnderpand().getObject();
        pand.Straat.setValue(QStringLiteral("Biltstraat"));
        pand.Huisnummer.setValue(QStringLiteral("5"));
        pand.Postcode.setValue(QStringLiteral("3572 AA"));
        pand.Plaats.setValue(QStringLiteral("Utrecht"));
        HypotheekBerekeningItemDataT &b = w.dossier().getTijdelijkAdvies();
        b.SoortScenario.setValue(ssAankoopBestaandeBouw);
        b.ArrangementId.setValue(QStringLiteral("ARR-1"));
    }

    QTemporaryDir vang;
    standintest::StandinDienstT dienst{QStringLiteral("standins/si-taxatie"), QString(), {},
                                       {{QStringLiteral("SI_CAPTURE_DIR"), vang.path()}}};
};

TEST_F(TaxatieAankoopTest, FitrexOrdersTheHomeBoughtNamesTheLenderAndKeepsTheOrderNumber)
{
    ASSERT_GT(dienst.poort(), 0);
    wereld.fitrex = QUrl(dienst.host());
    openMet(8);
    auto *f = pagina<FitrexPageControllerT>();
    ASSERT_NE(f, nullptr);
    FitrexViewPlaneT &p = f->Plane();
    EXPECT_EQ(p.ObjectAdres->GetCaption(), QStringLiteral("Biltstraat 5"));
    EXPECT_EQ(p.ObjectPostcode->GetCaption(), QStringLiteral("3572 AA"));
    EXPECT_EQ(p.KlantAdres->GetCaption(), QStringLiteral("Oudegracht 10")) << "the client still lives there";
    EXPECT_EQ(p.Geldverstrekker->GetCaption(), QStringLiteral("Bank Demonstratie")) << "the lender, not a product";
    vulFitrex(p);
    EXPECT_EQ(f->BuildRequestList().value(11), QStringLiteral("Bank Demonstratie"));
    w.dialogs.clear();
    f->Versturen();

    const QMap<QString, QString> r = vastgelegd(vang, QStringLiteral("taxatie-fitrex-adres-1.txt"));
    EXPECT_EQ(r.value("Adres"), QStringLiteral("Biltstraat 5")) << "the valuation is ordered for the home bought";
    EXPECT_EQ(r.value("Postcode"), QStringLiteral("3572 AA"));
    const QString ordernummer = r.value("Ordernummer");
    ASSERT_FALSE(ordernummer.isEmpty());
    EXPECT_EQ(w.dialogs.texts(),
              QStringList{FitrexTeksten::kGelukt + QLatin1Char('\r') + FitrexTeksten::kOrdernummer.arg(ordernummer)});
    EXPECT_EQ(taxatie().FitrexOrdernummer.getValue(), ordernummer) << "kept with the dossier";
    EXPECT_EQ(p.Ordernummer->GetCaption(), ordernummer);
}

TEST_F(TaxatieAankoopTest, ThePlatformValuesTheHomeBoughtAndKeepsTheOrderNumber)
{
    ASSERT_GT(dienst.poort(), 0);
    wereld.vijfpunt20 = QUrl(dienst.host());
    vulVijfpunt20(taxatie());
    openMet(1);
    auto *v = pagina<Vijfpunt20PageControllerT>();
    ASSERT_NE(v, nullptr);
    w.dialogs.clear();
    w.dialogs.addAnswer(IDYES);
    v->Versturen();

    const QMap<QString, QString> r = vastgelegd(vang, QStringLiteral("taxatie-vijfpunt20-adres-1.txt"));
    EXPECT_EQ(r.value("Adres"), QStringLiteral("Biltstraat 5")) << "the valuation is ordered for the home bought";
    EXPECT_EQ(r.value("Postcode"), QStringLiteral("3572 AA"));
    const QString ordernummer = r.value("Ordernummer");
    ASSERT_FALSE(ordernummer.isEmpty());
    EXPECT_TRUE(taxatie().vijfpunt20Verstuurd.getValue());
    EXPECT_EQ(taxatie().vijfpunt20Ordernummer.getValue(), ordernummer) << "kept with the dossier";
    EXPECT_TRUE(w.dialogs.texts().contains(Vijfpunt20PageControllerT::kGelukt + QLatin1Char('\r') +
                                           Vijfpunt20PageControllerT::kOrdernummer.arg(ordernummer)))
        << w.dialogs.texts().join(" | ").toStdString();
    ASSERT_EQ(wereld.formulieren.size(), 1);
    bool lender = false;
    for (const auto &[naam, waarde] : wereld.formulieren[0])
        lender = lender || (naam == QLatin1String("Hypotheekverstrekker") && waarde == QLatin1String("Bank Demonstratie"));
    EXPECT_TRUE(lender);
}

// --- the estate agent typed once ------------------------------------------------------------

TEST_F(TaxatieAanvraagTest, TheAgentTypedForNTSIsOfferedToFitrexCompletedFromTheOfficeList)
{
    taxatie().NTSnaamVerkMak.setValue(QStringLiteral("Makelaardij Noord"));
    taxatie().NTSplaatsVerkMak.setValue(QStringLiteral("Zwolle"));
    taxatie().NTStelVerkMak.setValue(QStringLiteral("038-1234567"));
    wereld.kantoorMakelaars = {
        {QStringLiteral("Makelaardij Zuid"), QStringLiteral("A. Ander"), QStringLiteral("Plein 9"),
         QStringLiteral("5611 AA"), QStringLiteral("Eindhoven"), QStringLiteral("040-1")},
        {QStringLiteral("makelaardij noord "), QStringLiteral("P. de Vries"), QStringLiteral("Markt 1"),
         QStringLiteral("8011 AA"), QStringLiteral("Kampen"), QStringLiteral("038-9999999")},
    };
    openMet(8);
    auto *f = pagina<FitrexPageControllerT>();
    ASSERT_NE(f, nullptr);
    FitrexViewPlaneT &p = f->Plane();
    EXPECT_EQ(p.Makelaar->GetText(), QStringLiteral("Makelaardij Noord"));
    // Typed on the NTS page: those win over the office list.
    EXPECT_EQ(p.MakelaarPlaats->GetText(), QStringLiteral("Zwolle"));
    EXPECT_EQ(p.MakelaarTelefoon->GetText(), QStringLiteral("038-1234567"));
    // The rest from the office's agent of the same name (case and blanks ignored).
    EXPECT_EQ(p.MakelaarContact->GetText(), QStringLiteral("P. de Vries"));
    EXPECT_EQ(p.MakelaarAdres->GetText(), QStringLiteral("Markt 1"));
    EXPECT_EQ(p.MakelaarPostcode->GetText(), QStringLiteral("8011 AA"));
    // Leaving the page keeps them in the Fitrex fields.
    f->StoreToModel();
    EXPECT_EQ(taxatie().FitrexVerkopendMak.getValue(), QStringLiteral("Makelaardij Noord"));
    EXPECT_EQ(taxatie().FitrexVerkopendMakAdres.getValue(), QStringLiteral("Markt 1"));
}

TEST_F(TaxatieAanvraagTest, APagesOwnAgentIsKeptAndOnlyCompletedByTheSameAgent)
{
    // The platform's page has its own agent; Fitrex's is another.
    taxatie().vijfpunt20TaxatieAanvraag.setValue(true);
    taxatie().vijfpunt20naamVerkMak.setValue(QStringLiteral("Makelaardij Oost"));
    taxatie().FitrexVerkopendMak.setValue(QStringLiteral("Makelaardij Noord"));
    taxatie().FitrexVerkopendMakPlaats.setValue(QStringLiteral("Zwolle"));
    taxatie().FitrexVerkopendMakContactPers.setValue(QStringLiteral("P. de Vries"));
    taxatie().NTSnaamVerkMak.setValue(QStringLiteral("Makelaardij Oost"));
    taxatie().NTStelVerkMak.setValue(QStringLiteral("053-7654321"));
    openMet(1);
    auto *v = pagina<Vijfpunt20PageControllerT>();
    ASSERT_NE(v, nullptr);
    Vijfpunt20ViewPlaneT &p = v->Plane();
    EXPECT_EQ(p.NaamVerkMak->GetText(), QStringLiteral("Makelaardij Oost"));
    EXPECT_EQ(p.TelVerkMak->GetText(), QStringLiteral("053-7654321")) << "from NTS: the same agent";
    EXPECT_TRUE(p.PlaatsVerkMak->GetText().isEmpty()) << "Zwolle is another agent's place";
    EXPECT_TRUE(p.Contactpersoon->GetText().isEmpty()) << "P. de Vries is another agent's contact";
}

// --- list values by their names -------------------------------------------------------------

TEST(NTSTypeNaamTest, TheKindAndItsFeeAreReadAsWords)
{
    struct GevalT
    {
        const char *item;
        const char *naam;
    };
    const GevalT gevallen[] = {
        {"Taxatie", "Taxatie"},
        {"Geveltaxatie;150", "Geveltaxatie (€ 150)"},
        {"Geveltaxatie;350", "Geveltaxatie (€ 350)"},
        {"Bouwkundigtaxatie;295", "Bouwkundige taxatie (€ 295)"},
        {"Geveltaxatie;", "Geveltaxatie"},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(NTSTypeNaam(QString::fromUtf8(g.item)), QString::fromUtf8(g.naam)) << g.item;
}

TEST_F(TaxatieAanvraagTest, NTSTypeListShowsNamesAndKeepsTheValueBehindThem)
{
    vulNTSAanvraag();
    taxatie().NTSTypeTax.setValue(10);
    openMet(2);
    auto *nts = pagina<NTSPageControllerT>();
    ASSERT_NE(nts, nullptr);
    auto *lijst = nts->Plane().Form().Controls().get<QComboBox>(QStringLiteral("cmbxNTSTypeTax"));
    ASSERT_NE(lijst, nullptr);
    ASSERT_EQ(lijst->count(), 23);
    for (int i = 0; i < lijst->count(); ++i)
        EXPECT_FALSE(lijst->itemText(i).contains(QLatin1Char(';'))) << lijst->itemText(i).toStdString();
    EXPECT_EQ(lijst->currentText(), QStringLiteral("Bouwkundige taxatie (€ 295)")) << "value 10 loaded";
    kies(*nts->Plane().TypeTax, 3);
    EXPECT_EQ(lijst->currentText(), QStringLiteral("Geveltaxatie (€ 200)"));
    nts->StoreToModel();
    EXPECT_EQ(taxatie().NTSTypeTax.getValue(), 3) << "the value behind the name is stored";
    EXPECT_EQ(taxatie().NTSTypeTax.getDisplayName(), QStringLiteral("Geveltaxatie;200"));
}

TEST_F(TaxatieAanvraagTest, ThePlatformOffersPurchaseAndMortgageFinancing)
{
    openMet(1);
    auto *v = pagina<Vijfpunt20PageControllerT>();
    ASSERT_NE(v, nullptr);
    auto *lijst = v->Plane().Form().Controls().get<QComboBox>(QStringLiteral("cmbxvijfpunt20TaxOptie"));
    ASSERT_NE(lijst, nullptr);
    QStringList namen;
    for (int i = 0; i < lijst->count(); ++i)
        namen << lijst->itemText(i);
    EXPECT_TRUE(namen.contains(QStringLiteral("Aankoop"))) << namen.join(" | ").toStdString();
    EXPECT_TRUE(namen.contains(QStringLiteral("Hypothecaire financiering"))) << namen.join(" | ").toStdString();
    vulVijfpunt20(taxatie());
    taxatie().vijfpunt20TaxOptie.setValue(6);
    v->LoadFromModel(w.dossier().getTijdelijkAdvies(), w.dossier().HuidigeSituatie);
    EXPECT_EQ(lijst->currentText(), QStringLiteral("Hypothecaire financiering"));
}
