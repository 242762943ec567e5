#pragma once

// Helpers of the product model tests: a filler that gives every field of a
// tree a value, and the mapping sections read from the hypdb fragments.

#include "core/model/ModelObject.h"
#include "core/platform/SecretStore.h"
#include "persistence/BDEObjectStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QMap>
#include <QString>
#include <QStringList>

namespace product_model_test {

// Gives every simple field of the object a distinct, non-empty value and
// every list one item, with lists down to aLevels deep; links stay unset.
void fillTree(DataObjectT &anObject, int aLevels = 2);

// The dotted paths of every simple, container and link field of the class.
QStringList mappedFieldPaths(const DataObjectT &anObject);

// One mapping fragment or resource: sections (names folded to upper case)
// of key = value lines (keys folded to upper case), first occurrence wins.
struct MappingT
{
    QMap<QString, QMap<QString, QString>> sections;
    const QMap<QString, QString> *section(const QString &aName) const;
    void read(const QString &aFileName);
};

// Every fragment in resources/mapping/hypdb, read into one mapping.
MappingT readHypdbFragments();
// The folder of the mapping resources in the source tree.
QString mappingFolder();

// Every class is found in the class registry by its name in any case and
// creates an object of itself.
void expectRegisteredByName(const std::vector<const DataClassT *> &aClasses);

// A store mapping of just these classes (their table names and sections from
// the hypdb fragments) for a test database of that name.
QString storeMappingFor(const std::vector<const DataClassT *> &aClasses, const QString &aDatabase,
                        const QString &aBaseClass, const QString &aBrowseClass);

// A test per stored class on a SQLite store of its own: program, config and
// data folders in a temporary folder, restored afterwards.
class ModelStoreTestT : public ::testing::TestWithParam<const DataClassT *>
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const char *aRelative) const;
    // A store on xdg/database/<aDatabase>.db with that mapping text.
    std::unique_ptr<BDEObjectStoreT> newStore(const QString &aMapping, const QString &aDatabase) const;

    QTemporaryDir fDir;
    std::unique_ptr<SecretStoreT> fSecrets;
};

} // namespace product_model_test
