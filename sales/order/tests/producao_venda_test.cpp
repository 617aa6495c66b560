// test-label: gui
// "Movimento > Produção > Enviar para Produção" of the sales order form,
// offscreen on a real database: the transfer dialog answered per item,
// the transfers, requisitions and stock read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "business/gbd.h"
#include "business/movinsmovpro.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"

namespace {
class EnvioProducaoVenda : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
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
}  // namespace
