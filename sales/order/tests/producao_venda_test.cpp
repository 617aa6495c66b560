// test-label: gui
// "Movimento > Produção > Enviar para Produção" of the sales order forms,
// offscreen on a real database: the transfer dialog answered per item,
// the transfers, requisitions, stock and printed documents read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "business/gbd.h"
#include "business/movinsmovpro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/transferencia_producao.h"
#include "foundation/ui/registro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"

namespace {
namespace falso {
// The stage-transfer form: the production numbers of the documents printed.
class tcadTraPro : public TForm, public TransferenciaProducao {
public:
  explicit tcadTraPro(QWidget* dono) : TForm(dono) {}
  bool PosicionarTransferencia(int codTra) override {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select codpedpro from transfer where cod = $1"), {codTra});
    numero = r.Linhas() ? TextoEm(r, 0, 0) : QString();
    return !numero.isEmpty();
  }
  void ImprimirTransferencia(bool preview) override { impressos << numero + (preview ? "?" : ""); }
  QString numero;
  static inline QStringList impressos;
};
}  // namespace falso

class EnvioProducaoVenda : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::tcadTraPro>("tcadTraPro");
    falso::tcadTraPro::impressos.clear();
    (*modulos)->Producao = true;
    GravarTabelaConfig("OriPro", "pedsai");
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, codsubsecmer) values (7, '200', 'Mesa', 'UN', 10, 1),"
         " (8, '300', 'Cadeira', 'UN', 5, 1), (9, '400', 'Banco', 'UN', 5, 1), (20, '500', 'Parafuso', 'UN', 1, 1),"
         " (21, '600', 'Tampo', 'UN', 1, 1)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 50, 50), (3, 8, 50, 50), (3, 20, 100, 100),"
         " (3, 21, 100, 100)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, conrec,"
         " codtrodev, valdestro, notfisimp, codpedsairec) values"
         " (10, '2026-05-04', 1, 1, 1, 35, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (40, 10, 7, 2, 10, 0),"
         " (41, 10, 8, 3, 5, 0), (42, 10, 9, 0, 5, 0)");
    Exec("insert into opepro (cod, opepro, tip, codcencus) values (1, 'Corte', 0, 10), (2, 'Montagem', 1, 20)");
    Exec("insert into cencus (cod, cencus) values (10, 'Marcenaria'), (20, 'Montagem'), (11, 'Serraria')");
    Exec("insert into opeprome (codmerpro, codopepro, codcencus, ord) values (7, 2, 20, 2), (7, 1, 11, 1)");
    Exec("insert into transfer (codpedpro, sitdes, sta) values (5, 0, 0)");
  }
  std::unique_ptr<tcadPedSai> Abrir() {
    auto f = std::make_unique<tcadPedSai>();
    f->p->Locate("cod", 10);
    f->dspDataChange();
    return f;
  }
  // The transfer dialog confirmed as filled, or cancelled.
  void Responder(bool ok) {
    dialogos.EsperarModal("pTra", [ok](QWidget&) { return ok ? mrOk : mrCancel; });
  }
  int Contar(const QString& sql) { return Texto(sql).toInt(); }
  void OrdemUnica() {
    TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), "OrdemProducaoUnicaPorVenda",
                                          "1");
  }
  // The newer form's ground: a third item to produce, a small bill of
  // materials for the first, and a line of `itetra` that fails for product 8.
  void TresItensNova(bool falhaNoSegundo) {
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (43, 10, 9, 1, 5, 0)");
    Exec("update pedsai set valbru = 40, valliq = 40 where cod = 10");
    Exec("insert into commer (codmermas, codmersla, qua) values (7, 21, 0.5)");
    if (!falhaNoSegundo) return;
    Exec("create function falha_itetra() returns trigger language plpgsql as $$ begin"
         " if new.codmer = 8 then raise exception 'linha recusada'; end if; return new; end $$");
    Exec("create trigger falha_itetra before insert on itetra for each row execute function falha_itetra()");
  }
  // Each dialog confirmed, its number kept.
  void ResponderNumeros(int vezes, QStringList& numeros) {
    for (int i = 0; i < vezes; ++i)
      dialogos.EsperarModal("pTra", [&numeros](QWidget& w) {
        numeros << static_cast<TmovInsMovPro&>(w).eCodPedPro_pro->text();
        return mrOk;
      });
  }
  QString Ordens() {
    return Texto("select coalesce(string_agg(t.codpedpro || ':' || i.codmer, ',' order by i.cod), '') from itetra i"
                 " join transfer t on t.cod = i.codtra");
  }
  bool Mostrou(const QString& trecho) {
    for (const auto& p : dialogos.Pedidos())
      if (p.texto.contains(trecho)) return true;
    return false;
  }
  QString Estoque21() { return Texto("select estatu::float8 || '/' || estest::float8 from iteest where codmer = 21"); }
};

