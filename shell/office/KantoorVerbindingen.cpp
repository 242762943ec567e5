// The office settings dialog's actions beyond the office record: the
// head-office connection tests, the survey-service users, a new office, and
// the company logo with the output folder.

#include "core/base/Exceptions.h"
#include "core/platform/Utility.h"
#include "model/ModelKantoor.h"
#include "shell/office/KantoorController.h"
#include "shell/office/KantoorDialogen.h"
#include "shell/office/KantoorInstellingenForm.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kUserLogo = QStringLiteral("logo_uitvoer_user.bmp");
const QString kProgrammaLogo = QStringLiteral("logo_uitvoer.bmp");

// Runs one test call under the busy cursor, which ends on every path before
// the answer or the failure is shown.
void toetsVerbinding(const std::function<QString()> &aOproep, const QString &aNietBereikt)
{
    QString melding;
    BeginHourglass();
    try {
        melding = aOproep();
    } catch (const HoofdkantoorHttpFoutT &aFout) {
        melding = aNietBereikt + QString::fromUtf8(aFout.what());
    } catch (...) {
        melding = ExceptionText(std::current_exception());
    }
    EndHourglass();
    ShowMessageEx(melding);
}

void maakSchrijfbaar(const QString &aPad)
{
    if (QFileInfo::exists(aPad))
        QFile::setPermissions(aPad, QFile::permissions(aPad) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

} // namespace

void KantoorControllerT::testHoofdkantoor(const QString &anAdres)
{
    if (!fDiensten.hoofdkantoorClient && !anAdres.trimmed().isEmpty()) {
        ShowMessageEx(KantoorTeksten::kHoofdkantoorNietBeschikbaar);
        return;
    }
    toetsVerbinding(
        [&]() -> QString {
            auto client = anAdres.trimmed().isEmpty() ? nullptr : fDiensten.hoofdkantoorClient(anAdres);
            if (!client)
                return KantoorTeksten::kAdresOngeldig;
            try {
                return client->checkCommunicatieDIN(fDiensten.tussenpersoonId);
            } catch (...) {
                // Older head offices know only the plain check.
                return client->checkCommunicatie(fDiensten.tussenpersoonId);
            }
        },
        KantoorTeksten::kNietBereikt);
}

void KantoorControllerT::testNetwerkHoofdkantoor()
{
    const QString adres = fBewerking ? netwerkAdres(*fBewerking) : QString();
    if (!fDiensten.hoofdkantoorClient && !adres.trimmed().isEmpty()) {
        ShowMessageEx(KantoorTeksten::kHoofdkantoorNietBeschikbaar);
        return;
    }
    toetsVerbinding(
        [&]() -> QString {
            auto client = adres.trimmed().isEmpty() ? nullptr : fDiensten.hoofdkantoorClient(adres);
            if (!client)
                return KantoorTeksten::kAdresOngeldig;
            return client->checkCommunicatie(fDiensten.tussenpersoonId);
        },
        KantoorTeksten::kNetwerkNietBereikt);
}

void KantoorControllerT::testWebsite(int aRij)
{
    // The row's web site in the browser, for web addresses only.
    const QString adres = fForm->edtWebSiteAdres[aRij]->text().trimmed();
    if (fDiensten.openWebsite
        && (adres.startsWith(QLatin1String("http:"), Qt::CaseInsensitive)
            || adres.startsWith(QLatin1String("https:"), Qt::CaseInsensitive)))
        fDiensten.openWebsite(adres);
}

void KantoorControllerT::nieuweKTOGebruiker()
{
    bool getal = false;
    const int abonnee = fForm->edtSYDAboNr->text().trimmed().toInt(&getal);
    if (!getal || abonnee == -1) {
        ShowMessageEx(KantoorTeksten::kGeenAbonnee);
        return;
    }
    if (!fDiensten.ktoDienst) {
        ShowMessageEx(KantoorTeksten::kKtoNietBeschikbaar);
        return;
    }
    TfrmKTOAbo abo(fForm.get());
    if (GetFormRunner().run(abo) != QDialog::Accepted)
        return;
    KtoNieuweGebruikerT nieuw;
    try {
        auto dienst = fDiensten.ktoDienst();
        if (!dienst)
            throw ETarvoError(KantoorTeksten::kKtoNietBeschikbaar);
        dienst->echoTest(KantoorTeksten::kEchoTekst);
        KtoGebruikerInpT gebruiker;
        gebruiker.Geslacht = abo.rbMan->isChecked() ? QStringLiteral("M") : QStringLiteral("V");
        gebruiker.Naam = abo.edtNaam->text();
        gebruiker.Functie = abo.edtFunctie->text();
        gebruiker.Email = abo.edtEmail->text();
        nieuw = dienst->addGebruiker(fDiensten.ktoBeheer, abonnee, gebruiker);
    } catch (...) {
        ShowMessageEx(ExceptionText(std::current_exception()));
        return;
    }
    TfrmKTOAboGegevens gegevens(fForm.get());
    gegevens.memAbo->setPlainText(QStringLiteral("Gebruikersnaam: ") + nieuw.UserName + QLatin1Char('\n')
                                  + QStringLiteral("Wachtwoord:     ") + nieuw.Password);
    GetFormRunner().run(gegevens);
}

void KantoorControllerT::nieuwKantoorDialoog()
{
    const auto check = [this](const QString &aWachtwoord, const QString &aHerhaal) {
        // The policy against the new office's one user.
        KantoorDataT nieuw;
        GebruikerDataT &admin = nieuw.Gebruikers.addNew();
        admin.Inlognaam.setValue(QStringLiteral("Admin"));
        admin.Achternaam.setValue(QStringLiteral("Administrator"));
        return fDiensten.checkNewPassword
               && fDiensten.checkNewPassword(QStringLiteral("Admin"), aWachtwoord, aHerhaal, nieuw);
    };
    const auto maak = [this](const QString &aCode, const QString &aNaam, const QString &aWachtwoord) {
        fDiensten.opslag->nieuwKantoor(aCode, aNaam, aWachtwoord);
    };
    TFrmAanmakenNieuwKantoor dialoog(check, maak, fForm.get());
    dialoog.setNotitie(NieuwKantoorTeksten::kNotitie);
    GetFormRunner().run(dialoog);
}

// ---- company logo and output folder ----

QString KantoorControllerT::userLogoPad() const
{
    return fDiensten.logoMap + kUserLogo;
}

QString KantoorControllerT::programmaLogoPad() const
{
    return fDiensten.logoMap + kProgrammaLogo;
}

void KantoorControllerT::verversLogo()
{
    TfrmKantoorInstellingen &f = *fForm;
    fProgrammaLogo = false;
    f.btnVerwijderHuidige->setEnabled(true);
    QString pad = userLogoPad();
    if (!QFileInfo::exists(pad)) {
        pad = programmaLogoPad();
        fProgrammaLogo = true;
        f.btnVerwijderHuidige->setEnabled(false);
    }
    if (QFileInfo::exists(pad))
        f.Image1->setPixmap(QPixmap(pad));
    else
        f.Image1->clear();
}

void KantoorControllerT::controleerLogoInvoer()
{
    const QString bestand = fForm->edtLogo->text().trimmed();
    if (bestand.isEmpty())
        return;
    if (!QFileInfo::exists(bestand)) {
        ShowMessageEx(QStringLiteral("Het bestand ") + fForm->edtLogo->text() + QStringLiteral(" is niet gevonden."));
        return;
    }
    if (QLatin1Char('.') + QFileInfo(bestand).suffix().toUpper() != QLatin1String(".BMP")) {
        ShowMessageEx(QStringLiteral("Alleen .bmp bestanden worden ondersteund."));
        return;
    }
    installeerLogo(bestand);
}

void KantoorControllerT::logoGekozen(const QString &aBestand)
{
    if (!aBestand.isEmpty())
        installeerLogo(aBestand);
}

void KantoorControllerT::installeerLogo(const QString &aBestand)
{
    const QString bestand = QFileInfo(aBestand).absoluteFilePath();
    fForm->edtLogo->setText(bestand);
    TfrmTestLogo test(bestand, fForm.get());
    if (GetFormRunner().run(test) == QDialog::Accepted) {
        const QString user = userLogoPad();
        const QString nieuw = user + QStringLiteral(".nieuw");
        const QString kopieerFout = QStringLiteral("Het logo kon niet worden gekopieerd naar de logo-folder:\r(")
                                    + QDir::toNativeSeparators(fDiensten.logoMap) + QLatin1Char(')');
        // The new logo is made beside the old one first: a picture that
        // cannot be read leaves the logo in force as it was.
        QFile::remove(nieuw);
        const QString soort = QFileInfo(bestand).suffix().toUpper();
        bool gelukt = false;
        if (soort == QLatin1String("BMP")) {
            gelukt = QFile::copy(bestand, nieuw);
        } else if (soort == QLatin1String("JPG") || soort == QLatin1String("JPEG") || soort == QLatin1String("GIF")) {
            const QImage plaatje(bestand, soort == QLatin1String("GIF") ? "GIF" : "JPEG");
            gelukt = !plaatje.isNull() && plaatje.save(nieuw, "BMP");
        }
        // A copy keeps the source's read-only attribute: the installed logo
        // must stay replaceable.
        maakSchrijfbaar(nieuw);
        if (!gelukt) {
            QFile::remove(nieuw);
            ShowMessageEx(kopieerFout);
        } else {
            maakSchrijfbaar(user);
            if (QFileInfo::exists(user) && !QFile::remove(user)) {
                QFile::remove(nieuw);
                ShowMessageEx(QStringLiteral("Het huidige logo kan niet worden verwijderd. Misschien is het bestand "
                                             "read-only?\r(")
                              + QDir::toNativeSeparators(user) + QLatin1Char('.'));
            } else if (!QFile::rename(nieuw, user)) {
                QFile::remove(nieuw);
                ShowMessageEx(kopieerFout);
            }
        }
    }
    verversLogo();
}

void KantoorControllerT::verwijderLogo()
{
    if (MessageBoxEx(QStringLiteral("Het ingestelde logo zal worden verwijderd en het logo dat initieel met dit "
                                    "programma is meegeleverd zal actief worden.\r\nHuidige logo verwijderen?"),
                     KantoorTeksten::kBevestiging, MB_OKCANCEL | MB_ICONQUESTION)
        == IDOK) {
        maakSchrijfbaar(userLogoPad());
        if (!QFile::remove(userLogoPad()))
            ShowMessageEx(QStringLiteral("Het huidige logo kon niet worden verwijderd. Is deze misschien read-only?"));
    }
    verversLogo();
}

void KantoorControllerT::kiesUitvoermap()
{
    const QString start =
        TUtility::CanonicalizePath(fDiensten.rapportUitvoerMap ? fDiensten.rapportUitvoerMap() : QString());
    const QString gekozen =
        fDiensten.kiesMap ? fDiensten.kiesMap(fForm.get(), KantoorTeksten::kUitvoerMap, start) : QString();
    if (gekozen.isEmpty())
        fForm->edtUitvoermap->setText(start);
    else
        fForm->edtUitvoermap->setText(gekozen.endsWith(QLatin1Char('/')) ? gekozen : gekozen + QLatin1Char('/'));
}
