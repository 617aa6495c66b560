#pragma once
// The templates the database tests clone (testsupport/banco_teste.h), built
// once per run of test.sh:
//   - "modelo_teste": the whole shipped schema, made as the program makes it
//     at start-up (the dictionary parts of every module merged, then the
//     schema check), so a test adds only its own fixture tables;
//   - "modelo_sem_producao": the same with the production module off, so
//     its part (compositions, reservations, production orders) is missing,
//     as on an installation without production;
//   - "modelo_vazio": no table at all.
#include <QString>
#include <QStringList>

class ClusterTeste;

// Creates (again) the database nome with the shipped schema (without the
// production module's part when comProducao is false).  The problems met (a
// message the start-up showed, a table the check logged as failed); empty
// when none.
QStringList CriarModeloEsquema(ClusterTeste& cluster, const QString& nome, bool comProducao = true);
// Every template under its usual name; the problems met.
QStringList CriarModelosTeste(ClusterTeste& cluster);
