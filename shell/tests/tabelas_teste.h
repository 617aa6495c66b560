#pragma once
// Tables that other parts of the program create (module registers, the
// corrective routines) declared in the test's dictionary and made by the
// schema check, as the start-up would.
#include <QLabel>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "foundation/geral/dicionario.h"
#include "foundation/ini/perfil.h"

// Each table with its fields as "name=type" (a key field's type ends in
// "*"); the shipped base part is merged first.
inline void DeclararTabelasTeste(const std::vector<std::pair<QString, QStringList>>& tabelas) {
  IncorporarArquivosIni(QStringLiteral("Fin"));
  {
    TPerfil ini(QStringLiteral("\\ini\\tabelas.ini"));
    ini.IniciarLote();
    for (const auto& [tabela, campos] : tabelas) {
      ini.WriteString(QStringLiteral("tabelas"), tabela, tabela);
      for (const QString& c : campos)
        ini.WriteString(tabela + QStringLiteral(".campos"), c.section(QLatin1Char('='), 0, 0), c.section(QLatin1Char('='), 1));
    }
    ini.ConcluirLote();
  }
  QLabel tabela, campo;
  ConferirTabelas(QString(), false, &tabela, &campo, QString());
}
