// Every field an outside party's client needs, one row each: typed in the
// office settings, shown again by the dialog of the next start, used by
// the party's own client against a server of the test's (which records
// what reached it: the request and its text, or the uploaded file), and a
// changed value is what the client uses next; no password stands in clear
// in any file the program wrote.

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "exchange/creditcheck/EDRWorksKlant.h"
#include "exchange/valuation/NTSBericht.h"
#include "modules/nonlife/exchange/FTPUnigarantProcessor.h"
#include "products/calculationservice/KPRNorthWest.h"
#include "products/calculationservice/SoapEnvelop.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "tests/hdn/exchange/FtpTestServer.h"
#include "tests/shell/LoopbackHttpServer.h"
#include "tests/shell/office/KantoorTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

using namespace kantoortest;

namespace {

using EditT = QLineEdit *TfrmKantoorInstellingen::*;
using InvoerT = std::vector<std::pair<EditT, QString>>;

QString waardeVan(const InvoerT &anInvoer, EditT anEdit)
{
    for (const auto &[edit, tekst] : anInvoer)
        if (edit == anEdit)
            return tekst;
    ADD_FAILURE() << "no value for the field";
    return {};
}

enum class PartijT { NorthWest, EDRTest, EDRTeller, NTS, Unigarant };

// What a row's value does at the server when it is wrong.
enum class GevolgT {
    // The server receives the typed text in the request (a login).
    TekstKomtAan,
    // Nothing reaches the server (an address, a port, an FTP login, TLS).
    NietsKomtAan,
};

struct PartijVeldT
{
    const char *naam;
    PartijT partij;
    // None: Unigarant's TLS switch.
    EditT edit;
    // Another value than the server's, typed the second time.
    const char *anders;
    GevolgT gevolg;
    bool geheim = false;
};

void PrintTo(const PartijVeldT &aRij, std::ostream *aUit)
{
    *aUit << aRij.naam;
}

// The server of one party and the party's client in the program's own
// settings, reading what the dialog stored.
class PartijServerT
{
public:
    virtual ~PartijServerT() = default;
    // The fields of the party as they must be typed for this server.
    virtual InvoerT invoer() const = 0;
    // One call of the party's client.
    virtual void roep() = 0;
    // What reached the server: requests or files.
    virtual int ontvangen() const = 0;
    // The text of the last request (empty for FTP).
    virtual QByteArray laatsteTekst() const { return {}; }
    // The reason the server could not start.
    virtual QString fout() const { return {}; }
};

class HttpPartijT : public PartijServerT
{
public:
    explicit HttpPartijT(PartijT aPartij) : fPartij(aPartij), fServer(false) {}

    InvoerT invoer() const override
    {
        switch (fPartij) {
        case PartijT::NorthWest:
            return {{&TfrmKantoorInstellingen::edtUWSGebruiker, QStringLiteral("nw-kantoor")},
                    {&TfrmKantoorInstellingen::edtUWSWachtwoord, QStringLiteral("Uws Geheim-1")},
                    {&TfrmKantoorInstellingen::edtUWSAdres, fServer.base() + QLatin1String(soap::kPad)}};
        case PartijT::EDRTest:
            return {{&TfrmKantoorInstellingen::edtEDRTestAdres, fServer.base()}};
        default:
            return {{&TfrmKantoorInstellingen::edtEDRwebtellerHost, fServer.base()}};
        }
    }
    void roep() override
    {
        switch (fPartij) {
        case PartijT::NorthWest: {
            const std::optional<UwsAanmeldingT> aanmelding = UwsAanmeldingT::lees();
            ASSERT_TRUE(aanmelding) << "the login typed on the tab";
            TKPRNorthWest aanvraag(*aanmelding);
            TQDWUniversalWebservice().Execute(aanvraag);
            break;
        }
        case PartijT::EDRTest:
            if (auto dienst = MaakEdrWorks(EdrWorksAdres(true)))
                try {
                    dienst->roep(EdrWorksVerzoekT{});
                } catch (const std::exception &) {
                    // The test server's empty answer: only the request counts.
                }
            break;
        default:
            if (auto teller = MaakEDRwebteller(EDRwebtellerAdres()))
                try {
                    teller->tel(EDRwebtellerTellingT{});
                } catch (const std::exception &) {
                }
            break;
        }
    }
    int ontvangen() const override { return int(fServer.requests.size()); }
    QByteArray laatsteTekst() const override { return fServer.bodies.isEmpty() ? QByteArray() : fServer.bodies.last(); }

private:
    PartijT fPartij;
    loopbacktest::LoopbackHttpServerT fServer;
};

class FtpPartijT : public PartijServerT
{
public:
    explicit FtpPartijT(PartijT aPartij) : fPartij(aPartij)
    {
        QDir(fServer.root()).mkpath(UnigarantFtpTeksten::kMap);
    }

