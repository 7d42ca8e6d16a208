#pragma once

#include <QList>
#include <QStringList>

// Receives the uncle/aunt list when the father's-siblings form closes (Done or Cancel).
class FatherSiblingDelegate {
public:
    virtual ~FatherSiblingDelegate() = default;
    virtual void finishpassingWithArray(const QList<QStringList>& array) = 0;
};
