#include "pages/hdn/DialogContactpersoon.h"
#include "pages/hdn/DialogKnoppen.h"

#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The message's field holds six initials (dots and spaces left out).
constexpr int kContactMaxVoorletters = 6;

enum class ContactVeldT { geen, achternaam, tussenvoegsel, voorletters };

struct ContactBevindingT
{
    QString tekst;
    ContactVeldT veld = ContactVeldT::geen;
};

bool contactHeeftLetter(const QString &aTekst)
{
    return std::any_of(aTekst.begin(), aTekst.end(), [](QChar c) { return c.isLetter(); });
}

bool contactHeeftCijfer(const QString &aTekst)
{
    return std::any_of(aTekst.begin(), aTekst.end(), [](QChar c) { return c.isDigit(); });
}

// Letters with the marks a Dutch name puts between them.
bool contactNaamTekens(const QString &aTekst, const QString &someTekens)
{
    return std::all_of(aTekst.begin(), aTekst.end(), [&](QChar c) { return c.isLetter() || someTekens.contains(c); });
}

ContactBevindingT contactBevinding(const HDNContactpersoonT &aNaam)
{
    const HDNContactpersoonT n = ContactpersoonGeschoond(aNaam);
    if (n.achternaam.isEmpty())
        return {QStringLiteral("Vul uw achternaam in: de geldverstrekker kent u als contactpersoon."),
                ContactVeldT::achternaam};
    if (!contactHeeftLetter(n.achternaam) || contactHeeftCijfer(n.achternaam))
        return {QStringLiteral("Een achternaam bestaat uit letters, zonder cijfers."), ContactVeldT::achternaam};
    // The name the installation gives its first user is no adviser's: the
    // lender got "Administrator, XXX".
    if (n.achternaam.compare(QLatin1String("Administrator"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Vul uw eigen achternaam in: \"Administrator\" is de naam die de installatie aan "
                               "de beheerder gaf."),
                ContactVeldT::achternaam};
    if (!n.tussenvoegsel.isEmpty() && !contactNaamTekens(n.tussenvoegsel, QStringLiteral(" '-")))
        return {QStringLiteral("Een tussenvoegsel bestaat uit letters, bijvoorbeeld \"van der\"."),
                ContactVeldT::tussenvoegsel};
    if (n.voorletters.isEmpty())
        return {QStringLiteral("Vul uw voorletters in, bijvoorbeeld \"A.J.\"."), ContactVeldT::voorletters};
    if (!contactHeeftLetter(n.voorletters) || !contactNaamTekens(n.voorletters, QStringLiteral(". -")))
        return {QStringLiteral("Voorletters bestaan uit letters met punten, bijvoorbeeld \"A.J.\"."),
                ContactVeldT::voorletters};
    QString letters = n.voorletters;
    letters.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    if (letters.size() > kContactMaxVoorletters)
        return {QStringLiteral("Een aanvraag neemt ten hoogste zes voorletters op."), ContactVeldT::voorletters};
    return {};
}

} // namespace

bool HDNContactpersoonOntbreekt(const HDNKantoorGegevensT &aKantoor)
{
    return aKantoor.heeftGebruiker &&
           (aKantoor.gebruikerAchternaam.trimmed().isEmpty() || aKantoor.gebruikerVoorletters.trimmed().isEmpty());
}

HDNContactpersoonT HDNKantoorContactpersoon(const HDNKantoorGegevensT &aKantoor)
{
    return {aKantoor.gebruikerAchternaam, aKantoor.gebruikerTussenvoegsel, aKantoor.gebruikerVoorletters};
}

HDNContactpersoonT ContactpersoonGeschoond(const HDNContactpersoonT &aNaam)
{
    return {aNaam.achternaam.trimmed(), aNaam.tussenvoegsel.trimmed(), aNaam.voorletters.trimmed()};
}

QString ContactpersoonFout(const HDNContactpersoonT &aNaam)
{
    return contactBevinding(aNaam).tekst;
}

TdlgContactpersoon::TdlgContactpersoon(QWidget *anOwner) : QDialog(anOwner)
{
    setObjectName(QStringLiteral("dlgContactpersoon"));
    setWindowTitle(QStringLiteral("Uw naam als contactpersoon"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    fUitleg = new QLabel(
        QStringLiteral("De geldverstrekker kent u als contactpersoon van deze aanvraag, maar in de "
                       "kantoorinstellingen staan uw achternaam en voorletters nog niet. Vul ze hier eenmalig in: "
                       "ze worden bewaard bij uw gebruiker (tabblad Gebruikers)."),
        this);
    fUitleg->setObjectName(QStringLiteral("lblUitleg"));
    fUitleg->setWordWrap(true);
    auto *groep = new QGroupBox(this);
    auto *velden = new QFormLayout(groep);
    // The lengths are those of the message's contact fields.
    const auto veld = [&](const char *aNaam, const char *aLabel, int aLengte) {
        auto *edit = new QLineEdit(groep);
        edit->setObjectName(QString::fromLatin1(aNaam));
        edit->setMaxLength(aLengte);
        velden->addRow(QString::fromUtf8(aLabel), edit);
        return edit;
    };
    fAchternaam = veld("edtAchternaam", "Achternaam", 35);
    fTussenvoegsel = veld("edtTussenvoegsel", "Tussenvoegsel", 10);
    fVoorletters = veld("edtVoorletters", "Voorletters", 12);

    const DialogKnoppenT knoppen = MaakOkAnnuleer(*this);
    fOk = knoppen.ok;
    fAnnuleer = knoppen.annuleer;
    auto *hoofd = new QVBoxLayout(this);
    hoofd->addWidget(fUitleg);
    hoofd->addWidget(groep);
    hoofd->addLayout(knoppen.rij);
    setMinimumWidth(420);
}

void TdlgContactpersoon::Toon(const HDNContactpersoonT &aNaam)
{
    fAchternaam->setText(aNaam.achternaam);
    fTussenvoegsel->setText(aNaam.tussenvoegsel);
    fVoorletters->setText(aNaam.voorletters);
    // The surname offered is selected, so what the adviser types replaces
    // a placeholder such as the installation's "Administrator".
    fAchternaam->setFocus();
    fAchternaam->selectAll();
}

HDNContactpersoonT TdlgContactpersoon::Naam() const
{
    return ContactpersoonGeschoond({fAchternaam->text(), fTussenvoegsel->text(), fVoorletters->text()});
}

void TdlgContactpersoon::done(int aResult)
{
    if (aResult == QDialog::Accepted) {
        const ContactBevindingT b = contactBevinding(Naam());
        if (!b.tekst.isEmpty()) {
            ShowMessageEx(b.tekst);
            QLineEdit *veld = b.veld == ContactVeldT::voorletters     ? fVoorletters
                              : b.veld == ContactVeldT::tussenvoegsel ? fTussenvoegsel
                                                               : fAchternaam;
            veld->setFocus();
            veld->selectAll();
            return;
        }
    }
    QDialog::done(aResult);
}

std::optional<HDNContactpersoonT> VraagContactpersoon(const HDNContactpersoonT &aHuidig, QWidget *anOwner)
{
    TdlgContactpersoon dlg(anOwner);
    dlg.Toon(aHuidig);
    if (GetFormRunner().run(dlg) != QDialog::Accepted)
        return std::nullopt;
    return dlg.Naam();
}