    InvoerT invoer() const override
    {
        const QString poort = QString::number(fServer.poort());
        if (fPartij == PartijT::NTS)
            return {{&TfrmKantoorInstellingen::edtNTSHost, QStringLiteral("127.0.0.1")},
                    {&TfrmKantoorInstellingen::edtNTSPoort, poort},
                    {&TfrmKantoorInstellingen::edtNTSGebruiker, ftp_test::kGebruiker},
                    {&TfrmKantoorInstellingen::edtNTSWachtwoord, ftp_test::kWachtwoord},
                    {&TfrmKantoorInstellingen::edtNTSCABestand, fServer.caBestand()}};
        return {{&TfrmKantoorInstellingen::edtUnigarantHost, QStringLiteral("127.0.0.1")},
                {&TfrmKantoorInstellingen::edtUnigarantPoort, poort},
                {&TfrmKantoorInstellingen::edtUnigarantGebruiker, ftp_test::kGebruiker},
                {&TfrmKantoorInstellingen::edtUnigarantWachtwoord, ftp_test::kWachtwoord},
                {&TfrmKantoorInstellingen::edtUnigarantCABestand, fServer.caBestand()}};
    }
    void roep() override
    {
        QTemporaryDir map;
        const QString bestand = QDir(map.path()).filePath(QStringLiteral("aanvraag-%1.xml").arg(++fNummer));
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<aanvraag/>");
        f.close();
        if (fPartij == PartijT::NTS) {
            // The NTS upload's server and connection as the program's sender
            // takes them.
            const NTSDienstenT nts = NTSDienstenT::programma();
            try {
                const FtpServerT server = nts.server();
                if (!server.host.isEmpty())
                    nts.verbinding(server)->zet(QString(), bestand);
            } catch (const std::exception &) {
                // Refused: nothing arrived.
            }
            return;
        }
        FTPUnigarantProcessorT(
            [](const QString &) {
                // Its failure text: the server's folder tells what arrived.
            })
            .sendFile(bestand);
    }
    int ontvangen() const override
    {
        const QString map = fPartij == PartijT::NTS ? fServer.root()
                                                    : QDir(fServer.root()).filePath(UnigarantFtpTeksten::kMap);
        return int(QDir(map).entryList({QStringLiteral("aanvraag-*.xml")}, QDir::Files).size());
    }
    QString fout() const override { return fServer.fout; }

private:
    PartijT fPartij;
    ftp_test::FtpTestServerT fServer;
    int fNummer = 0;
};

std::unique_ptr<PartijServerT> maakServer(PartijT aPartij)
{
    if (aPartij == PartijT::NTS || aPartij == PartijT::Unigarant)
        return std::make_unique<FtpPartijT>(aPartij);
    return std::make_unique<HttpPartijT>(aPartij);
}

const PartijVeldT kVelden[] = {
    {"NorthWestGebruiker", PartijT::NorthWest, &TfrmKantoorInstellingen::edtUWSGebruiker, "nw-ander-kantoor",
     GevolgT::TekstKomtAan},
    {"NorthWestWachtwoord", PartijT::NorthWest, &TfrmKantoorInstellingen::edtUWSWachtwoord, "Uws Ander-2",
     GevolgT::TekstKomtAan, true},
    {"NorthWestAdres", PartijT::NorthWest, &TfrmKantoorInstellingen::edtUWSAdres, "http://127.0.0.1:1/UWS.svc",
     GevolgT::NietsKomtAan},
    {"EDRTestAdres", PartijT::EDRTest, &TfrmKantoorInstellingen::edtEDRTestAdres, "http://127.0.0.1:1",
     GevolgT::NietsKomtAan},
    {"EDRTellerHost", PartijT::EDRTeller, &TfrmKantoorInstellingen::edtEDRwebtellerHost, "http://127.0.0.1:1",
     GevolgT::NietsKomtAan},
    {"NTSHost", PartijT::NTS, &TfrmKantoorInstellingen::edtNTSHost, "127.0.0.2", GevolgT::NietsKomtAan},
    {"NTSPoort", PartijT::NTS, &TfrmKantoorInstellingen::edtNTSPoort, "1", GevolgT::NietsKomtAan},
    {"NTSGebruiker", PartijT::NTS, &TfrmKantoorInstellingen::edtNTSGebruiker, "iemand-anders", GevolgT::NietsKomtAan},
    {"NTSWachtwoord", PartijT::NTS, &TfrmKantoorInstellingen::edtNTSWachtwoord, "fout-ftp-2", GevolgT::NietsKomtAan,
     true},
    {"NTSCABestand", PartijT::NTS, &TfrmKantoorInstellingen::edtNTSCABestand, "/geen/ca.pem", GevolgT::NietsKomtAan},
    {"UnigarantHost", PartijT::Unigarant, &TfrmKantoorInstellingen::edtUnigarantHost, "127.0.0.2",
     GevolgT::NietsKomtAan},
    {"UnigarantPoort", PartijT::Unigarant, &TfrmKantoorInstellingen::edtUnigarantPoort, "1", GevolgT::NietsKomtAan},
    {"UnigarantGebruiker", PartijT::Unigarant, &TfrmKantoorInstellingen::edtUnigarantGebruiker, "iemand-anders",
     GevolgT::NietsKomtAan},
    {"UnigarantWachtwoord", PartijT::Unigarant, &TfrmKantoorInstellingen::edtUnigarantWachtwoord, "fout-ftp-2",
     GevolgT::NietsKomtAan, true},
    {"UnigarantCABestand", PartijT::Unigarant, &TfrmKantoorInstellingen::edtUnigarantCABestand, "/geen/ca.pem",
     GevolgT::NietsKomtAan},
    // The server demands TLS: switched off, its login is refused.
    {"UnigarantTLS", PartijT::Unigarant, nullptr, nullptr, GevolgT::NietsKomtAan},
};

class KantoorPartijVeld : public ::testing::TestWithParam<PartijVeldT>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        // The program's folders, all the test's own: the settings beside
        // the program, the user's (with the secret store) and his data.
        QDir().mkpath(pad("bin"));
        // The requests name the program's version: its file must be there.
        QFile programma(pad("bin/tarvo"));
        ASSERT_TRUE(programma.open(QIODevice::WriteOnly));
        programma.close();
        PlatformPathsT::setProgramFile(pad("bin/tarvo"));
        PlatformPathsT::setUserConfigFolder(pad("config"));
        PlatformPathsT::setUserDataFolder(pad("data"));
        PlatformPathsT::setMachineSettingsFolder(pad("machine"));
        ReadRegistryConfig();
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
    }
    void TearDown() override
    {
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
        PlatformPathsT::resetOverrides();
        ReadRegistryConfig();
    }
    QString pad(const char *aRelatief) const { return fMap.path() + QLatin1Char('/') + QString::fromLatin1(aRelatief); }

    // One dialog as after a start of the program: aHandler types, OK.
    bool dialoog(const std::function<void(TfrmKantoorInstellingen &)> &aHandler)
    {
        KantoorControllerT controller(fSpion.diensten(fOpslag));
        return draai(controller, fKantoor, [&](KantoorControllerT &, TfrmKantoorInstellingen &f) {
            aHandler(f);
            f.btnOK->click();
        });
    }

    // Every file under the test's folders that holds aTekst in clear.
    QStringList bestandenMet(const QString &aTekst) const
    {
        QStringList met;
        for (QDirIterator it(fMap.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(aTekst.toUtf8()))
                met << f.fileName();
        }
        return met;
    }

    QTemporaryDir fMap;
    ScriptedDialogServiceT fDialogs;
    FakeOpslagT fOpslag;
    DienstenSpionT fSpion;
    KantoorDataT &fKantoor = standaardKantoor(fOpslag);
};

} // namespace

