#include "ui/wizard/WizardPageController.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/BaseForm.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/VeldInBeeld.h"
#include "ui/wizard/ProductInfoBron.h"

#include "AdapterTestSupport.h"

#include <QDir>
#include <QLabel>
#include <QMap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class RecordingHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { warnings.append(aText); }
    bool GetRequiredCheck() const override { return requiredCheck; }
    void BeginWait() override { ++waits; }
    void EndWait() override { --waits; }
    QStringList warnings;
    bool requiredCheck = true;
    int waits = 0;
};

// A page with an amount, a count, a name and its labels.
class TestPageT : public WizardPageControllerT
{
public:
    explicit TestPageT(QWidget *aForm) : fForm(aForm) {}
    int viewsMade = 0;
    bool pageCheck = true;
    bool CheckPage() override { return pageCheck; }
    // The person whose column the name field is in, when set.
    QString naamVan;
    ControlAdapterT *naamVeld = nullptr;
    QString VeldVan(const ControlAdapterT &anAdapter) override
    {
        return &anAdapter == naamVeld ? naamVan : QString();
    }
    using WizardPageControllerT::CheckChoice;
    using WizardPageControllerT::ShowErrorText;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        ++viewsMade;
        auto plane = std::make_unique<ViewPlaneT>(fForm, false, QStringLiteral("T.1"));
        plane->AddFloat(fForm->findChild<QWidget *>(QStringLiteral("edBedrag")));
        plane->AddInteger(fForm->findChild<QWidget *>(QStringLiteral("edAantal")));
        plane->AddString(fForm->findChild<QWidget *>(QStringLiteral("edNaam")),
                         fForm->findChild<QWidget *>(QStringLiteral("lblNaam")));
        plane->AddString(fForm->findChild<QWidget *>(QStringLiteral("edVrij")));
        return std::make_unique<WizardPageViewT>(std::move(plane));
    }

private:
    QWidget *fForm;
};

struct PageFixtureT
{
    PageFixtureT()
    {
        w.add<EuroControlT>("edBedrag", 10, 10);
        w.add<QLineEdit>("edAantal", 10, 40);
        w.add<QLineEdit>("edNaam", 10, 70);
        w.add<QLabel>("lblNaam", 150, 70)->setText(QStringLiteral("Naam"));
        w.add<QLineEdit>("edVrij", 10, 100);
        page.SetHost(&host);
    }
    FloatControlAdapterT &amount() { return dynamic_cast<FloatControlAdapterT &>(*plane().getControls(0)); }
    IntegerControlAdapterT &count() { return dynamic_cast<IntegerControlAdapterT &>(*plane().getControls(1)); }
    StringControlAdapterT &name() { return dynamic_cast<StringControlAdapterT &>(*plane().getControls(2)); }
    StringControlAdapterT &free() { return dynamic_cast<StringControlAdapterT &>(*plane().getControls(3)); }
    ViewPlaneT &plane() { return page.GetView().Plane(); }

    AdapterWindowT w;
    RecordingHostT host;
    TestPageT page{&w.window};
};

struct FloatRuleCaseT
{
    const QString *rule;
    bool empty;
    double value;
    double limit;
    bool passes;
};

TEST(WizardPageChecks, FloatRulesSelectedByTheirText)
{
    using namespace WizardRules;
    const FloatRuleCaseT cases[] = {
        {&kGroterDanNul, true, 0, 0, false},
        {&kGroterDanNul, false, 0, 0, false},
        {&kGroterDanNul, false, 1, 0, true},
        {&kGroterOfGelijkNul, false, 0, 0, true},
        {&kGroterOfGelijkNul, true, 0, 0, false},
        {&kLeegOfGroterOfGelijkNul, true, 0, 0, true},
        {&kLeegOfGroterOfGelijkNul, false, -1, 0, false},
        {&kLeegOfGroterDanNul, true, 0, 0, true},
        {&kLeegOfGroterDanNul, false, 0, 0, false},
        {&kTussen0En100, false, 100, 0, true},
        {&kTussen0En100, false, 101, 0, false},
        {&kTenminste, false, 1500, 1500, true},
        {&kBedragTenminste, false, 1499, 1500, false},
        {&kMaximaal, false, 1500, 1500, true},
        {&kBedragMaximaal, false, 1501, 1500, false},
        {&kMaximaal, true, 0, 1500, false},
        {&kVeldIngevuld, false, 0, 0, true},
        {&kDitVeldIngevuld, true, 0, 0, false},
    };
    for (const FloatRuleCaseT &c : cases) {
        PageFixtureT f;
        if (!c.empty)
            f.amount().SetValue(c.value);
        EXPECT_EQ(f.page.CheckFloat(f.amount(), QStringLiteral("Bedrag"), c.limit, *c.rule), c.passes)
            << c.rule->toStdString() << " value " << c.value;
        EXPECT_EQ(f.host.warnings.size(), c.passes ? 0 : 1);
    }
}

