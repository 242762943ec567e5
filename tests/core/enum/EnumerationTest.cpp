#include "core/enum/Enumeration.h"
#include "core/enum/Enumerations.h"
#include "core/enum/GeneralEnumerations.h"
#include "tests/core/enum/BasicEnumerationExpectations.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(BasicEnumerations, EveryTableHasItsShape)
{
    EXPECT_EQ(std::size(kEnumerationExpectations), 22u);
    for (const auto &expected : kEnumerationExpectations)
        verifyEnumerationShape(expected);
}

TEST(BasicEnumerations, UnknownValueGivesQuestionMarksAndPositionZero)
{
    for (const auto &expected : kEnumerationExpectations) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(expected.instance().displayNameForValue(99), QStringLiteral("??"));
        EXPECT_EQ(expected.instance().indexForValue(99), 0);
    }
}

TEST(TermijnEnumeration, ValuesAreNotPositions)
{
    const auto &termijn = TermijnEnumerationT::getInstance();
    EXPECT_EQ(termijn.displayNameForValue(2), QStringLiteral("4 weken"));
    EXPECT_EQ(termijn.indexForValue(2), 1);
    EXPECT_EQ(termijn.displayNameForIndex(2), QStringLiteral("Maand"));
}

TEST(TermijnEnumeration, PaymentsPerYear)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 12}, {2, 13}, {3, 4}, {4, 2},
                                         {5, 1}, {6, 12}, {7, 0},  {-1, 0}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(TermijnEnumerationT::getTermijnenPerJaar(value), expected) << value;
}

TEST(TermijnEnumeration, WordsForSentences)
{
    const std::pair<int, const char *> cases[] = {{0, "eenmalig"}, {1, "maand"},    {2, "4 weken"},
                                                  {3, "kwartaal"}, {4, "halfjaar"}, {5, "jaar"},
                                                  {6, ""},         {-3, ""}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(TermijnNaam(value), QString::fromUtf8(expected)) << value;
}

TEST(TermijnEnumeration, NamedValuesMatchTheTable)
{
    const auto &termijn = TermijnEnumerationT::getInstance();
    EXPECT_EQ(termijn.displayNameForValue(termijn4Week), QStringLiteral("4 weken"));
    EXPECT_EQ(termijn.displayNameForValue(TermijnPremieVrij), QStringLiteral("Premievrij"));
    const auto &soort = SoortHypotheekEnumerationT::getInstance();
    EXPECT_EQ(soort.displayNameForValue(shKredietHypotheek), QStringLiteral("Krediethypotheek"));
    EXPECT_EQ(soort.displayNameForValue(shongedefinieerd), QStringLiteral("Ongedefinieerd"));
    EXPECT_EQ(soort.indexForValue(shKredietHypotheek), 3);
}

TEST(ToetsRVPEnumeration, PeriodInMonths)
{
    const std::pair<int, int> cases[] = {{0, 1},    {1, 1},    {2, 12},   {3, 24},   {13, 144},
                                         {14, 180}, {15, 240}, {16, 300}, {17, 360}, {18, 1}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(ToetsRVPEnumerationT::getMaanden(value), expected) << value;
}

TEST(ValueForDisplayName, FoldsOnlyAsciiLetters)
{
    const auto &sex = SexEnumerationT::getInstance();
    EXPECT_EQ(sex.valueForDisplayName(QStringLiteral("man")), 0);
    EXPECT_EQ(sex.valueForDisplayName(QStringLiteral("VROUW")), 1);

    const auto &eigenaar = EigenaarEnumerationT::getInstance();
    EXPECT_EQ(eigenaar.valueForDisplayName(QStringLiteral("cliënt")), 0);
    // ë and Ë are different characters for this comparison.
    EXPECT_THROW(eigenaar.valueForDisplayName(QStringLiteral("CLIËNT")), EEnumerationError);
}

TEST(ValueForDisplayName, UnknownNameRaisesWithTheText)
{
    try {
        SexEnumerationT::getInstance().valueForDisplayName(QStringLiteral("Onbekend"));
        FAIL() << "no error raised";
    } catch (const EEnumerationError &error) {
        EXPECT_EQ(
            error.message(),
            QStringLiteral(
                "EnumerationT.valueForDisplayName: Display name [Onbekend] not found in class"));
    }
}

TEST(ValueForDisplayName, DuplicateTextGivesFirstRow)
{
    EXPECT_EQ(VerzekeringUitgangssituatieEnumerationT::getInstance().valueForDisplayName(
                  QStringLiteral("Doelvermogen")),
              7);
}

TEST(ValueSets, AllValuesOfEmploymentKinds)
{
    const ValueSetT all = SoortDienstverbandEnumerationT::getInstance().allValues();
    EXPECT_EQ(all, ValueSetT::range(0, 27));
    EXPECT_EQ(CountSetMembers(all), 28);
}

TEST(ValueSets, RestrictedDeathCoverChoices)
{
    const auto &methode = OverlijdensdekkingMethodeEnumerationT::getInstance();
    const ValueSetT allowed{1, 4, 6};
    QStringList names{QStringLiteral("left over")};
    FillDisplayNamesForSet(methode, allowed, names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Gelijkblijvend"),
                                  QStringLiteral("Lineair dalend tot nul"),
                                  QStringLiteral("Annuitair dalend tot nul")}));
    EXPECT_EQ(ValueAtSetPosition(methode, 1, allowed), 4);
    EXPECT_EQ(SetPositionOfValue(methode, 6, allowed), 2);
    EXPECT_EQ(SetPositionOfValue(methode, 3, allowed), -1);
    EXPECT_EQ(ValueAtSetPosition(methode, 5, allowed), 0);
}

