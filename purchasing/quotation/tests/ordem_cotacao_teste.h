#pragma once
// The quotation form with a quotation ready to order, for the tests of the
// orders, the ceiling and the printouts: one requisition of cost centre
// "Obra Norte" asking for Cano (4) and Luva (6), quoted with "Cotar", three
// suppliers added with "Inserir Fornecedor" (Alfa 7, Beta 8, Gama 9) and
// their answers' prices standing in the grid (the answers themselves are
// read by the import, tested with it).  The quotation file hooks are fakes:
// the writer keeps what it was given and writes a marker file, the reader
// gives it back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>

#include "business/tests/banco_vendas.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/movcot.h"
#include "purchasing/quotation/ordem_cotacao.h"
#include "purchasing/registro.h"
#include "sales/order/itementry/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/tests/janela_despachante.h"
#include "purchasing/quotation/tests/insercao_fornecedor_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// One saved quotation: the rows as the writer got them.
struct CotacaoGuardada {
  QList<QMap<QString, QVariant>> itens, fornecedores;
  bool soEscolhidos = false;
};

QList<QMap<QString, QVariant>> LinhasGuardadas(TabelaMemoria& t, bool soEscolhidos) {
  QList<QMap<QString, QVariant>> linhas;
  for (t.First(); !t.Eof(); t.Next()) {
    if (soEscolhidos && !t.FieldByName("Sel")->AsBoolean()) continue;
    QMap<QString, QVariant> l;
    for (const auto& c : t.Fields())
      if (!c->IsNull()) l.insert(c->FieldName(), c->Value());
    linhas << l;
  }
  return linhas;
}

void RestaurarLinhas(TabelaMemoria& t, const QList<QMap<QString, QVariant>>& linhas) {
  for (const auto& l : linhas) {
    t.Append();
    for (auto i = l.begin(); i != l.end(); ++i) t.FieldByName(i.key())->SetValue(i.value());
    t.Post();
  }
}