TEST(WizardPageChecks, MessagesAreTheRuleWithNameAndLimit)
{
    PageFixtureT f;
    f.amount().SetValue(10);
    f.page.CheckFloat(f.amount(), QStringLiteral("Koopsom"), 1500, WizardRules::kBedragTenminste);
    ASSERT_EQ(f.host.warnings.size(), 1);
    EXPECT_EQ(f.host.warnings.first(), QStringLiteral("Het bedrag in veld [Koopsom] moet tenminste € 1.500 zijn."));
    f.amount().Clear();
    f.page.CheckFloat(f.amount(), QStringLiteral("Koopsom"), 0, WizardRules::kVeldIngevuld);
    EXPECT_EQ(f.host.warnings.last(), QStringLiteral("Het veld [Koopsom] dient ingevuld te worden."));
}

// An amount's limit is written as an amount, with thousands points and
// cents only when it has them; any other limit (a year, a percentage) as
// its plain number.
TEST(WizardPageChecks, AnAmountsLimitIsWrittenTheDutchWay)
{
    using namespace WizardRules;
    const struct
    {
        const QString *rule;
        double limit;
        const char *tekst;
    } rijen[] = {
        {&kBedragMaximaal, 62373, "Het bedrag in veld [Lening] mag maximaal € 62.373 zijn."},
        {&kBedragMaximaal, 62373.5, "Het bedrag in veld [Lening] mag maximaal € 62.373,50 zijn."},
        {&kBedragTenminste, 25000, "Het bedrag in veld [Lening] moet tenminste € 25.000 zijn."},
        {&kBedragTenminste, 0, "Het bedrag in veld [Lening] moet tenminste € 0 zijn."},
        {&kMaximaal, 2026, "Het veld [Lening] mag maximaal 2026 zijn."},
        {&kTenminste, 2.5, "Het veld [Lening] moet tenminste 2,5 zijn."},
    };
    for (const auto &r : rijen)
        EXPECT_EQ(Format(*r.rule, QStringLiteral("Lening"), r.limit), QString::fromUtf8(r.tekst)) << r.limit;
}

TEST(WizardPageChecks, AnyOtherTextChecksNothingAndInactiveFieldsPass)
{
    PageFixtureT f;
    const QString variants[] = {
        QStringLiteral("Het veld [%s] moet groter dan nul zijn. "),
        QStringLiteral("het veld [%s] moet groter dan nul zijn."),
        QStringLiteral("Het veld [%s] moet positief zijn."),
    };
    for (const QString &rule : variants)
        EXPECT_TRUE(f.page.CheckFloat(f.amount(), QStringLiteral("Bedrag"), 0, rule)) << rule.toStdString();
    f.amount().SetEnabled(false);
    EXPECT_TRUE(f.page.CheckFloat(f.amount(), QStringLiteral("Bedrag"), 0, WizardRules::kGroterDanNul));
    f.amount().SetEnabled(true);
    f.amount().SetReadOnly(true);
    EXPECT_TRUE(f.page.CheckFloat(f.amount(), QStringLiteral("Bedrag"), 0, WizardRules::kGroterDanNul));
    EXPECT_TRUE(f.host.warnings.isEmpty());
}

TEST(WizardPageChecks, IntegerTextAndChoiceRules)
{
    PageFixtureT f;
    f.count().SetValue(3);
    EXPECT_TRUE(f.page.CheckInteger(f.count(), QStringLiteral("Aantal"), 3, WizardRules::kTenminste));
    EXPECT_FALSE(f.page.CheckInteger(f.count(), QStringLiteral("Aantal"), 2, WizardRules::kMaximaal));
    EXPECT_EQ(f.host.warnings.last(), QStringLiteral("Het veld [Aantal] mag maximaal 2 zijn."));
    EXPECT_TRUE(f.page.CheckInteger(f.count(), QStringLiteral("Aantal"), 0, WizardRules::kTussen0En100))
        << "not an integer rule";
    EXPECT_FALSE(f.page.CheckText(f.name(), QStringLiteral("Naam"), WizardRules::kVeldIngevuld));
    EXPECT_EQ(f.host.warnings.last(), QStringLiteral("Het veld [Naam] dient ingevuld te worden."));
    f.name().SetText(QStringLiteral("Jansen"));
    EXPECT_TRUE(f.page.CheckText(f.name(), QStringLiteral("Naam"), WizardRules::kVeldIngevuld));
}