TEST_P(KantoorPartijVeld, IsTypedKeptUsedByItsClientAndNoSecretIsInAFile)
{
    const PartijVeldT &rij = GetParam();
    const std::unique_ptr<PartijServerT> server = maakServer(rij.partij);
    if (!server->fout().isEmpty()) {
        TARVO_SKIP_OR_FAIL_IN_CI("FTP-testserver niet beschikbaar: " << server->fout().toStdString());
    }
    const InvoerT invoer = server->invoer();
    const QString goed = rij.edit ? waardeVan(invoer, rij.edit) : QString();

    // Typed as the server asks, the TLS switch left on.
    ASSERT_TRUE(dialoog([&](TfrmKantoorInstellingen &f) {
        for (const auto &[edit, tekst] : invoer)
            (f.*edit)->setText(tekst);
        EXPECT_TRUE(f.chkbxUnigarantTLS->isChecked());
    }));
    // On disk, where the next start reads it: the settings file, or for a
    // password only the secret store.
    if (rij.edit && !rij.geheim) {
        QFile instellingen(RegistryRootFile(ProductRegistryRoot()));
        ASSERT_TRUE(instellingen.open(QIODevice::ReadOnly));
        EXPECT_TRUE(instellingen.readAll().contains(goed.toUtf8())) << goed.toStdString();
    }
    // The next start's dialog shows it.
    ASSERT_TRUE(dialoog([&](TfrmKantoorInstellingen &f) {
        if (rij.edit) {
            EXPECT_EQ((f.*rij.edit)->text(), goed);
        } else {
            EXPECT_TRUE(f.chkbxUnigarantTLS->isChecked());
        }
    }));
    // The client uses it: the server received the call.
    ASSERT_NO_FATAL_FAILURE(server->roep());
    ASSERT_EQ(server->ontvangen(), 1) << "with the value typed";
    if (rij.gevolg == GevolgT::TekstKomtAan) {
        EXPECT_TRUE(server->laatsteTekst().contains(goed.toUtf8())) << server->laatsteTekst().toStdString();
    }

    // Changed, the client uses the new value.
    ASSERT_TRUE(dialoog([&](TfrmKantoorInstellingen &f) {
        if (rij.edit)
            (f.*rij.edit)->setText(QString::fromUtf8(rij.anders));
        else
            f.chkbxUnigarantTLS->setChecked(false);
    }));
    ASSERT_NO_FATAL_FAILURE(server->roep());
    if (rij.gevolg == GevolgT::TekstKomtAan) {
        ASSERT_EQ(server->ontvangen(), 2);
        EXPECT_TRUE(server->laatsteTekst().contains(rij.anders)) << server->laatsteTekst().toStdString();
        EXPECT_FALSE(server->laatsteTekst().contains(goed.toUtf8()));
    } else {
        EXPECT_EQ(server->ontvangen(), 1) << "the changed value does not reach this server";
    }

    if (rij.geheim) {
        for (const QString &tekst : {goed, QString::fromUtf8(rij.anders)})
            EXPECT_EQ(bestandenMet(tekst), QStringList()) << tekst.toStdString();
    }
    EXPECT_TRUE(fDialogs.texts().isEmpty()) << fDialogs.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Velden, KantoorPartijVeld, ::testing::ValuesIn(kVelden),
                         [](const ::testing::TestParamInfo<PartijVeldT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });
