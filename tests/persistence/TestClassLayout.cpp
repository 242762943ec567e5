#include "persistence/BDEClassLayout.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "tests/persistence/PersistenceTestModel.h"

#include <functional>

namespace {

const BDEDataClassStorageDescriptionT &descriptionOf(const BDEObjectStoreConfigurationT &aConfiguration,
                                                     const DataClassT &aClass)
{
    const BDEDataClassStorageDescriptionT *description = aConfiguration.getStorageDescriptionForDataClass(aClass);
    if (!description)
        throw ETarvoError(QStringLiteral("no description for ") + aClass.name());
    return *description;
}

TEST(ClassLayout, ColumnsFollowTheMappingWithTheirAliasesAndKinds)
{
    const auto configuration = persistenceTestConfiguration();
    const BDEClassLayoutT layout(descriptionOf(*configuration, PtRootT::staticDataClass()));
    EXPECT_EQ(layout.tableName(), QStringLiteral("PtRoot"));
    struct ExpectedT
    {
        const char *path;
        const char *column;
        BDEFieldKindT kind;
    };
    const ExpectedT expected[] = {
        {"Naam", "Naam", BDEFieldKindT::Simple},
        {"Datum", "Datum", BDEFieldKindT::Simple},
        {"Aantal", "Aantal", BDEFieldKindT::Simple},
        {"Memo", "Memo", BDEFieldKindT::Simple},
        {"Adres.Straat", "Straat", BDEFieldKindT::Simple},
        {"Adres.Huisnummer", "Huisnummer", BDEFieldKindT::Simple},
        {"Items", "ItemsID", BDEFieldKindT::ArrayField},
        {"Hoofd", "HoofdID", BDEFieldKindT::ObjectField},
        {"Favoriet", "FavorietID", BDEFieldKindT::Link},
    };
    ASSERT_EQ(layout.columns().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const BDEClassLayoutT::ColumnT &column = layout.columns()[i];
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(column.path, QString::fromLatin1(expected[i].path));
        EXPECT_EQ(column.column, QString::fromLatin1(expected[i].column));
        EXPECT_EQ(column.kind, expected[i].kind);
        EXPECT_EQ(column.alias, QStringLiteral("field%1").arg(i + 1));
        EXPECT_EQ(column.secondAlias, column.alias + QStringLiteral("_1"));
    }
}

// The fields as the writer meets them: every field of the root in order,
// composites with their own fields, each with its column and literal kind.
TEST(ClassLayout, WrittenFieldsCarryColumnAndLiteralKind)
{
    const auto configuration = persistenceTestConfiguration();
    const BDEClassLayoutT root(descriptionOf(*configuration, PtRootT::staticDataClass()));
    const BDEClassLayoutT child(descriptionOf(*configuration, PtChildT::staticDataClass()));
    using KindT = BDELiteralKindT;
    const auto describe = [](const std::vector<BDEClassLayoutT::WrittenFieldT> &aFields) {
        const std::function<QStringList(const std::vector<BDEClassLayoutT::WrittenFieldT> &)> walk =
            [&walk](const std::vector<BDEClassLayoutT::WrittenFieldT> &aLevel) {
                QStringList lines;
                for (const auto &field : aLevel) {
                    lines << QStringLiteral("%1=%2:%3").arg(field.name, field.column).arg(static_cast<int>(field.literal));
                    for (const QString &inner : walk(field.fields))
                        lines << QStringLiteral("  ") + inner;
                }
                return lines;
            };
        return walk(aFields);
    };
    const auto line = [](const char *aName, const char *aColumn, KindT aKind) {
        return QStringLiteral("%1=%2:%3").arg(QString::fromLatin1(aName), QString::fromLatin1(aColumn)).arg(static_cast<int>(aKind));
    };
    EXPECT_EQ(describe(root.writtenFields()),
              (QStringList{line("Naam", "Naam", KindT::Text), line("Datum", "Datum", KindT::Date),
                           line("Aantal", "Aantal", KindT::Integer), line("Memo", "Memo", KindT::Text),
                           line("Adres", "", KindT::Null), QStringLiteral("  ") + line("Straat", "Straat", KindT::Text),
                           QStringLiteral("  ") + line("Huisnummer", "Huisnummer", KindT::Integer),
                           line("Items", "ItemsID", KindT::Null), line("Hoofd", "HoofdID", KindT::Null),
                           line("Favoriet", "FavorietID", KindT::Null)}));
    EXPECT_EQ(describe(child.writtenFields()),
              (QStringList{line("Naam", "Naam", KindT::Text), line("Bedrag", "Bedrag", KindT::Float),
                           line("Moment", "Moment", KindT::DateTime), line("Actief", "Actief", KindT::Boolean),
                           line("Buur", "BuurID", KindT::Null), line("Kinderen", "KinderenID", KindT::Null)}));
}

// The reader finds a field by its place; an object whose fields differ from
// its class's prototype is searched by path, so the answer is always the
// path look-up's.
TEST(ClassLayout, FindsEveryMappedFieldWhereThePathLookUpFindsIt)
{
    const auto configuration = persistenceTestConfiguration();
    const BDEClassLayoutT layout(descriptionOf(*configuration, PtRootT::staticDataClass()));
    const std::pair<const char *, std::function<void(PtRootT &)>> cases[] = {
        {"as constructed", [](PtRootT &) {}},
        {"address with one field more", [](PtRootT &aRoot) { aRoot.Adres.addStringField(QStringLiteral("Toevoeging")); }},
        {"root with one field more", [](PtRootT &aRoot) { aRoot.root().addIntegerField(QStringLiteral("Extra")); }},
        {"address fields in the other order",
         [](PtRootT &aRoot) {
             aRoot.Adres.removeAllFields();
             aRoot.Adres.addIntegerField(QStringLiteral("Huisnummer"));
             aRoot.Adres.addStringField(QStringLiteral("Straat"));
         }},
        {"address without its street",
         [](PtRootT &aRoot) {
             aRoot.Adres.removeAllFields();
             aRoot.Adres.addIntegerField(QStringLiteral("Huisnummer"));
             aRoot.Adres.addIntegerField(QStringLiteral("Bus"));
         }},
    };
    for (const auto &[name, alter] : cases) {
        SCOPED_TRACE(name);
        PtRootT root;
        alter(root);
        for (const BDEClassLayoutT::ColumnT &column : layout.columns()) {
            BDEFieldKindT kind = BDEFieldKindT::Other;
            DataFieldT *field = layout.fieldOf(root, column, kind);
            EXPECT_EQ(field, root.getFieldForPath(column.path)) << qPrintable(column.path);
            EXPECT_EQ(kind, fieldKindOf(field)) << qPrintable(column.path);
        }
    }
}

} // namespace