// The page in a scroll box lower than the page, scrolled to its top: the
// empty required field the message names, off the screen below, is
// scrolled into sight, gets the focus and an outline; a field named later
// takes the outline over.
TEST(WizardPageController, TheFieldAMessageNamesIsScrolledIntoSightFocusedAndOutlined)
{
    PageFixtureT f;
    f.w.window.setMinimumSize(320, 400);
    auto *naam = f.w.window.findChild<QLineEdit *>(QStringLiteral("edNaam"));
    auto *vrij = f.w.window.findChild<QLineEdit *>(QStringLiteral("edVrij"));
    ASSERT_NE(naam, nullptr);
    ASSERT_NE(vrij, nullptr);
    naam->move(10, 300);
    vrij->move(10, 360);
    QScrollArea scroll;
    scroll.setWidget(&f.w.window);
    scroll.resize(340, 80);
    scroll.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scroll));
    scroll.verticalScrollBar()->setValue(0);
    const auto inBeeld = [&scroll](const QWidget *aVeld) {
        return scroll.viewport()->rect().contains(QRect(aVeld->mapTo(scroll.viewport(), QPoint(0, 0)), aVeld->size()));
    };
    ASSERT_FALSE(inBeeld(naam));

    f.name().SetRequired(true);
    EXPECT_FALSE(f.page.Validate());
    EXPECT_EQ(f.host.warnings.last(), QStringLiteral("Het veld [Naam] dient ingevuld te worden."));
    EXPECT_TRUE(inBeeld(naam));
    EXPECT_EQ(scroll.focusWidget(), naam);
    ASSERT_NE(OmlijningVan(naam), nullptr);
    EXPECT_EQ(OmlijningVan(naam)->geometry(), naam->rect()) << "over the field's edge";

    f.name().SetText(QStringLiteral("Jansen"));
    f.free().SetRequired(true);
    EXPECT_FALSE(f.page.Validate());
    EXPECT_TRUE(inBeeld(vrij));
    EXPECT_EQ(scroll.focusWidget(), vrij);
    EXPECT_NE(OmlijningVan(vrij), nullptr);
    EXPECT_EQ(OmlijningVan(naam), nullptr) << "one outline: the field named last";
    QTest::mouseClick(vrij, Qt::LeftButton);
    EXPECT_EQ(OmlijningVan(vrij), nullptr) << "gone once she acts on the field";

    // A message that names no field moves nothing.
    scroll.verticalScrollBar()->setValue(0);
    f.page.ShowErrorText(QStringLiteral("Een melding zonder veld"));
    EXPECT_EQ(scroll.verticalScrollBar()->value(), 0);
    scroll.takeWidget();
}

// On a page with a column per person the label alone does not say whose
// field is empty.
TEST(WizardPageController, TheRequiredFieldsMessageNamesWhoseFieldItIs)
{
    PageFixtureT f;
    f.name().SetRequired(true);
    f.page.naamVeld = &f.name();
    f.page.naamVan = QStringLiteral("de partner");
    EXPECT_FALSE(f.page.Validate());
    EXPECT_EQ(f.host.warnings.last(), QStringLiteral("Het veld [Naam] van de partner dient ingevuld te worden."));
}

TEST(WizardPageController, ValidateReportsTheFirstEmptyRequiredField)
{
    PageFixtureT f;
    f.count().SetRequired(true);
    f.name().SetRequired(true);
    f.free().SetRequired(true);
    f.count().Highlight();
    EXPECT_FALSE(f.page.Validate());
    ASSERT_EQ(f.host.warnings.size(), 1);
    EXPECT_EQ(f.host.warnings.first(), QStringLiteral("Het veld [Naam] dient ingevuld te worden."));
    f.name().SetText(QStringLiteral("x"));
    EXPECT_FALSE(f.page.Validate());
    EXPECT_EQ(f.host.warnings.last(),
              QStringLiteral("Het veld waar de cursor zich in bevindt, dient ingevuld te worden."));
    f.free().SetVisible(false);
    EXPECT_TRUE(f.page.Validate());
    f.free().SetVisible(true);
    f.free().SetReadOnly(true);
    EXPECT_FALSE(f.page.Validate()) << "a read-only required field is still reported";
    f.host.requiredCheck = false;
    EXPECT_TRUE(f.page.Validate());
    f.page.pageCheck = false;
    EXPECT_FALSE(f.page.Validate());
}