TEST_F(EnvioProducaoVenda, ComandoSoComProducaoDaVenda) {
  {
    auto f = Abrir();
    ASSERT_NE(f->EnviarparaProduo1, nullptr);
    EXPECT_TRUE(f->EnviarparaProduo1->isVisible());
  }
  GravarTabelaConfig("OriPro", "pedido");
  {
    auto f = Abrir();
    EXPECT_FALSE(f->EnviarparaProduo1->isVisible());
  }
  GravarTabelaConfig("OriPro", "pedsai");
  (*modulos)->Producao = false;
  auto f = Abrir();
  EXPECT_FALSE(f->EnviarparaProduo1->isVisible());
}

TEST_F(EnvioProducaoVenda, CadaItemComQuantidadeTemTransferenciaERequisicao) {
  auto f = Abrir();
  QString legenda, operacao, centro, nomeOperacao, numero;
  dialogos.EsperarModal("pTra", [&](QWidget& w) {
    auto& d = static_cast<TmovInsMovPro&>(w);
    legenda = d.windowTitle();
    operacao = d.eCodOpePro_pro->Text();
    centro = d.eCodCenCus_pro->Text();
    nomeOperacao = d.eCodOpePro_pro->EditDescricao()->text();
    numero = d.eCodPedPro_pro->text();
    return mrOk;
  });
  QString operacaoSemInicio = "x";
  dialogos.EsperarModal("pTra", [&](QWidget& w) {
    auto& d = static_cast<TmovInsMovPro&>(w);
    operacaoSemInicio = d.eCodOpePro_pro->Text() + "|" + d.eCodCenCus_pro->Text();
    return mrOk;
  });
  f->EnviarparaProduo1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(legenda, "Inserindo Transferência: Mesa");
  EXPECT_EQ(operacao, "1");
  EXPECT_EQ(centro, "11");
  EXPECT_EQ(nomeOperacao, "Corte");
  EXPECT_EQ(numero, "6");
  EXPECT_EQ(operacaoSemInicio, "|");
  EXPECT_EQ(Texto("select string_agg(codpedpro || '/' || coalesce(codetades, 0) || '/' || coalesce(codceldes, 0) || '/'"
                  " || codpedsai || '/' || sta || '/' || sitdes, ',' order by cod) from transfer where codpedsai = 10"),
            "6/1/11/10/0/0,7/0/0/10/0/0");
  EXPECT_EQ(Texto("select string_agg(t.codpedpro || ':' || i.codmer || 'x' || i.qua::float8 || '@' || i.coditepedpro,"
                  " ',' order by i.cod) from itetra i join transfer t on t.cod = i.codtra"),
            "6:7x2@40,7:8x3@41");
  EXPECT_EQ(Texto("select string_agg(codpedpro || '/' || pen || '/' || entsai || '/' || (dat = current_date), ','"
                  " order by cod) from reqmat"),
            "6/1/S/true,7/1/S/true");
}

TEST_F(EnvioProducaoVenda, CancelarPulaSoAqueleItem) {
  auto f = Abrir();
  Responder(false);
  Responder(true);
  f->EnviarparaProduo1->trigger();
  EXPECT_EQ(Texto("select string_agg(i.codmer || '@' || t.codpedpro, ',') from itetra i join transfer t"
                  " on t.cod = i.codtra"),
            "8@6");
  EXPECT_EQ(Contar("select count(*) from reqmat"), 1);
}

