// The refusals of the outside parties where a setting is missing, held
// against the office settings form itself: every row names a tab the form
// has and, on that tab, fields the form shows by that caption; the text the
// adviser reads names both. The tabs and fields are read from the form, so a
// renamed tab or field fails here. The form fits a laptop's screen, and the
// settings behind the new fields are kept where their clients read them.

#include "core/platform/InstellingWeigeringen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "exchange/central/TarvoWebservice.h"
#include "exchange/counters/NTSteller.h"
#include "exchange/survey/SYDKlant.h"
#include "exchange/webimport/WebLinks.h"
#include "hdn/exchange/transport/HDNKanaal.h"
#include "products/calculationservice/FondsenMozaiek.h"
#include "tests/shell/office/KantoorTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kantoortest;

namespace {

// The caption of a field as the form shows it: without its colon and
// accelerator.
QString veldNaamKaal(QString aTekst)
{
    aTekst.remove(QLatin1Char('&'));
    aTekst = aTekst.trimmed();
    if (aTekst.endsWith(QLatin1Char(':')))
        aTekst.chop(1);
    return aTekst.trimmed();
}

// The captions of the fields on a tab, each the label of an edit, a combo
// or a check box.
QStringList veldenOpTab(const QWidget &aTab)
{
    QStringList velden;
    for (const QLabel *label : aTab.findChildren<QLabel *>())
        if (label->buddy() || !label->text().isEmpty())
            velden << veldNaamKaal(label->text());
    for (const QCheckBox *vink : aTab.findChildren<QCheckBox *>())
        velden << veldNaamKaal(vink->text());
    return velden;
}

QString leesWerkplek(const char *aSleutel, const char *aNaam)
{
    const RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QLatin1String(aSleutel), false);
    return reg.readString(QLatin1String(aNaam)).value_or(QString());
}

// The settings of a program folder of the test's own.
class WeigeringProgrammaMapT
{
public:
    WeigeringProgrammaMapT() { PlatformPathsT::setProgramFile(QDir(fMap.path()).filePath(QStringLiteral("tarvo"))); }
    ~WeigeringProgrammaMapT() { PlatformPathsT::setProgramFile(QString()); }

private:
    QTemporaryDir fMap;
};

} // namespace

TEST(InstellingWeigeringen, EveryRefusalNamesATabOfTheOfficeSettingsAndFieldsOnIt)
{
    TfrmKantoorInstellingen form;
    ASSERT_FALSE(InstellingWeigeringen().empty());
    for (const InstellingWeigeringT &rij : InstellingWeigeringen()) {
        const QString tabblad = QString::fromUtf8(rij.tabblad);
        SCOPED_TRACE(rij.wat);
        const QWidget *tab = form.tab(tabblad);
        ASSERT_NE(tab, nullptr) << "no tab \"" << rij.tabblad << "\" in " << form.tabCaptions().join('|').toStdString();
        const QStringList velden = veldenOpTab(*tab);
        const QString tekst = Weigering(rij);
        EXPECT_TRUE(tekst.contains(QStringLiteral("tabblad \"%1\"").arg(tabblad))) << tekst.toStdString();
        EXPECT_TRUE(tekst.startsWith(QString::fromUtf8(rij.wat) + QStringLiteral(" is niet ingesteld"))) << tekst.toStdString();
        int aantal = 0;
        for (const char *veld : rij.velden) {
            if (!veld)
                continue;
            ++aantal;
            const QString naam = QString::fromUtf8(veld);
            EXPECT_TRUE(velden.contains(naam)) << "no field \"" << veld << "\" on tab \"" << rij.tabblad
                                               << "\": " << velden.join('|').toStdString();
            EXPECT_TRUE(tekst.contains(QLatin1Char('"') + naam + QLatin1Char('"'))) << tekst.toStdString();
        }
        EXPECT_GE(aantal, 1);
        EXPECT_TRUE(tekst.contains(aantal == 1 ? QStringLiteral(" het veld \"") : QStringLiteral(" de velden \"")))
            << tekst.toStdString();
    }
}

