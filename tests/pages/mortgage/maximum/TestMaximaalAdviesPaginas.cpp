// The advice pages behind M.1's Info buttons and "Toon rente op- en
// afslagen": which page files an opening writes, what the viewer shows, and
// that nothing of an opening stays behind.

#include "pages/mortgage/maximum/MaximaalAdviesPaginas.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/support/MaximaalAdviesViewer.h"
#include "tests/pages/mortgage/maximum/MaximaalPageTestSupport.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/FormRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

using maximaal_test::MaximaalPageTest;
using maximaal_test::resultaat;

namespace {

QString leesAdviesPagina(const QString &aPad)
{
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(bestand.readAll());
}

// What the viewer held while it was shown.
struct AdviesOpnameT
{
    int getoond = 0;
    QString titel;
    QString knop2;
    bool knop4Zichtbaar = true;
    bool knoppenZichtbaar = true;
    QString map;
    QString browser;
    std::map<int, QString> paginas; // by view button
};

class AdviesPaginasOpname
{
public:
    AdviesPaginasOpname()
        : fRunner([this](QDialog &aVenster) {
              auto &venster = dynamic_cast<TfrmMaximaalAdvies &>(aVenster);
              AdviesOpnameT o;
              ++aantal;
              o.titel = venster.windowTitle();
              o.knop2 = venster.SpeedButton(2)->text();
              o.knop4Zichtbaar = !venster.SpeedButton(4)->isHidden();
              o.knoppenZichtbaar = !venster.KnoppenRij()->isHidden();
              o.map = venster.Map();
              venster.BijTonen();
              o.getoond = venster.Getoond();
              o.browser = venster.WebBrowser1()->toHtml();
              for (int k = 1; k <= TfrmMaximaalAdvies::kKnoppen; ++k)
                  if (QFileInfo(venster.PaginaBestand(k)).isFile())
                      o.paginas[k] = leesAdviesPagina(venster.PaginaBestand(k));
              opname = o;
              return int(QDialog::Rejected);
          })
    {
    }
    AdviesOpnameT opname;
    int aantal = 0;

private:
    ScopedFormRunnerT fRunner;
};

MaximaalCalculationResultT adviesResultaat()
{
    MaximaalCalculationResultT r = *resultaat(QStringLiteral("AB"), 0, 0);
    r.Uitleg = QStringList{QStringLiteral("<b>norm</b>"), QStringLiteral("tweede")};
    r.GedragscodeUitleg = QStringList{QStringLiteral("gedragscode")};
    r.Selectiecriteria = QStringList{QStringLiteral("criteria")};
    r.InkomenUitleg = QStringList{QStringLiteral("toetsinkomen")};
    r.StatusUitleg = QStringList{QStringLiteral("<i>eigen validatie</i>")};
    r.RenteAlert = QStringList{QStringLiteral("rentealert")};
    return r;
}

} // namespace

TEST(MaximaalAdviesPaginas, WritesThePagesOfTheListsThatHaveSomethingToShow)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.path() + QLatin1Char('/');
    MaximaalCalculationResultT r = adviesResultaat();
    ASSERT_TRUE(MaximaalAdviesPaginasT::SchrijfAdviesPaginas(QStringLiteral("p.html"), pad, r, false));
    for (const QString &prefix : {QStringLiteral("norm"), QStringLiteral("chf"), QStringLiteral("nr"),
                                  QStringLiteral("toets"), QStringLiteral("sel"), QStringLiteral("val")})
        EXPECT_TRUE(QFile::exists(pad + prefix + QStringLiteral("p.html"))) << prefix.toStdString();
    EXPECT_EQ(leesAdviesPagina(pad + QStringLiteral("normp.html")),
              MaximaalAdviesPaginasT::kKop + QStringLiteral("\n<b>norm</b>\ntweede\n</BODY></HTML>\n"));
    EXPECT_EQ(MaximaalAdviesPaginasT::kKop,
              QStringLiteral("<HTML><BODY  bgcolor=#E3F1FE STYLE=\"font-family: sans-serif; font-size: 10pt;\">"));

    // One line of the lender's norm is no page; a non-conforming dossier
    // gets no selection criteria; empty lists give no page.
    r.Uitleg = QStringList{QStringLiteral("alleen")};
    r.RenteAlert.clear();
    ASSERT_TRUE(MaximaalAdviesPaginasT::SchrijfAdviesPaginas(QStringLiteral("q.html"), pad, r, true));
    EXPECT_FALSE(QFile::exists(pad + QStringLiteral("normq.html")));
    EXPECT_FALSE(QFile::exists(pad + QStringLiteral("selq.html")));
    EXPECT_FALSE(QFile::exists(pad + QStringLiteral("nrq.html")));
    EXPECT_TRUE(QFile::exists(pad + QStringLiteral("chfq.html")));
    EXPECT_TRUE(QFile::exists(pad + QStringLiteral("valq.html")));

    EXPECT_FALSE(MaximaalAdviesPaginasT::SchrijfAdviesPaginas(QStringLiteral("r.html"),
                                                              pad + QStringLiteral("bestaat-niet/"), r, false));
}