TEST_F(EnvioProducaoVenda, FalhaNumItemDesfazSoEleEAvisa) {
  Exec("create function falha_itetra() returns trigger language plpgsql as $$ begin"
       " if new.codmer = 7 then raise exception 'linha recusada'; end if; return new; end $$");
  Exec("create trigger falha_itetra before insert on itetra for each row execute function falha_itetra()");
  Exec("insert into iteped (codped, coditeped, codmer, qua) values (10, 40, 20, 2)");
  auto f = Abrir();
  Responder(true);
  dialogos.EsperarMensagem("Erro ao enviar para produção", 1);
  Responder(true);
  f->EnviarparaProduo1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(dialogos.Pedidos().at(1).texto.contains("linha recusada"));
  EXPECT_EQ(Texto("select string_agg(t.codpedpro || ':' || i.codmer, ',') from itetra i join transfer t"
                  " on t.cod = i.codtra"),
            "6:8");
  EXPECT_EQ(Contar("select count(*) from transfer where codpedsai = 10"), 1);
  EXPECT_EQ(Contar("select count(*) from reqmat"), 1);
  EXPECT_EQ(Texto("select estatu::float8 || '/' || estest::float8 from iteest where codmer = 20"), "100/100");
}

TEST_F(EnvioProducaoVenda, ComponentesEComposicaoSaemDoEstoque) {
  Exec("insert into iteped (codped, coditeped, codmer, qua) values (10, 40, 20, 4), (10, 99, 20, 50),"
       " (11, 40, 20, 50)");
  Exec("insert into commer (codmermas, codmersla, qua) values (7, 21, 0.5)");
  auto f = Abrir();
  Responder(true);
  Responder(false);
  f->EnviarparaProduo1->trigger();
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || qua::float8, ',' order by cod) from itereqma"), "20x8,21x1");
  EXPECT_EQ(Texto("select string_agg(estatu::float8 || '/' || estest::float8, ',' order by codmer) from iteest"
                  " where codmer in (20, 21)"),
            "92/92,99/99");
}

