#pragma once
// The register fixture of testsupport with three records in cadteste, a
// dialog script, and the helpers the form-framework tests share: profile
// entries, menu names, the name of the current record.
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
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

class FormularioCadastroBase : public BancoCadastroTeste {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL(
        "insert into cadteste (nom, cid, ativo) values ('Ana', 'Recife', 1), ('Bruno', 'Natal', 0), "
        "('Carla', 'Olinda', null)");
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
  static QString Nome(const TDataSet* ds) { return ds->FieldByName("nom")->AsString(); }

  DialogosRoteiro dialogos;
};
