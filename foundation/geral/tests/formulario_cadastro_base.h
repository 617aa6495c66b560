#pragma once
// A fresh database with the table of the test register form (cadteste, three
// records), a temporary program folder with its dictionary entries, a
// logged-in user "1" and every right granted.
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "testsupport/banco_teste.h"
#include "testsupport/cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

class FormularioCadastroBase : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
    CriarTabelaCadTeste(*conexao);
    GravarDicionarioCadTeste();
    conexao->ExecSQL(
        "insert into cadteste (nom, cid, ativo) values ('Ana', 'Recife', 1), ('Bruno', 'Natal', 0), "
        "('Carla', 'Olinda', null)");
    pgAnterior = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = QStringLiteral("1");
    ControlarAcesso = false;
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    ControlarAcesso = false;
    Pg = pgAnterior;
    pasta.reset();
    BancoTeste::TearDown();
  }

  static void Gravar(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor) {
    TPerfil(arquivo).WriteString(secao, chave, valor);
  }
  static QString Ler(const QString& arquivo, const QString& secao, const QString& chave) {
    return TPerfil(arquivo).ReadString(secao, chave, QStringLiteral("<ausente>"));
  }
  static void GravarConfig(const QString& chave, const QString& valor, const QString& secao = "cadTeste.1") {
    Gravar(QStringLiteral("\\ini\\config.ini"), secao, chave, valor);
  }
  static QString LerConfig(const QString& chave, const QString& secao = "cadTeste.1") {
    return Ler(QStringLiteral("\\ini\\config.ini"), secao, chave);
  }
  // Names of a bar's or menu's entries, "-" for a separator.
  static QStringList Nomes(const QWidget* menu) {
    QStringList r;
    for (QAction* a : menu->actions())
      r << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->objectName() : a->objectName());
    return r;
  }
  int Contar(const QString& sql) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << sql;
    q.Open();
    return q.Fields().front()->AsInteger();
  }
  static QString Nome(const TDataSet* ds) { return ds->FieldByName("nom")->AsString(); }

  std::unique_ptr<PastaTeste> pasta;
  DialogosRoteiro dialogos;
  tPg pgAnterior;
};
