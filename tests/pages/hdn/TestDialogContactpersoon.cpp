// The contact person's dialog of the HDN send: its checks on a table of
// names, and the dialog run through a runner that types as the adviser
// would, with scripted message boxes for its refusals.

#include "pages/hdn/DialogContactpersoon.h"

#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kGeenAchternaam = QStringLiteral("Vul uw achternaam in: de geldverstrekker kent u als contactpersoon.");
const QString kAchternaamTekens = QStringLiteral("Een achternaam bestaat uit letters, zonder cijfers.");
const QString kBeheerder = QStringLiteral(
    "Vul uw eigen achternaam in: \"Administrator\" is de naam die de installatie aan de beheerder gaf.");
const QString kTussenvoegselTekens = QStringLiteral("Een tussenvoegsel bestaat uit letters, bijvoorbeeld \"van der\".");
const QString kGeenVoorletters = QStringLiteral("Vul uw voorletters in, bijvoorbeeld \"A.J.\".");
const QString kVoorlettersTekens = QStringLiteral("Voorletters bestaan uit letters met punten, bijvoorbeeld \"A.J.\".");
const QString kTeveelVoorletters = QStringLiteral("Een aanvraag neemt ten hoogste zes voorletters op.");

// Selects what the field holds and types over it.
void typOver(QLineEdit &anEdit, const QString &aTekst)
{
    anEdit.selectAll();
    QTest::keyClick(&anEdit, Qt::Key_Backspace);
    QTest::keyClicks(&anEdit, aTekst);
}

} // namespace

TEST(ContactpersoonControle, EenNaamMetLettersGaatDoorDeRestWordtInHetNederlandsGeweigerd)
{
    const struct
    {
        const char *achternaam;
        const char *tussenvoegsel;
        const char *voorletters;
        const QString *fout; // none: accepted
    } gevallen[] = {
        {"Visser", "", "A.", nullptr},
        {"  Visser ", "", " A.J. ", nullptr},
        {"Vries", "de", "J.P.", nullptr},
        {"Bakker-Jansen", "van der", "A. B.", nullptr},
        {"Ölçer", "", "Ş.", nullptr},
        {"Dijk", "van 't", "IJ.", nullptr},
        {"Visser", "", "ABCDEF", nullptr},
        {"", "", "A.", &kGeenAchternaam},
        {"   ", "", "A.", &kGeenAchternaam},
        {"Visser2", "", "A.", &kAchternaamTekens},
        {"...", "", "A.", &kAchternaamTekens},
        {"Administrator", "", "A.", &kBeheerder},
        {" administrator ", "", "A.", &kBeheerder},
        {"Visser", "v4n", "A.", &kTussenvoegselTekens},
        {"Visser", "", "", &kGeenVoorletters},
        {"Visser", "", "  ", &kGeenVoorletters},
        {"Visser", "", "..", &kVoorlettersTekens},
        {"Visser", "", "A.1.", &kVoorlettersTekens},
        {"Visser", "", "A,J", &kVoorlettersTekens},
        {"Visser", "", "A.B.C.D.E.F.G.", &kTeveelVoorletters},
    };
    for (const auto &g : gevallen) {
        const HDNContactpersoonT naam{QString::fromUtf8(g.achternaam), QString::fromUtf8(g.tussenvoegsel),
                                      QString::fromUtf8(g.voorletters)};
        EXPECT_EQ(ContactpersoonFout(naam), g.fout ? *g.fout : QString())
            << g.achternaam << "|" << g.tussenvoegsel << "|" << g.voorletters;
    }
}

TEST(ContactpersoonControle, DeNaamWordtZonderSpatiesErombeenBewaard)
{
    const HDNContactpersoonT n = ContactpersoonGeschoond({QStringLiteral(" Visser "), QStringLiteral(" de "),
                                                          QStringLiteral("A.J.  ")});
    EXPECT_EQ(n.achternaam, QStringLiteral("Visser"));
    EXPECT_EQ(n.tussenvoegsel, QStringLiteral("de"));
    EXPECT_EQ(n.voorletters, QStringLiteral("A.J."));
}

// The record's name is offered; OK with initials missing or without
// letters is refused in Dutch and the dialog stays; the typed name comes
// back trimmed.
TEST(ContactpersoonDialoog, BiedtDeNaamAanWeigertSlechteInvoerEnGeeftDeGetypteNaam)
{
    ScriptedDialogServiceT dialogs;
    QStringList getoond;
    ScopedFormRunnerT runner([&](QDialog &aDlg) {
        auto *dlg = qobject_cast<TdlgContactpersoon *>(&aDlg);
        EXPECT_NE(dlg, nullptr);
        if (!dlg)
            return int(QDialog::Rejected);
        getoond << dlg->windowTitle();
        EXPECT_EQ(dlg->edtAchternaam()->text(), QStringLiteral("Administrator"));
        EXPECT_TRUE(dlg->edtVoorletters()->text().isEmpty());
        EXPECT_TRUE(dlg->lblUitleg()->text().contains(QStringLiteral("tabblad Gebruikers")));
        // The installation's name is not hers.
        typOver(*dlg->edtVoorletters(), QStringLiteral("A."));
        dlg->setResult(-1);
        dlg->btnOk()->click();
        EXPECT_EQ(dlg->result(), -1) << "the installation's surname";
        // The offered surname is selected: typing replaces it.
        EXPECT_EQ(dlg->edtAchternaam()->selectedText(), QStringLiteral("Administrator"));
        QTest::keyClicks(dlg->edtAchternaam(), QStringLiteral("Visser"));
        typOver(*dlg->edtVoorletters(), QString());
        EXPECT_EQ(dlg->edtAchternaam()->text(), QStringLiteral("Visser"));
        dlg->setResult(-1);
        dlg->btnOk()->click();
        EXPECT_EQ(dlg->result(), -1) << "no initials";
        typOver(*dlg->edtVoorletters(), QStringLiteral(".."));
        dlg->btnOk()->click();
        EXPECT_EQ(dlg->result(), -1) << "initials without letters";
        typOver(*dlg->edtVoorletters(), QStringLiteral(" A.J. "));
        typOver(*dlg->edtTussenvoegsel(), QStringLiteral("de"));
        dlg->btnOk()->click();
        return dlg->result();
    });
    const std::optional<HDNContactpersoonT> naam =
        VraagContactpersoon({QStringLiteral("Administrator"), QString(), QString()});
    EXPECT_EQ(getoond, QStringList{QStringLiteral("Uw naam als contactpersoon")});
    EXPECT_EQ(dialogs.texts(), (QStringList{kBeheerder, kGeenVoorletters, kVoorlettersTekens}));
    ASSERT_TRUE(naam.has_value());
    EXPECT_EQ(naam->achternaam, QStringLiteral("Visser"));
    EXPECT_EQ(naam->tussenvoegsel, QStringLiteral("de"));
    EXPECT_EQ(naam->voorletters, QStringLiteral("A.J."));
}

TEST(ContactpersoonDialoog, AnnulerenGeeftGeenNaamOokNaGetypteTekst)
{
    ScriptedDialogServiceT dialogs;
    ScopedFormRunnerT runner([&](QDialog &aDlg) {
        auto &dlg = static_cast<TdlgContactpersoon &>(aDlg);
        EXPECT_EQ(dlg.edtAchternaam()->text(), QStringLiteral("Visser"));
        typOver(*dlg.edtVoorletters(), QStringLiteral("A."));
        dlg.btnAnnuleer()->click();
        return dlg.result();
    });
    EXPECT_FALSE(VraagContactpersoon({QStringLiteral("Visser"), QString(), QString()}).has_value());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}