TEST(MaximaalAdviesPaginas, TheLendersValidationTextIsEscaped)
{
    const QStringList regels = MaximaalAdviesPaginasT::ValidatieRegels(QStringLiteral("Inkomen < 30.000 & <script>"));
    ASSERT_EQ(regels.size(), 7);
    EXPECT_EQ(regels[0], QStringLiteral("<hr>"));
    EXPECT_EQ(regels[2], QStringLiteral("<p><b>"));
    EXPECT_EQ(regels[3], QStringLiteral("Inkomen &lt; 30.000 &amp; &lt;script&gt;"));
    EXPECT_EQ(regels[4], QStringLiteral("</b><p>"));
}

namespace {

// Three arrangements as on the page's own tests: KL possible, OB just short,
// ZB refused with a stop that is no stop; every one with its pages.
class MaximaalInfoPagina : public MaximaalPageTest
{
protected:
    MaximaalInfoPagina()
    {
        for (auto [code, status, max, rente] : {std::tuple{"ZB", 15, 0.0, 4.9}, std::tuple{"OB", 1, 247000.0, 4.2},
                                                std::tuple{"KL", 0, 300000.0, 4.6}}) {
            auto r = resultaat(QString::fromLatin1(code), status, max, rente);
            const MaximaalCalculationResultT pagina = adviesResultaat();
            r->Uitleg = pagina.Uitleg;
            r->GedragscodeUitleg = pagina.GedragscodeUitleg;
            r->Selectiecriteria = pagina.Selectiecriteria;
            r->InkomenUitleg = pagina.InkomenUitleg;
            r->StatusUitleg = pagina.StatusUitleg;
            r->RenteAlert = pagina.RenteAlert;
            r->HeeftRenteOpslagTeksten = true;
            r->RenteOpslagTeksten = QStringList{QStringLiteral("Opslag 0,1% voor ") + QString::fromLatin1(code)};
            voegToe(std::move(r));
        }
    }
};

} // namespace

TEST_F(MaximaalInfoPagina, ANotPossibleRowShowsTheLendersObjectionAndLeavesNothingBehind)
{
    open();
    ASSERT_EQ(ids(), (QStringList{"KL", "OB", "ZB"}));
    validatie = {QStringLiteral("Leeftijd <b>te hoog</b>"), 2};
    AdviesPaginasOpname opname;
    grid().InfoKnop(2)->click();
    ASSERT_EQ(opname.aantal, 1);
    const AdviesOpnameT &o = opname.opname;
    EXPECT_EQ(page->GekozenId(), QStringLiteral("OB"));
    EXPECT_EQ(gevalideerd, QStringList{QStringLiteral("OB")});
    EXPECT_EQ(o.titel, QStringLiteral("Informatie over het arrangement: Arrangement OB"));
    EXPECT_EQ(o.knop2, QStringLiteral("Maximaalberekening"));
    EXPECT_TRUE(o.knop4Zichtbaar);
    EXPECT_EQ(o.getoond, 1) << "the validation page comes first";
    ASSERT_EQ(o.paginas.size(), 6u);
    EXPECT_TRUE(o.paginas.at(1).contains(QStringLiteral("Leeftijd &lt;b&gt;te hoog&lt;/b&gt;")));
    EXPECT_FALSE(o.paginas.at(1).contains(QStringLiteral("eigen validatie")));
    EXPECT_TRUE(host.teksten.isEmpty()) << host.teksten.join('|').toStdString();
    EXPECT_FALSE(QDir(o.map).exists()) << "the opening's folder is removed with its pages";
}

