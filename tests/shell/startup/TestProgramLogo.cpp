// The logo and icon of the wizard windows as a new adviser meets them: a
// fresh installation has no office logo, so the advice wizard and the
// create-dossier wizard (a reduced window without a logo) open without a
// message; after the program's start the advice wizard shows the program's
// own logo, installed in the layout folder, and both windows its icon; a
// logo file that is there but no picture still gives the warning; an
// office's own logo is shown and never overwritten.

#include "core/base/Dates.h"
#include "shell/dossier/DossierWizards.h"
#include "shell/startup/ProgramStart.h"

#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/ui/advice/DossierWizardTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

using namespace dossier_wizard_test;

namespace {

const QStringList kLogoBestanden = {QStringLiteral("logo.bmp"), QStringLiteral("logo.png"),
                                    QStringLiteral("logo.ico")};

class ProgramLogo : public ProgramWizardTest
{
protected:
    ProgramLogo() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        // The layout folder of an installation of its own: the installation
        // beside the test programs is shared by the test processes running
        // at the same time, which must not meet this test's broken logo.
        ASSERT_TRUE(fInstallatie.isValid());
        ASSERT_TRUE(QDir(fInstallatie.path()).mkpath(QStringLiteral("data/database")));
        const QString dataMap = fInstallatie.filePath(QStringLiteral("data/database"));
        EnvironmentInstellingenObjectT::setDataMapProvider([dataMap] { return dataMap; });
        ruimOp();
        EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
        startMetDossier(QStringLiteral("Aankoop Smit"), QStringLiteral("Smit"), [](NewDossierDataT &) {});
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        EnvironmentInstellingenObjectT::setDataMapProvider({});
    }

    QTemporaryDir fInstallatie;

    static QString layout() { return EnvironmentInstellingenObjectT::getInstance().getLayoutSpecialFolder(); }
    static QString pad(const QString &aNaam) { return QDir(layout()).filePath(aNaam); }
    static void ruimOp()
    {
        for (const QString &naam : kLogoBestanden)
            QFile::remove(pad(naam));
    }
    static QByteArray inhoud(const QString &aNaam)
    {
        QFile bestand(pad(aNaam));
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    // "Nieuw dossier maken" on the dossier tab; aKijk runs in the create
    // wizard's window, which the adviser then closes (its question of the
    // close box answered yes).
    void nieuwDossier(const std::function<void(WizardControllerT &)> &aKijk)
    {
        auto *nieuw = browse->form()->dossierPanel()->findChild<QPushButton *>(QStringLiteral("btnNewDossier"));
        ASSERT_NE(nieuw, nullptr);
        ModalScriptT script;
        script.step([&] {
            auto *aanmaken = dynamic_cast<DossierAanmakenWizardControllerT *>(ActiveWizardController());
            ASSERT_TRUE(aanmaken);
            script.setWizard(aanmaken);
            aKijk(*aanmaken);
            dialogs.addAnswer(IDYES);
            aanmaken->View()->CloseButton()->click();
        });
        script.run([&] { nieuw->click(); });
        const DossierWizardTekstenT &teksten = DossierWizardTeksten::kAanmaken;
        for (const QString &tekst : dialogs.texts())
            EXPECT_TRUE(tekst == teksten.sluitVraag || tekst == teksten.sluitWaarschuwing) << tekst.toStdString();
        dialogs.clear();
    }
};

TEST_F(ProgramLogo, AFreshHomeOpensBothWizardsWithoutAMessageAndTheAdviceWizardWithTheProgramsLogo)
{
    // Before anything is installed (a layout folder the program may not
    // write): no logo, and not a word about it.
    nieuwDossier([&](WizardControllerT &) {
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    });

    // The program's start installs its own logo and icon.
    InstalleerLogoEnIcoon(layout());
    EXPECT_TRUE(QFileInfo::exists(pad(QStringLiteral("logo.bmp"))));
    EXPECT_TRUE(QFileInfo::exists(pad(QStringLiteral("logo.ico"))));
    EXPECT_FALSE(QFileInfo::exists(pad(QStringLiteral("logo.png"))));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    nieuwDossier([&](WizardControllerT &aWizard) {
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(aWizard.View()->windowIcon().isNull());
    });
    openFromBrowseWithoutMessages();
    EXPECT_TRUE(wizard->View()->HasLogo());
    EXPECT_FALSE(wizard->View()->windowIcon().isNull());
    // The window with the logo, for whoever looks at it.
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-logo.png"))));
    }
}

TEST_F(ProgramLogo, ALogoFileThatIsNoPictureStillGivesTheWarningAndStays)
{
    {
        QFile kapot(pad(QStringLiteral("logo.bmp")));
        QDir().mkpath(layout());
        ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
        kapot.write("geen afbeelding");
    }
    openWizard();
    ASSERT_EQ(dialogs.requests().size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Fout bij inladen van logo afbeelding"));
    EXPECT_TRUE(dialogs.requests().at(0).text.startsWith(QStringLiteral("Een of meerdere bestanden zijn beschadigd.")));
    EXPECT_TRUE(dialogs.requests().at(0).text.endsWith(QStringLiteral("Bestand: ") + pad(QStringLiteral("logo.bmp"))));
    EXPECT_FALSE(wizard->View()->HasLogo());
    EXPECT_EQ(inhoud(QStringLiteral("logo.bmp")), QByteArray("geen afbeelding")) << "never replaced";
}

TEST_F(ProgramLogo, AnOfficesOwnLogoIsShownAndNeverOverwritten)
{
    QDir().mkpath(layout());
    QImage eigen(120, 30, QImage::Format_RGB32);
    eigen.fill(Qt::red);
    ASSERT_TRUE(eigen.save(pad(QStringLiteral("logo.bmp")), "BMP"));
    const QByteArray voor = inhoud(QStringLiteral("logo.bmp"));

    // The program's start installs only what is absent: the icon.
    InstalleerLogoEnIcoon(layout());
    EXPECT_TRUE(QFileInfo::exists(pad(QStringLiteral("logo.ico"))));
    EXPECT_FALSE(QFileInfo::exists(pad(QStringLiteral("logo.png"))));
    EXPECT_EQ(inhoud(QStringLiteral("logo.bmp")), voor);
    nieuwDossier([&](WizardControllerT &) {
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    });
    openFromBrowseWithoutMessages();
    const QPixmap getoond = wizard->View()->findChild<QLabel *>(QStringLiteral("logo"))->pixmap();
    EXPECT_EQ(getoond.size(), QSize(120, 30));
    EXPECT_EQ(getoond.toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(inhoud(QStringLiteral("logo.bmp")), voor);
}

} // namespace
