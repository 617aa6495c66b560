#pragma once
// Every component (form, control, data set) is a QObject whose objectName is
// the component name and which carries one integer property "Tag".
#include <QObject>
#include <QVariant>

inline int Tag(const QObject* c) { return c ? c->property("Tag").toInt() : 0; }
inline void SetTag(QObject* c, int tag) { c->setProperty("Tag", tag); }