TEST(WizardPageController, ViewIsMadeOnceAndActivationClearsModified)
{
    PageFixtureT f;
    ASSERT_TRUE(f.w.showActive());
    f.page.GetView();
    f.page.GetView();
    EXPECT_EQ(f.page.viewsMade, 1);
    auto *edit = f.w.window.findChild<QLineEdit *>(QStringLiteral("edNaam"));
    f.name().SetRequired(true);
    f.page.Activate();
    EXPECT_EQ(ControlBackground(edit), AdapterColours::required());
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("a"));
    EXPECT_TRUE(f.page.Modified());
    f.page.Activate();
    EXPECT_FALSE(f.page.Modified());
}

TEST(WizardPageController, APageOnlyLookedAtIsNotModified)
{
    PageFixtureT f;
    ASSERT_TRUE(f.w.showActive());
    f.page.GetView();
    auto *edit = f.w.window.findChild<QLineEdit *>(QStringLiteral("edNaam"));
    edit->setText(QStringLiteral("Jansen"));
    f.page.Activate();
    // A control that reports a change while its value stays what was shown
    // (filled again, reformatted on leaving) changes nothing.
    f.page.Changed(&f.name());
    EXPECT_FALSE(f.page.Modified());
    // A value typed is a change, and typed back it is none.
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_TRUE(f.page.Modified());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(f.page.Modified());
    // A page that says so itself is modified whatever its controls show
    // (a grid or list outside the simple controls).
    f.page.SetModified(true);
    EXPECT_TRUE(f.page.Modified());
    // Storing takes the values shown as the unchanged state.
    QTest::keyClicks(edit, QStringLiteral("y"));
    f.page.SetModified(false);
    EXPECT_FALSE(f.page.Modified());
}

TEST(WizardPageController, LeavingABadlyFormedFieldReportsTheFormat)
{
    PageFixtureT f;
    ASSERT_TRUE(f.w.showActive());
    f.page.GetView();
    auto *edit = f.w.window.findChild<QLineEdit *>(QStringLiteral("edAantal"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("12a"));
    f.w.leaveTo();
    ASSERT_EQ(f.host.warnings.size(), 1);
    EXPECT_EQ(f.host.warnings.first(), QStringLiteral("Het formaat is verkeerd."));
    EXPECT_TRUE(edit->hasFocus());
}

// --- product picture ---------------------------------------------------------

// A page on a page form, whose header holds the product picture.
class PicturePageT : public WizardPageControllerT
{
public:
    explicit PicturePageT(TbaseForm &aForm) : fForm(aForm) {}
    using WizardPageControllerT::ShowProductImage;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(std::make_unique<ViewPlaneT>(&fForm, false));
    }

private:
    TbaseForm &fForm;
};

// An installation in a temporary folder whose maker layout holds the picture
// "EX/Kustlicht.bmp"; the product information comes from the maps below and
// the opened web pages are recorded.
struct ProductPictureFixtureT
{
    ProductPictureFixtureT()
    {
        QDir root(dir.path());
        // The layout folders lie beside the data folder.
        root.mkpath(QStringLiteral("database"));
        root.mkpath(QStringLiteral("layout/maatschappij/EX"));
        EnvironmentInstellingenObjectT::setDataMapProvider(
            [folder = root.filePath(QStringLiteral("database/"))] { return folder; });
        QPixmap picture(20, 10);
        picture.fill(Qt::darkBlue);
        picture.save(root.filePath(QStringLiteral("layout/maatschappij/EX/Kustlicht.bmp")), "BMP");
        // A picture outside the layout folder, which no product may reach.
        picture.save(root.filePath(QStringLiteral("layout/geheim.bmp")), "BMP");
        SetProductInfoBron({[this](const QString &aKey) {
                                if (failing)
                                    throw std::runtime_error("product database not available");
                                return bitmaps.value(aKey);
                            },
                            [this](const QString &aKey) { return urls.value(aKey); }});
        SetUrlOpener([this](const QUrl &anUrl) { opened << anUrl; });
    }
    ~ProductPictureFixtureT()
    {
        SetProductInfoBron({});
        SetUrlOpener({});
        EnvironmentInstellingenObjectT::setDataMapProvider({});
    }
    bool hasPicture() const { return !form.imgDisplay()->pixmap().isNull(); }
    void click() { QTest::mouseClick(form.imgDisplay(), Qt::LeftButton); }

