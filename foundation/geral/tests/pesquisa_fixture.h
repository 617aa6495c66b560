#pragma once
// A fresh database with a small dictionary of customers and cities, a
// temporary program folder holding that dictionary, and helpers to run a
// lookup with the dialog seam playing the person.
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/cadastro_pesquisa.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/form.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

class PesquisaTeste : public BancoTesteVazio {
protected:
  static QString Dicionario() {
    return QStringLiteral(
        "[tabelas]\r\n"
        "cliente=Clientes|Cadastros\r\n"
        "cidade=Cidades|Cadastros\r\n"
        "[cliente.campos]\r\n"
        "cod=integer*\r\n"
        "cli=character(40)\r\n"
        "codcid=integer\r\n"
        "ativo=integer\r\n"
        "[cliente.DisplayLabel]\r\n"
        "cod=Código\r\n"
        "cli=Cliente\r\n"
        "[cliente.indices]\r\n"
        "cod=1\r\n"
        "cli=1\r\n"
        "codcid=2\r\n"
        "[cliente.relacionamentos]\r\n"
        "cidade=cidade.cod=cliente.codcid|cid\r\n"
        "[cidade.campos]\r\n"
        "cod=integer*\r\n"
        "cid=character(30)\r\n"
        "uf=character(2)\r\n"
        "[cidade.DisplayLabel]\r\n"
        "cid=Cidade\r\n"
        "[cidade.indices]\r\n"
        "cod=1\r\n"
        "cid=1\r\n");
  }

  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
    Escrever("ini/tabelas.ini", Dicionario());
    Escrever("ini/find.ini", QString());
    pgAnterior = Pg;
    Pg.gCodUsuario = "1";
    Pg.gUsuario = "Teste";
    Pg.gFechouCadastro = false;
    Pg.gValorProcurado.clear();
    cadastroAnterior = DefinirCadastroDaPesquisa([](const QString& nome) {
      return nome.compare("cliente", Qt::CaseInsensitive) == 0 ? QStringLiteral("cadCli") : QString();
    });
    conexao->ExecSQL("create table cidade (cod integer primary key, cid character(30), uf character(2))");
    conexao->ExecSQL("insert into cidade values (1, 'CURITIBA', 'PR'), (2, 'LONDRINA', 'PR'), (3, 'SAO PAULO', 'SP')");
    conexao->ExecSQL(
        "create table cliente (cod integer primary key, cli character(40), codcid integer, ativo integer)");
    conexao->ExecSQL(
        "insert into cliente values (1, 'ANA MARIA', 1, 1), (2, 'JOAO SILVA', 1, 1), (3, 'JOSE DA SILVA', 2, 1),"
        " (4, 'MARIA', 2, 0), (5, 'O''BRIEN', 1, 1), (6, 'MARCOS', 2, 1), (7, 'JOAQUIM', 1, null)");
    dono = std::make_unique<TForm>();
    dono->setObjectName("cadTeste");
  }

  void TearDown() override {
    dono.reset();
    DefinirCadastroDaPesquisa(cadastroAnterior);
    Pg = pgAnterior;
    TeclaPendente = 0;
    pasta.reset();
    BancoTeste::TearDown();
  }

  void Escrever(const QString& relativo, const QString& texto) {
    QFile f(pasta->Arquivo(relativo));
    QDir().mkpath(QFileInfo(f.fileName()).path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
  }

  // A plain edit of the owner form.
  QLineEdit* Edicao(const QString& nome, const QString& texto = {}) {
    auto* e = new QLineEdit(dono.get());
    e->setObjectName(nome);
    e->setText(texto);
    return e;
  }

  // Runs the lookup of the control; acao plays the person on the open form
  // and returns the modal result.
  QString Pesquisar(QWidget* controle, const std::function<int(TFinGer&)>& acao) {
    DialogosRoteiro dialogos;
    dialogos.EsperarModal("FinGer", [&](QWidget& w) { return acao(dynamic_cast<TFinGer&>(w)); });
    return PesquisarTabela(controle);
  }

  QString Texto(const QString& sql) {
    Consulta c;
    c.SetConnection(conexao);
    c.SQL << sql;
    c.Open();
    return c.IsEmpty() ? QString() : c.Fields().front()->AsString();
  }

  // The visible column titles of the lookup's grid, in order.
  static QStringList Colunas(TFinGer& f) {
    QStringList r;
    const QHeaderView* h = f.DBGrid2->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
      const int l = h->logicalIndex(v);
      if (!h->isSectionHidden(l)) r << f.DBGrid2->model()->headerData(l, Qt::Horizontal).toString();
    }
    return r;
  }
  static QString Atual(TFinGer& f, const QString& campo) {
    return f.DataSetAtual()->FieldByName(campo)->AsString();
  }

  std::unique_ptr<PastaTeste> pasta;
  std::unique_ptr<TForm> dono;
  tPg pgAnterior;
  CadastroDaPesquisa cadastroAnterior;
};
