#pragma once

// Helpers of the product model tests: a filler that gives every field of a
// tree a value, and the mapping sections read from the hypdb fragments.

#include "core/model/ModelObject.h"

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

} // namespace product_model_test
