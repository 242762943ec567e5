#include "shell/browse/BrowseColumnHandler.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ColumnsFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString file = dir.path() + QStringLiteral("/user.ini");
    std::unique_ptr<BrowseSettingsT> settings = std::make_unique<BrowseSettingsT>(file);
    ScriptedDialogServiceT dialogs;
    int requeries = 0;

    std::unique_ptr<HypotheekColumnHandlerT> handler(int aView = kViewAlgemeen)
    {
        auto h = std::make_unique<HypotheekColumnHandlerT>(*settings, BrowseOfficeInfoT{});
        h->onRequery = [this] { ++requeries; };
        h->setView(aView);
        return h;
    }
    QList<int> shown(const BaseColumnHandlerT &aHandler)
    {
        QList<int> numbers;
        for (const auto &c : aHandler.columns())
            numbers << c.number;
        return numbers;
    }
    QString stored(const QString &aPath)
    {
        settings->sync();
        return QSettings(file, QSettings::IniFormat).value(aPath).toString();
    }
    QStringList orderFields(const BaseColumnHandlerT &aHandler)
    {
        QStringList fields;
        for (const auto &f : aHandler.getOrder().fields())
            fields << f.field + (f.descending ? QStringLiteral(" desc") : QString());
        return fields;
    }
};

struct DefaultCase
{
    int view;
    const char *viewName;
    QList<int> expected;
};

class DefaultColumns : public ColumnsFixture, public ::testing::WithParamInterface<DefaultCase>
{
};

} // namespace