// Worked example of the sentence: one field, two fields, and a
// consequence after it.
TEST(InstellingWeigeringen, TheRefusalReadsAsOneSentenceWithTheTabAndTheFields)
{
    EXPECT_EQ(Weigering(OntbrekendT::Knab),
              QStringLiteral("De vergelijkingsdienst voor bankpakketten van Knab is niet ingesteld: vul in de "
                             "kantoorinstellingen op tabblad \"Knab\" het veld \"Server vergelijkingsdienst\" in."));
    EXPECT_EQ(Weigering(OntbrekendT::INGRenteTool),
              QStringLiteral("De rentetool van Oranjebank is niet ingesteld: vul in de kantoorinstellingen op tabblad "
                             "\"Oranjebank Rentetool\" de velden \"Server\" en \"API-sleutel\" in."));
    EXPECT_EQ(Weigering(OntbrekendT::NNEK),
              QStringLiteral("De aanvraagdienst van NNEK is niet ingesteld: vul in de kantoorinstellingen op tabblad "
                             "\"NNEK\" de velden \"Adres aanvraagdienst\", \"Naamruimte aanvraagdienst\" en "
                             "\"Applicatiesleutel\" in. Het openingsformulier kan daarom niet worden opgevraagd."));
}

// Every tab fits a laptop's screen of 1366 x 768 with its title bar.
TEST(InstellingWeigeringen, TheOfficeSettingsFitALaptopScreen)
{
    TfrmKantoorInstellingen form;
    const QSize minimum = form.minimumSizeHint();
    EXPECT_LE(minimum.height(), 768 - 40) << minimum.height();
    EXPECT_LE(minimum.width(), 1366) << minimum.width();
    EXPECT_LE(form.height(), 768 - 40);
}

// The fields added for the parties that had none: typed, kept where the
// party's own client reads them (the key in the secret store only), shown
// again by the next dialog.
TEST(InstellingWeigeringen, TheNewFieldsAreKeptWhereTheirClientsReadThem)
{
    const WeigeringProgrammaMapT map;
    ScriptedDialogServiceT dialogs;
    GeheimenT geheimen;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    struct VeldT
    {
        QLineEdit *TfrmKantoorInstellingen::*edit;
        const char *tekst;
    };
    const VeldT velden[] = {
        {&TfrmKantoorInstellingen::edtNNEKAdres, "https://nnek.voorbeeld.nl/FMWebService3.asmx"},
        {&TfrmKantoorInstellingen::edtNNEKNaamruimte, "http://nnek.voorbeeld.nl/"},
        {&TfrmKantoorInstellingen::edtNNEKApplicatiesleutel, "Nnek-Sleutel-7"},
        {&TfrmKantoorInstellingen::edtKnabHost, "knab.voorbeeld.nl"},
        {&TfrmKantoorInstellingen::edtCentraleDienstHost, "centraal.voorbeeld.nl"},
        {&TfrmKantoorInstellingen::edtNTStellerHost, "teller.nts.voorbeeld.nl"},
        {&TfrmKantoorInstellingen::edtSYDHost, "syd.voorbeeld.nl"},
        {&TfrmKantoorInstellingen::edtKTOBeheerWachtwoord, "Kto-Beheer-8"},
        {&TfrmKantoorInstellingen::edtKlantProfielDienst, "https://profiel.voorbeeld.nl"},
        {&TfrmKantoorInstellingen::edtLegalGeneralAdres, "https://lg.voorbeeld.nl/soap"},
        {&TfrmKantoorInstellingen::edtHDNKanaalAdres, "https://hdn.voorbeeld.nl/bericht"},
    };
    {
        KantoorControllerT controller(spion.diensten(opslag));
        EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &, TfrmKantoorInstellingen &f) {
            for (const VeldT &v : velden)
                (f.*v.edit)->setText(QLatin1String(v.tekst));
            EXPECT_EQ(f.edtNNEKApplicatiesleutel->echoMode(), QLineEdit::Password);
            EXPECT_EQ(f.edtKTOBeheerWachtwoord->echoMode(), QLineEdit::Password);
            f.btnOK->click();
        }));
    }
    {
        KantoorControllerT controller(spion.diensten(opslag));
        EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &, TfrmKantoorInstellingen &f) {
            for (const VeldT &v : velden)
                EXPECT_EQ((f.*v.edit)->text(), QLatin1String(v.tekst));
            f.btnOK->click();
        }));
    }
    // As the clients read them.
    const FondsenMozaiekInstellingenT nnek = FondsenMozaiekInstellingenT::lees();
    EXPECT_EQ(nnek.liveAdres, QStringLiteral("https://nnek.voorbeeld.nl/FMWebService3.asmx"));
    EXPECT_EQ(nnek.ns, QStringLiteral("http://nnek.voorbeeld.nl/"));
    // The program's client reads the program's secret store, which the test
    // replaced by its own for the office settings only.
    EXPECT_EQ(KantoorGeheimFieldT::secretStore().get(FondsenMozaiekInstellingenT::kSleutelNaam),
              QStringLiteral("Nnek-Sleutel-7"));
    EXPECT_EQ(TarvoWebserviceAdres().host(), QStringLiteral("centraal.voorbeeld.nl"));
    EXPECT_EQ(SYDAdres().host(), QStringLiteral("syd.voorbeeld.nl"));
    EXPECT_EQ(leesWerkplek("Knabservice", "Host"), QStringLiteral("knab.voorbeeld.nl"));
    EXPECT_EQ(leesWerkplek("NTSteller", "Host"), QStringLiteral("teller.nts.voorbeeld.nl"));
    EXPECT_EQ(leesWerkplek("LegalGeneral", "Adres"), QStringLiteral("https://lg.voorbeeld.nl/soap"));
    // The office's channel wins over what any HDN installation names.
    EXPECT_EQ(HDNKanaalAdres(QString()), QUrl(QStringLiteral("https://hdn.voorbeeld.nl/bericht")));
    RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + HDNKanaalTeksten::kSleutel, true)
        .deleteValue(HDNKanaalTeksten::kAdres);
    EXPECT_TRUE(GetWebLink(weblinks::kKlantProfielService).startsWith(QStringLiteral("https://profiel.voorbeeld.nl")))
        << GetWebLink(weblinks::kKlantProfielService).toStdString();
    // The survey's administrator password: the setting names the store's
    // entry, the store holds it.
    EXPECT_TRUE(leesWerkplek("", "KTOBeheerWachtwoord").startsWith(QStringLiteral("secretstore:")));
    EXPECT_EQ(KantoorGeheimFieldT::secretStore().get(leesWerkplek("", "KTOBeheerWachtwoord").mid(12)),
              QStringLiteral("Kto-Beheer-8"));
    QFile instellingen(RegistryRootFile(ProductRegistryRoot()));
    ASSERT_TRUE(instellingen.open(QIODevice::ReadOnly));
    const QByteArray tekst = instellingen.readAll();
    for (const char *geheim : {"Nnek-Sleutel-7", "Kto-Beheer-8"})
        EXPECT_FALSE(tekst.contains(geheim)) << geheim;
}