TEST(ValueSets, RowsFollowMemberOrderNotValueOrder)
{
    // Termijn lists 2 ("4 weken") before 1 ("Maand").
    const auto &termijn = TermijnEnumerationT::getInstance();
    const ValueSetT allowed{1, 2, 5};
    EXPECT_EQ(ValueAtSetPosition(termijn, 0, allowed), 2);
    EXPECT_EQ(ValueAtSetPosition(termijn, 1, allowed), 1);
    EXPECT_EQ(SetPositionOfValue(termijn, 5, allowed), 2);
    // Nothing allowed: position 0 falls back on the first member.
    EXPECT_EQ(ValueAtSetPosition(termijn, 0, ValueSetT{}), 0);
}

TEST(ValueSets, OnlyValuesZeroTo255AreMembers)
{
    ValueSetT set{-1, 0, 255, 256};
    EXPECT_EQ(set.count(), 2);
    EXPECT_FALSE(set.contains(-1));
    EXPECT_FALSE(set.contains(256));
    EXPECT_TRUE(set.contains(255));
    set.exclude(255);
    set.exclude(1000);
    EXPECT_EQ(set, ValueSetT{0});
}

constexpr EnumerationTableItemT kOddValues[] = {
    {"min", -1}, {"drie", 3}, {"groot", 300}, {"ook drie", 3}};

TEST(TableEnumeration, ValuesOutsideTheSetRangeAreLeftOut)
{
    TableEnumerationT odd(kOddValues);
    EXPECT_EQ(odd.allValues(), ValueSetT{3});
    EXPECT_EQ(odd.valuesInSet(ValueSetT::range(0, 255)), ValueSetT{3});
    EXPECT_EQ(odd.valuesInSet(ValueSetT{4}), ValueSetT{});
    EXPECT_EQ(odd.displayNameForValue(300), QStringLiteral("groot"));
    EXPECT_EQ(odd.displayNameForValue(3), QStringLiteral("drie"));
    EXPECT_EQ(odd.indexForValue(3), 1);
}