class OrdemCotacaoBase : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TMovCot"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 30), QTime(10, 0)); });
    razao_ = RegCli.Cadastro[EmpresaAtual].Razao;
    filial_ = NomeFilial;
    RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Loja Modelo");
    NomeFilial = QStringLiteral("Matriz");
    Preparar("insert into cencus (cod, cencus, valtetpercot) values (1, 'Obra Norte', 100000);"
             "insert into mercador (cod, codbar, mer, uni) values (1, 'R1', 'Cano', 'UN'), (2, 'R2', 'Luva', 'PC');"
             "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 0, 0), (3, 2, 0, 0);"
             "insert into cot (cod, dat, codcencus, envreq) values (10, '2026-06-01', 1, 1);"
             "insert into itecot (cod, codcot, codmer, qua, val, envcot, envreqcom) values (100, 10, 1, 4, 90, 0, 0),"
             " (101, 10, 2, 6, 45, 0, 0);"
             "insert into forneced (cod, fan, email) values (7, 'Alfa', 'alfa@f.com'), (8, 'Beta', 'beta@f.com'),"
             " (9, 'Gama', 'gama@f.com')");
    DefinirGravadorCotacao([this](TMovCot& f, const QString& caminho, QString*) {
      CotacaoGuardada c;
      c.soEscolhidos = f.vExdTet;
      c.itens = LinhasGuardadas(*f.cotacao->tCot, f.vExdTet);
      c.fornecedores = LinhasGuardadas(*f.cotacao->tFor, false);
      guardadas.insert(caminho, c);
      QFile marca(caminho);
      return marca.open(QIODevice::WriteOnly) && marca.write("cotacao") == 7;
    });
    DefinirLeitorCotacao([this](TMovCot& f, const QString& caminho, QString* erro) {
      if (!guardadas.contains(caminho)) {
        if (erro) *erro = QStringLiteral("arquivo desconhecido");
        return false;
      }
      RestaurarLinhas(*f.cotacao->tFor, guardadas.value(caminho).fornecedores);
      RestaurarLinhas(*f.cotacao->tCot, guardadas.value(caminho).itens);
      return true;
    });
    MontarJanela();
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DefinirGravadorCotacao({});
    DefinirLeitorCotacao({});
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg.gCodUsuario.clear();
    RegCli.Cadastro[EmpresaAtual].Razao = razao_;
    NomeFilial = filial_;
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }

  // User 5 of a fresh installation holding every right; limited by the
  // ceiling only when it holds "MovCot.ValTetPerCot" too.
  void Usuario(bool limitado) {
    SemearCatalogoPermissoes(LinhasPermissao());
    Preparar(QStringLiteral("delete from acesso where codusu = 5;"
                            "insert into acesso (codusu, codcad, lib) select 5, cod, case when lower(cad) = "
                            "'movcot.valtetpercot' then %1 else 1 end from cadastro")
                 .arg(limitado ? 1 : 0));
    Pg.gCodUsuario = QStringLiteral("5");
    ControlarAcesso = true;
    LiberarConsultasPermissao();
  }

  // The form in the main window's area; a user not limited answers "Não"
  // to the opening question.
  TMovCot* Abrir(bool limitado) {
    janela.show();
    if (!limitado) dialogos.EsperarMensagem("Ir direto para Cotação que Execedeu Teto", 2);
    auto* f = qobject_cast<TMovCot*>(CriarFormulario(QStringLiteral("TMovCot")));
    if (!f) return nullptr;
    f->Show();
    QCoreApplication::processEvents();
    return f;
  }

  void Preco(TMovCot& f, const QString& mat, int slot, const QString& valor) {
    TabelaMemoria& t = *f.cotacao->tCot;
    ASSERT_TRUE(t.Locate("Mat", mat));
    t.Edit();
    t.FieldByName("ValUni" + QString::number(slot))->SetAsCurrency(*Decimal::Ler(valor));
    t.Post();
  }

  // "Cotar", the three suppliers, their prices: Alfa wins both items with
  // a total of 700,00 (4 x 100 + 6 x 50).
  TMovCot* Cotada(bool limitado) {
    Usuario(limitado);
    TMovCot* f = Abrir(limitado);
    if (!f) return nullptr;
    f->bCotar->click();
    for (const char* codigo : {"7", "8", "9"}) {
      EsperarFornecedorPorCodigo(dialogos, codigo);
      f->InserirFornecedor1->trigger();
    }
    const char* const precos[3][2] = {{"100", "50"}, {"110", "60"}, {"120", "70"}};
    for (int s = 1; s <= 3; ++s) {
      Preco(*f, "Cano", s, precos[s - 1][0]);
      Preco(*f, "Luva", s, precos[s - 1][1]);
    }
    f->cotacao->Recalcular();
    f->HabilitarOrdemCompra(true);   // as an answer import leaves it
    return f;
  }

  // Marks exactly the suppliers of these codes.
  static void Escolher(TMovCot& f, QList<int> codigos) {
    TabelaMemoria& t = *f.cotacao->tFor;
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      t.FieldByName("Sel")->SetAsBoolean(codigos.contains(t.FieldByName("CodFor")->AsInteger()));
      t.Post();
    }
  }
  static void Marcar(TMovCot& f, const QString& mat, bool sel) {
    TabelaMemoria& t = *f.cotacao->tCot;
    ASSERT_TRUE(t.Locate("Mat", mat));
    t.Edit();
    t.FieldByName("Sel")->SetAsBoolean(sel);
    t.Post();
  }
  static void Campo(TMovCot& f, const QString& mat, const char* campo, const QString& valor) {
    TabelaMemoria& t = *f.cotacao->tCot;
    ASSERT_TRUE(t.Locate("Mat", mat));
    t.Edit();
    t.FieldByName(campo)->SetAsCurrency(*Decimal::Ler(valor));
    t.Post();
  }
  // "Mat:Sel" of the grid.
  static QString Grade(TMovCot& f) {
    QStringList l;
    TabelaMemoria& t = *f.cotacao->tCot;
    for (t.First(); !t.Eof(); t.Next()) l << t.FieldByName("Mat")->AsString() + (t.FieldByName("Sel")->AsBoolean() ? "+" : "-");
    return l.join(' ');
  }
  // Two answered spreadsheets in \Fornecedor, listed as the imports list them.
  QStringList Planilhas(TMovCot& f) {
    QDir().mkpath(ResolverCaminho("\\Fornecedor"));
    QStringList arquivos;
    for (const char* nome : {"Cotacao_Alfa_Obra Norte.xlsx", "Cotacao_Beta_Obra Norte.xlsx"}) {
      const QString a = ResolverCaminho("\\Fornecedor\\" + QString::fromUtf8(nome));
      QFile p(a);
      EXPECT_TRUE(p.open(QIODevice::WriteOnly));
      p.write("planilha");
      arquivos << a;
    }
    f.eArq->setText(arquivos.join(';') + ';');
    return arquivos;
  }
  // The posting of the order made: "supplier|centre|user|discount|gross|obs".
  QString Ordens() {
    return Texto("select coalesce(string_agg(codfor || '|' || coalesce(codcencus, 0) || '|' || coalesce(codusu, 0) || '|' || "
                 "coalesce(pordes, 0)::float8 || '|' || coalesce(valbru, 0)::float8 || '|' || coalesce(obs, ''), ' ' "
                 "order by cod), '') from ordcom");
  }
  QString ItensOrdem() {
    return Texto("select coalesce(string_agg(codordcom || ':' || codmer || 'x' || quaped::float8 || '@' || val::float8, ' ' "
                 "order by codordcom, codmer), '') from iteordcom");
  }
  QString Requisicao() {
    return Texto("select string_agg(cod || ':' || coalesce(envreqcom, 0) || '/' || coalesce(exdtet, 0) || '/' || "
                 "coalesce(obs, ''), ' ' order by cod) from itecot");
  }
  QString Log() {
    return Texto("select coalesce(string_agg(codmov || ':' || trim(ope), ' ' order by cod), '') from log "
                 "where tipmov = 'Cotacao'");
  }

  DialogosRoteiro dialogos;
  QMap<QString, CotacaoGuardada> guardadas;

private:
  QString razao_, filial_;
};

}  // namespace
