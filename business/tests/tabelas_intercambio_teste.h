#pragma once
// A small dictionary of the tables that travel between branches, for the
// exchange tests: declared in \ini\tabelas.ini and made by the schema check.
#include <QLabel>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "foundation/geral/dicionario.h"
#include "foundation/ini/perfil.h"

// Declares the tables (name, "col=type,...") in \ini\tabelas.ini and makes
// them through the schema check.
inline void DeclararTabelasTeste(std::initializer_list<std::pair<const char*, const char*>> tabelas) {
  {
    TPerfil ini(QStringLiteral("\\ini\\tabelas.ini"));
    ini.IniciarLote();
    for (const auto& [tabela, campos] : tabelas) {
      ini.WriteString(QStringLiteral("tabelas"), tabela, tabela);
      for (const QString& c : QString::fromUtf8(campos).split(u','))
        ini.WriteString(QString::fromUtf8(tabela) + QStringLiteral(".campos"), c.section(u'=', 0, 0), c.section(u'=', 1));
    }
    ini.WriteString(QStringLiteral("geral"), QStringLiteral("conferido"), QStringLiteral("0"));  // a second database too
    ini.ConcluirLote();
  }
  QLabel tabela, campo;
  ConferirTabelas(QString(), false, &tabela, &campo, QString());
}

inline void CriarTabelasIntercambioTeste() {
  DeclararTabelasTeste({
      {"cidade", "cod=autoinc*,cid=character(35),codibg=integer"},
      {"cliente", "cod=autoinc*,fan=character(60),codcid=integer,obs=text,lim=numeric,datcad=date"},
      {"pedsai", "cod=autoinc*,codcli=integer,dat=date,valliq=numeric,conrec=integer,bai=integer,codcat=integer,"
                 "exportou=integer"},
      {"itepedsa", "cod=autoinc*,codped=integer,codmer=integer,qua=numeric,exportou=integer"},
      {"devcom", "cod=autoinc*,codfor=integer"},
      {"mercador", "cod=autoinc*,mer=character(60)"},
      {"iteest", "cod=autoinc*,codest=integer,codmer=integer,estest=numeric,estatu=numeric"},
      {"categori", "cod=autoinc*,cat=character(40)"},
      {"usuario", "cod=autoinc*,nom=character(30)"},
      {"agenda", "cod=autoinc*,obs=character(30)"},
  });
}