TEST(TableEnumeration, PositionOutsideTheListRaisesListError)
{
    TableEnumerationT odd(kOddValues);
    for (int index : {-1, 4}) {
        try {
            odd.valueForIndex(index);
            FAIL() << index;
        } catch (const EListError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }
}

constexpr EnumerationXtraTableItemT kTwoTexts[] = {{"Nederlander", 26, "Nederland"},
                                                   {"Belg", 4, "België"}};

TEST(TableEnumerationXtra, FlagChoosesTheDisplayedText)
{
    TableEnumerationXtraT firstShown(kTwoTexts, false);
    TableEnumerationXtraT secondShown(kTwoTexts, true);
    EXPECT_EQ(firstShown.displayNameForValue(4), QStringLiteral("Belg"));
    EXPECT_EQ(firstShown.extraTextForIndex(1), QStringLiteral("België"));
    EXPECT_EQ(secondShown.displayNameForValue(4), QStringLiteral("België"));
    EXPECT_EQ(secondShown.extraTextForIndex(1), QStringLiteral("Belg"));
    EXPECT_THROW(secondShown.extraTextForIndex(2), EListError);
}

constexpr EnumerationAssignedValueTableItemT kTerms[] = {{"Maand", 0, 1}, {"Half jaar", 2, 6.5}};

TEST(TableEnumerationAssignedValue, NumberPerMember)
{
    TableEnumerationAssignedValueT terms(kTerms);
    EXPECT_DOUBLE_EQ(terms.assignedValueForIndex(1), 6.5);
    EXPECT_EQ(terms.valueForIndex(1), 2);
    EXPECT_THROW(terms.assignedValueForIndex(-1), EListError);
}

// Records when it is freed, to see the order.
class ProbeT : public GlobalObjectT
{
public:
    ProbeT(std::vector<int> &aLog, int anId) : fLog(aLog), fId(anId) {}
    ~ProbeT() override { fLog.push_back(fId); }

private:
    std::vector<int> &fLog;
    int fId;
};

std::atomic<int> gBuilt{0};

class CountedT : public GlobalObjectT
{
public:
    CountedT() { ++gBuilt; }
};

TEST(GlobalObjectManager, FreesLastRegisteredFirst)
{
    std::vector<int> log;
    {
        GlobalObjectManagerT manager;
        for (int id = 1; id <= 3; ++id)
            manager.addGlobalObject(std::make_unique<ProbeT>(log, id));
        EXPECT_EQ(manager.count(), 3);
        manager.clear();
        EXPECT_EQ(manager.count(), 0);
        EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
        manager.addGlobalObject(std::make_unique<ProbeT>(log, 4));
    }
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1, 4})) << "the destructor frees what is left";
}

TEST(GlobalObjectManager, SingleInstanceIsBuiltOnceAndAgainAfterClear)
{
    GlobalObjectManagerT manager;
    gBuilt = 0;
    CountedT &first = manager.single<CountedT>();
    EXPECT_EQ(&first, &manager.single<CountedT>());
    EXPECT_EQ(gBuilt, 1);
    manager.clear();
    manager.single<CountedT>();
    EXPECT_EQ(gBuilt, 2);
    EXPECT_EQ(manager.count(), 1);
}

TEST(GlobalObjectManager, ConcurrentFirstUseBuildsOneInstance)
{
    GlobalObjectManagerT manager;
    gBuilt = 0;
    std::vector<std::thread> threads;
    std::vector<CountedT *> seen(8, nullptr);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back(
            [&, i] { seen[static_cast<size_t>(i)] = &manager.single<CountedT>(); });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(gBuilt, 1);
    for (CountedT *p : seen)
        EXPECT_EQ(p, seen.front());
}

TEST(GlobalObjectManager, EnumerationsAreOwnedByTheProgramManager)
{
    GlobalObjectManagerT &manager = GlobalObjectManagerT::getInstance();
    manager.clear();
    ASSERT_EQ(manager.count(), 0);

    const auto &beginEinde = BeginEindeEnumerationT::getInstance();
    EXPECT_EQ(manager.count(), 1);
    EXPECT_EQ(&beginEinde, &BeginEindeEnumerationT::getInstance());
    EXPECT_EQ(manager.count(), 1) << "a second call builds nothing";
    SexEnumerationT::getInstance();
    EXPECT_EQ(manager.count(), 2);

    // After the manager let go, the next call builds a working instance again.
    manager.clear();
    EXPECT_EQ(BeginEindeEnumerationT::getInstance().displayNameForValue(1),
              QStringLiteral("Einde"));
    EXPECT_EQ(manager.count(), 1);
}

TEST(GlobalObjectManager, EnumerationFirstUseFromManyThreads)
{
    GlobalObjectManagerT::getInstance().clear();
    std::vector<std::thread> threads;
    std::vector<const EnumerationT *> seen(8, nullptr);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] {
            const auto &e = SoortDienstverbandEnumerationT::getInstance();
            seen[static_cast<size_t>(i)] = e.count() == 28 ? &e : nullptr;
        });
    for (auto &t : threads)
        t.join();
    for (const EnumerationT *p : seen)
        EXPECT_EQ(p, &SoortDienstverbandEnumerationT::getInstance());
    EXPECT_EQ(GlobalObjectManagerT::getInstance().count(), 1);
}

TEST(BooleanEnumeration, JaComesFirst)
{
    const auto &boolean = BooleanEnumerationT::getInstance();
    EXPECT_EQ(boolean.valueForIndex(0), 1);
    EXPECT_EQ(boolean.displayNameForValue(0), QStringLiteral("Nee"));
}

} // namespace
