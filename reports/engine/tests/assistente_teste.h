#pragma once
// The report wizard over a small database of its own: sales orders
// (pedsai) related twice to customers (cadcli, as CADCLI and CADCLI_2), a
// customer's city (cadcid) nested under it, and the city related back to
// the customer (a circle), in a program folder whose dictionary describes
// only them.  Included by the wizard's test files; everything stays local.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/arel_form.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

const char* const kDicionarioAssistente = R"([tabelas]
PEDSAI=Pedidos de Venda|pedidos
CADCLI=Clientes|clientes
CADCID=Cidades|cidades
[PEDSAI.campos]
Cod=integer
Dat=date
CodCli=integer
CodVen=integer
Nom=char(40)
ValLiq=numeric(12,2)
Qtd=numeric(12,3)
Ati=boolean
[PEDSAI.DisplayLabel]
Cod=Código
Dat=Data
CodCli=Cliente
CodVen=Vendedor
Nom=Nome
ValLiq=Valor Líquido
Qtd=Quantidade
Ati=Ativo
[PEDSAI.relacionamentos]
CADCLI=CADCLI.Cod=PEDSAI.CodCli|Nom
CADCLI_2=CADCLI.Cod=PEDSAI.CodVen|Nom
[CADCLI.campos]
Cod=integer
Nom=char(40)
CodCid=integer
[CADCLI.DisplayLabel]
Nom=Nome do Cliente
[CADCLI.relacionamentos]
CADCID=CADCID.Cod=CADCLI.CodCid
[CADCID.campos]
Cod=integer
Nom=char(30)
CodCli=integer
[CADCID.relacionamentos]
CADCLI=CADCLI.Cod=CADCID.CodCli|Nom
)";

class BancoAssistente : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTesteVazio::SetUp();
    conexao->ExecSQL(
        "create table pedsai (cod integer primary key, dat date, codcli integer, codven integer, nom char(40), "
        "valliq numeric(12,2), qtd numeric(12,3), ati boolean)");
    conexao->ExecSQL("create table cadcli (cod integer primary key, nom char(40), codcid integer)");
    conexao->ExecSQL("create table cadcid (cod integer primary key, nom char(30), codcli integer)");
    conexao->ExecSQL("insert into cadcid values (7, 'SAO PAULO', 10)");
    conexao->ExecSQL("insert into cadcli values (10, 'MARIA', 7), (20, 'JOSE', null)");
    conexao->ExecSQL(
        "insert into pedsai values (1, '2020-02-10', 10, 20, 'D''ÁVILA SP', 100, 4, true), "
        "(2, '2020-03-01', 20, 10, 'ABC LTDA', 50, 2, false), (3, '2020-02-29', 10, null, 'XABCX', 30, 3, null)");
    EscreverArquivo("ini/tabelas.ini", kDicionarioAssistente);
    computadorAnterior = Pg.gNomeComputador;
    Pg.gNomeComputador = "ESTACAO1";
  }
  void TearDown() override {
    Pg.gNomeComputador = computadorAnterior;
    BancoTesteVazio::TearDown();
  }

  void EscreverArquivo(const QString& relativo, const QString& texto) {
    QFile f(pasta.Arquivo(relativo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString(texto).replace("\n", "\r\n").toUtf8());
  }
  QByteArray LerArquivo(const QString& relativo) {
    QFile f(pasta.Arquivo(relativo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // A wizard opened on pedsai with the definitions file Pedidos.rel.
  std::unique_ptr<TAssRel> NovoAssistente() {
    auto a = std::make_unique<TAssRel>();
    a->Preparar(pasta.Caminho(), "Pedidos.rel", "Pedidos", "pedsai");
    return a;
  }
  // Selects the report as the user does in the list (the timer loads it).
  static void Selecionar(TAssRel& a, const QString& nome) {
    const auto itens = a.lbRel->findItems(nome, Qt::MatchExactly);
    ASSERT_FALSE(itens.isEmpty()) << nome.toStdString();
    a.lbRel->setCurrentItem(itens.first());
    a.Timer1Timer();
  }
  // Moves the entry with that id from one list to the end of the other, as
  // the move buttons do.
  static void Mover(QListWidget* de, QListWidget* para, const QString& id) {
    for (int i = 0; i < de->count(); ++i)
      if (ParteEntrada(de->item(i)->text(), 1).compare(id, Qt::CaseInsensitive) == 0) {
        para->addItem(de->takeItem(i));
        return;
      }
    ADD_FAILURE() << "sem o campo " << id.toStdString();
  }
  // The condition value of the field with that id.
  static int Condicao(const TAssRel& a, const QString& id) {
    for (int i = 0; i < a.lbCamCon->count(); ++i)
      if (ParteEntrada(a.lbCamCon->item(i)->text(), 1).compare(id, Qt::CaseInsensitive) == 0) return i;
    ADD_FAILURE() << "sem a condição " << id.toStdString();
    return 0;
  }
  static void DefinirCondicao(TAssRel& a, const QString& id, const QString& valor) {
    a.lbCon->item(Condicao(a, id))->setText(valor);
  }
  static QString ValorCondicao(const TAssRel& a, const QString& id) { return a.lbCon->item(Condicao(a, id))->text(); }
  static QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  QString computadorAnterior;
};

}  // namespace