TEST_P(DefaultColumns, FirstUseShowsTheViewsDefaultsAndWritesEveryValue)
{
    const auto h = handler(GetParam().view);
    EXPECT_EQ(shown(*h), GetParam().expected);
    const QString key = QStringLiteral("Software/Dravelin/Tarvo/") + QLatin1String(GetParam().viewName);
    for (int i = 0; i < GetParam().expected.size(); ++i) {
        const int number = GetParam().expected.at(i);
        const QString n = QString::number(number);
        EXPECT_EQ(stored(key + "/KolomZichtbaar/" + n), "1") << number;
        EXPECT_EQ(stored(key + "/KolomBreedte/" + n), BrowseColumnDef(number).icon ? "30" : "150") << number;
        EXPECT_EQ(stored(key + "/KolomShowVolgorde/" + n), QString::number(i)) << number;
        EXPECT_EQ(stored(key + "/KolomSorteerVolgorde/" + n), QString::number(i)) << number;
    }
    // Every one of the 36 columns has its visibility written.
    for (int number = 0; number < kBrowseColumnCount; ++number)
        EXPECT_EQ(stored(key + "/KolomZichtbaar/" + QString::number(number)),
                  GetParam().expected.contains(number) ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(
    Views, DefaultColumns,
    ::testing::Values(DefaultCase{0, "ALG", {0, 35, 1, 2, 3, 4, 31, 8, 5, 6, 7, 27, 28, 29, 32, 33}},
                      DefaultCase{1, "HK", {0, 35, 9, 10, 11, 1, 3, 4, 5, 31, 8, 12, 15, 13, 16, 17, 14, 18, 19, 34,
                                            27, 28, 29, 32, 33}},
                      DefaultCase{2, "TP", {0, 35, 20, 21, 1, 3, 4, 5, 31, 8, 22, 24, 23, 25, 26, 27, 28, 29, 32, 33}}));

TEST_F(ColumnsFixture, ClickingASectionSortsOnItFirstAndFlipsItsDirection)
{
    auto h = handler();
    // Default sort: the list order, dates descending.
    EXPECT_EQ(orderFields(*h).mid(0, 4), (QStringList{"LockedBy", "Samenvatting", "AchternaamClient", "GeboorteDatumClient desc"}));
    requeries = 0;
    ASSERT_TRUE(h->clickSection(3)); // Omschrijving, priority 4 -> 0
    EXPECT_EQ(requeries, 1);
    EXPECT_EQ(orderFields(*h).mid(0, 4),
              (QStringList{"Omschrijving desc", "LockedBy", "Samenvatting", "AchternaamClient"}));
    ASSERT_TRUE(h->clickSection(3));
    EXPECT_EQ(orderFields(*h).first(), "Omschrijving");
    // Kept for the next start.
    auto again = handler();
    EXPECT_EQ(orderFields(*again).mid(0, 2), (QStringList{"Omschrijving", "LockedBy"}));
}

TEST_F(ColumnsFixture, SortingOnGeopendWorksOnDocumentsOfTpIsRefused)
{
    auto h = handler(kViewHoofdkantoor);
    EXPECT_TRUE(h->clickSection(0));
    requeries = 0;
    EXPECT_FALSE(h->clickSection(10));
    EXPECT_EQ(requeries, 0);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().first().text, "Kan niet sorteren op deze kolom");
    EXPECT_EQ(dialogs.requests().first().caption, "Melding");
}

TEST_F(ColumnsFixture, EqualSortPrioritiesAreBothUsedInListOrder)
{
    auto h = handler();
    h->writeInteger(BaseColumnHandlerT::kSorteerVolgorde, 3, 0);
    h->writeInteger(BaseColumnHandlerT::kSorteerVolgorde, 1, 0);
    h->setView(kViewAlgemeen);
    EXPECT_EQ(orderFields(*h).mid(0, 3), (QStringList{"LockedBy", "AchternaamClient", "Omschrijving"}));
}

TEST_F(ColumnsFixture, ReshuffledColumnsKeepTheirNewOrder)
{
    auto h = handler();
    QList<int> order = shown(*h);
    order.move(order.indexOf(3), 0); // Omschrijving to the front
    order.move(order.indexOf(0), order.size() - 1);
    h->moveSections(order);
    EXPECT_EQ(shown(*h), order);
    auto again = handler();
    EXPECT_EQ(shown(*again), order);
}

TEST_F(ColumnsFixture, HidingMovesTheOthersUpAndTheLastColumnStays)
{
    auto h = handler();
    ASSERT_TRUE(h->hideColumn(1));
    EXPECT_FALSE(h->isVisible(1));
    EXPECT_EQ(stored("Software/Dravelin/Tarvo/ALG/KolomSorteerVolgorde/1"), "-1");
    EXPECT_EQ(stored("Software/Dravelin/Tarvo/ALG/KolomZichtbaar/1"), "0");
    // Positions close up: 0..n-1 without a gap.
    for (int i = 0; i < h->columns().size(); ++i)
        EXPECT_EQ(h->columns().at(i).displayPosition, i);

    const QList<int> rest = shown(*h);
    for (int i = 0; i + 1 < rest.size(); ++i)
        ASSERT_TRUE(h->hideColumn(rest.at(i)));
    EXPECT_EQ(h->columns().size(), 1);
    EXPECT_FALSE(h->hideColumn(rest.last()));
    EXPECT_EQ(h->columns().size(), 1);
    EXPECT_TRUE(dialogs.texts().contains("Er moet minimaal een kolom zichtbaar blijven."));
    // Shown again after a restart as the only column.
    EXPECT_EQ(shown(*handler()), QList<int>{rest.last()});
}

TEST_F(ColumnsFixture, TheColumnDialogWritesOrderWidthAndVisibility)
{
    // The head-office view: its defaults leave columns 2, 6 and 7 unshown
    // (in the general view every available column is a default one).
    auto h = handler(kViewHoofdkantoor);
    auto rows = h->columnSettings();
    // Shown ones first (checked), then the other available ones.
    EXPECT_TRUE(rows.first().checked);
    EXPECT_FALSE(rows.last().checked);
    QList<int> unshown;
    for (const auto &row : rows)
        if (!row.checked)
            unshown << row.number;
    EXPECT_EQ(unshown, (QList<int>{2, 6, 7}));
    rows.move(rows.size() - 1, 0); // an unshown column to the top
    rows[0].checked = true;
    rows[0].width = 77;
    rows[1].checked = false;
    h->applyColumnSettings(rows);
    EXPECT_EQ(h->columns().first().number, rows[0].number);
    EXPECT_EQ(h->columns().first().width, 77);
    EXPECT_FALSE(h->isVisible(rows[1].number));
}

TEST_F(ColumnsFixture, HeadOfficeNameComesFromTheLastLineOfHkname)
{
    QFile names(dir.path() + QStringLiteral("/hkname.txt"));
    ASSERT_TRUE(names.open(QIODevice::WriteOnly));
    names.write("Eerste\n  Dravelin Hoofdkantoor  \n");
    names.close();
    auto h = handler(kViewHoofdkantoor);
    h->readNames(dir.path(), false);
    EXPECT_EQ(h->getCaption(12), "Dravelin Hoofdkantoor Status ");
    EXPECT_EQ(h->getColumnNumber("Dravelin Hoofdkantoor Status "), 12);
    // Trailing blanks tell the twin captions apart; an unknown caption is column 0.
    EXPECT_EQ(h->getColumnNumber("HKTP Statuswijziging "), 15);
    EXPECT_EQ(h->getColumnNumber("HKTP Statuswijziging"), 24);
    EXPECT_EQ(h->getColumnNumber("Onbekend"), 0);
    h->readNames(dir.path(), true);
    EXPECT_EQ(h->getCaption(12), "SUBHK Status ");
    EXPECT_EQ(h->getCaption(25), "Dravelin Hoofdkantoor Status");
}