TEST_F(EnvioProducaoVenda, UmaTransferenciaPorVenda) {
  TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), "OrdemProducaoUnicaPorVenda",
                                        "1");
  auto f = Abrir();
  Responder(true);
  f->EnviarparaProduo1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from transfer where codpedsai = 10"), 1);
  EXPECT_EQ(Texto("select string_agg(i.codmer::text, ',' order by i.cod) from itetra i join transfer t"
                  " on t.cod = i.codtra where t.codpedpro = 6"),
            "7,8");
  EXPECT_EQ(Texto("select string_agg(codpedpro::text, ',') from reqmat"), "6,6");
}
// The newer form from the main menu: three items, three orders numbered
// one after the other, each with its requisition and printed document; the
// item without quantity asks nothing.
TEST_F(EnvioProducaoVenda, VendaNovaTresItensTresOrdensConsecutivas) {
  TresItensNova(false);
  QStringList numeros;
  ResponderNumeros(3, numeros);
  NaVendaNova(10, [](tcadPedSaiNew& f) { f.EnviarparaProduo1->trigger(); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(numeros, QStringList({"6", "7", "8"}));
  EXPECT_EQ(Ordens(), "6:7,7:8,8:9");
  EXPECT_EQ(Texto("select string_agg(codpedpro::text, ',' order by cod) from reqmat"), "6,7,8");
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || qua::float8, ',' order by cod) from itereqma"), "21x1");
  EXPECT_EQ(Estoque21(), "99/99");
  EXPECT_EQ(falso::tcadTraPro::impressos, QStringList({"6", "7", "8"}));
}

TEST_F(EnvioProducaoVenda, VendaNovaOrdemUnicaUmDocumento) {
  TresItensNova(false);
  OrdemUnica();
  QStringList numeros;
  ResponderNumeros(1, numeros);
  NaVendaNova(10, [](tcadPedSaiNew& f) { f.EnviarparaProduo1->trigger(); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Ordens(), "6:7,6:8,6:9");
  EXPECT_EQ(Texto("select string_agg(codpedpro::text, ',' order by cod) from reqmat"), "6,6,6");
  EXPECT_EQ(Estoque21(), "99/99");
  EXPECT_EQ(falso::tcadTraPro::impressos, QStringList({"6"}));
}

TEST_F(EnvioProducaoVenda, VendaNovaOrdemUnicaCanceladaNadaEnvia) {
  TresItensNova(false);
  OrdemUnica();
  Responder(false);
  NaVendaNova(10, [](tcadPedSaiNew& f) { f.EnviarparaProduo1->trigger(); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from transfer where codpedsai = 10"), 0);
  EXPECT_TRUE(falso::tcadTraPro::impressos.isEmpty());
}

// The second order fails: it is rolled back and shown; the first stays
// printed and the third takes the number the second left free.
TEST_F(EnvioProducaoVenda, VendaNovaFalhaNaSegundaOrdemDesfazElaEAvisa) {
  TresItensNova(true);
  QStringList numeros;
  ResponderNumeros(2, numeros);
  dialogos.EsperarMensagem("Erro ao enviar para produção", 1);
  ResponderNumeros(1, numeros);
  NaVendaNova(10, [](tcadPedSaiNew& f) { f.EnviarparaProduo1->trigger(); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Mostrou("linha recusada"));
  EXPECT_EQ(numeros, QStringList({"6", "7", "7"}));
  EXPECT_EQ(Ordens(), "6:7,7:9");
  EXPECT_EQ(Texto("select string_agg(codpedpro::text, ',' order by cod) from reqmat"), "6,7");
  EXPECT_EQ(falso::tcadTraPro::impressos, QStringList({"6", "7"}));
}

// One order for the sale is one transaction in the newer form: a failed
// item takes the whole order with it, stock included, and nothing prints.
// The older form keeps the items written before the failure.
TEST_F(EnvioProducaoVenda, OrdemUnicaComFalhaNovaDesfazTudoAntigaGuardaOAnterior) {
  TresItensNova(true);
  OrdemUnica();
  Responder(true);
  dialogos.EsperarMensagem("Erro ao enviar para produção", 1);
  NaVendaNova(10, [](tcadPedSaiNew& f) { f.EnviarparaProduo1->trigger(); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Mostrou("linha recusada"));
  EXPECT_EQ(Contar("select count(*) from transfer"), 1);   // the fixture's own
  EXPECT_EQ(Contar("select count(*) from reqmat"), 0);
  EXPECT_EQ(Estoque21(), "100/100");
  EXPECT_TRUE(falso::tcadTraPro::impressos.isEmpty());

  auto antiga = Abrir();
  Responder(true);
  dialogos.EsperarMensagem("Erro ao enviar para produção", 1);
  antiga->EnviarparaProduo1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Ordens(), "6:7,6:9");
  EXPECT_EQ(Estoque21(), "99/99");
  EXPECT_EQ(falso::tcadTraPro::impressos, QStringList({"6"}));
}

// With ExibirPrazoProducao the panel shows the sale and takes a deadline,
// which the order keeps; without it both stay hidden.
TEST_F(EnvioProducaoVenda, VendaNovaPrazoDaProducaoNoPainel) {
  for (const char* opcao : {"0", "1"}) {
    SCOPED_TRACE(opcao);
    Exec("delete from transfer where codpedsai = 10");
    TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), "ExibirPrazoProducao", opcao);
    QString painel;
    dialogos.EsperarModal("pTra", [&painel](QWidget& w) {
      auto& d = static_cast<TmovInsMovPro&>(w);
      painel = QString("%1 %2 %3").arg(!d.eCodPed_pro->isHidden()).arg(!d.ePraTer_pro->isHidden()).arg(d.eCodPed_pro->text());
      d.ePraTer_pro->setText("20/06/2026");
      return mrOk;
    });
    Responder(false);
    NaVendaNova(10, [](tcadPedSaiNew& f) { f.EnviarparaProduo1->trigger(); });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    const bool prazo = QString(opcao) == "1";
    EXPECT_EQ(painel, prazo ? "1 1 10" : "0 0 10");
    EXPECT_EQ(Texto("select coalesce(to_char(prater, 'DD/MM/YYYY'), '-') from transfer where codpedsai = 10"),
              prazo ? "20/06/2026" : "-");
  }
}

}  // namespace