// Unigarant's switch for plain FTP stands on and greyed for any server that
// is not this machine; for one on this machine (or none: the demonstration
// server here) it can be switched off.
TEST(InstellingWeigeringen, TheUnigarantTlsSwitchOnlyAppliesToThisMachine)
{
    const WeigeringProgrammaMapT map;
    ScriptedDialogServiceT dialogs;
    GeheimenT geheimen;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    KantoorControllerT controller(spion.diensten(opslag));
    EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &, TfrmKantoorInstellingen &f) {
        EXPECT_FALSE(f.lblUnigarantTLS->text().isEmpty());
        EXPECT_TRUE(f.chkbxUnigarantTLS->isEnabled()) << "no server: the demonstration server on this machine";
        for (const char *lokaal : {"127.0.0.1", "localhost", "::1"}) {
            f.edtUnigarantHost->setText(QLatin1String(lokaal));
            EXPECT_TRUE(f.chkbxUnigarantTLS->isEnabled()) << lokaal;
        }
        f.chkbxUnigarantTLS->setChecked(false);
        for (const char *ander : {"ftp.unigarant.nl", "127.0.0.2", "192.168.1.10"}) {
            f.edtUnigarantHost->setText(QLatin1String(ander));
            EXPECT_FALSE(f.chkbxUnigarantTLS->isEnabled()) << ander;
            EXPECT_TRUE(f.chkbxUnigarantTLS->isChecked()) << ander;
        }
        f.btnOK->click();
    }));
    EXPECT_EQ(leesWerkplek("Unigarant", "TLS"), QString()) << "on, as it was: nothing to store";
}
