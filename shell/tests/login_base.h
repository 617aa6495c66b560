#pragma once
// The tables of the login and the company choice, built from the shipped
// dictionary part, in a fresh database and program folder.
#include <QLabel>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/senha.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "foundation/db/tests/qstring_gtest.h"


class LoginBase : public BancoTeste {
protected:
  PastaTeste pasta;
  DialogosRoteiro dialogos;
  std::vector<int> esperas;   // every Relogio::Dormir, in ms

  void SetUp() override {
    BancoTeste::SetUp();
    IncorporarArquivosIni(QStringLiteral("Fin"));
    QLabel tabela, campo;
    ConferirTabelas(QString(), false, &tabela, &campo, QString());
    Pg = tPg{};
    ZerarFalhasSenha();
    Relogio::DefinirDormir([this](int ms) { esperas.push_back(ms); });
  }
  void TearDown() override {
    LiberarConsultasPermissao();
    Relogio::DefinirDormir({});
    ZerarFalhasSenha();
    Pg = tPg{};
    CategoriaAtual = 0;
    ContaCaixaPadrao = 0;
    CodEstoqueAtual = 0;
    CategoriasPermitidas.clear();
    BancoTeste::TearDown();
  }

  // A user with a clear password in Sen (as rows written before the hashes).
  QString UsuarioClaro(const QString& usu, const QString& log, const QString& sen) {
    conexao->ExecSQL("insert into usuario (usu, log, sen) values ($1, $2, $3)", {usu, log, sen});
    return Valor("select max(cod) from usuario");
  }
  // A user whose password is stored as a hash.
  QString Usuario(const QString& usu, const QString& log, const QString& senha) {
    const QString cod = UsuarioClaro(usu, log, QString());
    DefinirSenhaUsuario(cod, senha);
    return cod;
  }
  QString Valor(const QString& sql, const QVariantList& valores = {}) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << sql;
    for (int i = 0; i < valores.size(); ++i) q.SetParam(QStringLiteral("p%1").arg(i), valores[i]);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields().front()->AsString();
  }
};