TEST_F(MaximaalInfoPagina, WithoutAnObjectionTheCalculationsOwnValidationPageStays)
{
    open();
    AdviesPaginasOpname opname;
    grid().InfoKnop(3)->click();
    ASSERT_EQ(opname.aantal, 1);
    EXPECT_EQ(opname.opname.paginas.at(1),
              MaximaalAdviesPaginasT::kKop + QStringLiteral("\n<i>eigen validatie</i>\n</BODY></HTML>\n"));
    EXPECT_FALSE(QDir(opname.opname.map).exists());
}

TEST_F(MaximaalInfoPagina, APossibleRowShowsTheArrangementsNorm)
{
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(false);
    open();
    AdviesPaginasOpname opname;
    grid().InfoKnop(1)->click();
    ASSERT_EQ(opname.aantal, 1);
    EXPECT_TRUE(gevalideerd.isEmpty()) << "a possible row is not validated again";
    EXPECT_EQ(opname.opname.titel, QStringLiteral("Informatie bij het arrangement: Arrangement KL"));
    EXPECT_EQ(opname.opname.knop2, QStringLiteral("Maatschappijnorm"));
    EXPECT_EQ(opname.opname.getoond, 1);

    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    grid().InfoKnop(1)->click();
    EXPECT_EQ(opname.opname.knop2, QStringLiteral("NHG-norm"));
}

TEST_F(MaximaalInfoPagina, ConvertingShowsNoSelectionCriteriaButton)
{
    berekening.SoortScenario.setValue(ssOmzetten);
    open();
    AdviesPaginasOpname opname;
    grid().InfoKnop(1)->click();
    ASSERT_EQ(opname.aantal, 1);
    EXPECT_FALSE(opname.opname.knop4Zichtbaar);
}

TEST_F(MaximaalInfoPagina, AFolderThatCannotBeWrittenShowsTheMessageAndNoViewer)
{
    open();
    const bool wasGezet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray bewaard = qgetenv("XDG_RUNTIME_DIR");
    // A file where the private temporary folder should be: nothing can be
    // made in it.
    QTemporaryDir ouder;
    const QString weg = ouder.path() + QStringLiteral("/tarvo");
    QFile bezet(weg);
    ASSERT_TRUE(bezet.open(QIODevice::WriteOnly));
    bezet.close();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ouder.path()));
    AdviesPaginasOpname opname;
    grid().InfoKnop(2)->click();
    grid().InfoKnop(1)->click();
    if (wasGezet)
        qputenv("XDG_RUNTIME_DIR", bewaard);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(opname.aantal, 0);
    EXPECT_EQ(host.teksten, (QStringList{MaximaalAdviesPaginasT::kFoutValidatie + QDir::toNativeSeparators(weg + QLatin1Char('/')),
                                         MaximaalAdviesPaginasT::kFoutArrangement}));
}

TEST_F(MaximaalInfoPagina, TheRiskSurchargesOfTheChosenRow)
{
    open();
    page->SelecteerRegel(2);
    AdviesPaginasOpname opname;
    plane().btnExtraInfo->Click();
    ASSERT_EQ(opname.aantal, 1);
    EXPECT_EQ(opname.opname.titel, MaximaalAdviesPaginasT::kTitelExtra);
    EXPECT_FALSE(opname.opname.knoppenZichtbaar);
    EXPECT_EQ(opname.opname.getoond, 0);
    EXPECT_TRUE(opname.opname.browser.contains(QStringLiteral("Opslag 0,1% voor OB")));
    EXPECT_FALSE(QDir(opname.opname.map).exists());
}