    QTemporaryDir dir;
    QMap<QString, QString> bitmaps{{QStringLiteral("KLANN"), QStringLiteral("Kustlicht.bmp")},
                                   {QStringLiteral("OBAN"), QStringLiteral("Oranjebank.bmp")},
                                   {QStringLiteral("VBX"), QStringLiteral("../../geheim.bmp")}};
    QMap<QString, QString> urls{{QStringLiteral("KLANN"), QStringLiteral("https://kustlicht.example.nl/annuiteit")},
                                {QStringLiteral("OBAN"), QStringLiteral("https://oranjebank.example.nl/hypotheek")}};
    bool failing = false;
    QList<QUrl> opened;
    TbaseForm form;
    PicturePageT page{form};
};

TEST(WizardPageController, ProductPictureInTheHeaderOpensTheProductPage)
{
    ProductPictureFixtureT f;
    f.page.ShowProductImage(QStringLiteral("KLANN"));
    EXPECT_EQ(f.page.ProductKey(), QStringLiteral("KLANN"));
    ASSERT_TRUE(f.hasPicture());
    EXPECT_EQ(f.form.imgDisplay()->pixmap().size(), QSize(20, 10));
    f.click();
    EXPECT_EQ(f.opened, (QList<QUrl>{QUrl(QStringLiteral("https://kustlicht.example.nl/annuiteit"))}));

    // The address is asked for at the click.
    f.urls[QStringLiteral("KLANN")] = QStringLiteral("www.kustlicht.example.nl");
    f.click();
    ASSERT_EQ(f.opened.size(), 2);
    EXPECT_EQ(f.opened.last(), QUrl(QStringLiteral("http://www.kustlicht.example.nl")));
}

TEST(WizardPageController, EmptyProductKeyClearsTheKeyAndThePicture)
{
    ProductPictureFixtureT f;
    f.page.ShowProductImage(QStringLiteral("KLANN"));
    ASSERT_TRUE(f.hasPicture());
    f.page.ShowProductImage(QString());
    EXPECT_TRUE(f.page.ProductKey().isEmpty());
    EXPECT_FALSE(f.hasPicture());
    f.click();
    EXPECT_TRUE(f.opened.isEmpty());
}

TEST(WizardPageController, NoProductPictureWithoutItsFile)
{
    ProductPictureFixtureT f;
    // The first product's picture goes, with its link, when the next has none.
    f.page.ShowProductImage(QStringLiteral("KLANN"));
    f.page.ShowProductImage(QStringLiteral("OBAN"));
    EXPECT_EQ(f.page.ProductKey(), QStringLiteral("OBAN"));
    EXPECT_FALSE(f.hasPicture());
    f.click();
    EXPECT_TRUE(f.opened.isEmpty());

    f.page.ShowProductImage(QStringLiteral("ONBEKEND"));
    EXPECT_FALSE(f.hasPicture());
    f.page.ShowProductImage(QStringLiteral("VBX"));
    EXPECT_FALSE(f.hasPicture()) << "a file name reaching outside the layout folder is refused";
}

TEST(WizardPageController, FailingProductLookupShowsNothing)
{
    ProductPictureFixtureT f;
    f.failing = true;
    EXPECT_NO_THROW(f.page.ShowProductImage(QStringLiteral("KLANN")));
    EXPECT_FALSE(f.hasPicture());

    // Without product information at all there are no pictures either.
    f.failing = false;
    SetProductInfoBron({});
    f.page.ShowProductImage(QStringLiteral("KLANN"));
    EXPECT_FALSE(f.hasPicture());
    f.click();
    EXPECT_TRUE(f.opened.isEmpty());
}

TEST(WizardPageController, OnlyWebAddressesAreOpened)
{
    ProductPictureFixtureT f;
    f.page.ShowProductImage(QStringLiteral("KLANN"));
    for (const char *address : {"file:///etc/passwd", "C:\\Windows\\notepad.exe", "javascript:alert(1)", ""}) {
        f.urls[QStringLiteral("KLANN")] = QString::fromLatin1(address);
        f.click();
    }
    EXPECT_TRUE(f.opened.isEmpty());
    EXPECT_FALSE(OpenWebPage(QStringLiteral("file:///etc/passwd")));
}

} // namespace
