// test-label: db
// Sending orders to production: numbers, transfers and items, the question
// about references already sent, the dialog and planning mode.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "business/envio_producao.h"
#include "business/movinsmovpro.h"
#include "business/tests/banco_producao.h"
#include "foundation/geral/edit_find.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// References A (two variants; operations 1 and 2 on variant 1), B
// (operation 3), C (no operation) and D (operation 1).  Customer order 1
// has two items of A and one of B; sale 2 one of A and one of B.
const char* const FichaEnvio =
    "insert into cencus (cod, cencus) values (10, 'Corte'), (11, 'Corte 2'), (20, 'Costura'), (30, 'Acabamento');"
    "insert into opepro (cod, opepro, tip, codcencus) values (1, 'Corte', 0, 10), (2, 'Costura', 1, 20),"
    " (3, 'Acabamento', 0, 30);"
    "insert into mercador (cod, codbar, mer) values (1, 'A', 'Calca azul'), (2, 'A', 'Calca preta'), (5, 'B', 'Saia'),"
    " (8, 'C', 'Blusa'), (9, 'D', 'Vestido');"
    "insert into opeprome (codmerpro, codopepro, codcencus, ord) values (1, 2, 20, 2), (1, 1, 11, 1), (5, 3, 30, 1),"
    " (9, 1, 10, 1);"
    "insert into ped (cod) values (1), (3), (4);"
    "insert into iteped (cod, codped, codmer, quaped, quaent, obs) values (11, 1, 1, 5, 1, 'urgente'),"
    " (12, 1, 2, 3, 0, null), (13, 1, 5, 2, null, null), (31, 3, 9, 1, 0, null), (32, 3, 8, 1, 0, null),"
    " (41, 4, 1, 2, 2, null);"
    "insert into pedsai (cod) values (2);"
    "insert into itepedsa (cod, codped, codmer, quaven) values (21, 2, 1, 2), (22, 2, 5, 1);"
    "insert into desips (coditepedsai, des) values (21, 'bordado')";

class EnvioProducao : public BancoProducao {
protected:
  void SetUp() override {
    BancoProducao::SetUp();
    if (HasFatalFailure()) return;
    Preparar(FichaEnvio);
  }

  // Reference A already went to production from order cod.
  void JaEnviada(int cod) {
    conexao->ExecSQL("insert into transfer (cod, codpedpro, codpedsai) values (50, 9, $1)", {cod});
    conexao->ExecSQL("insert into itetra (codtra, codmer, qua) values (50, 1, 1)");
  }
  static std::function<int(QWidget&)> Confirmar(int resultado = mrOk) {
    return [resultado](QWidget&) { return resultado; };
  }
  QString Transferencias() {
    return Texto("select coalesce(string_agg(t.codpedpro || ' ' || coalesce(t.dat::text, '-') || ' ' || t.codetades ||"
                 " '/' || t.codceldes || ' ' || t.sitdes || t.sta || ' ' || coalesce(t.numpedcli, '-') || ' ' ||"
                 " t.codpedsai || ' ' || t.codcat || ':' || (select string_agg(i.coditepedpro || '=' || i.codmer ||"
                 " 'x' || i.qua::float8 || coalesce(' ' || i.obs, ''), ',' order by i.coditepedpro) from itetra i"
                 " where i.codtra = t.cod), '; ' order by t.cod), '') from transfer t where t.cod <> 50");
  }
  QString Pro(int cod) { return Texto("select coalesce(pro::text, '-') from ped where cod = " + QString::number(cod)); }

  QString numeros = "antigo";
};

TEST_F(EnvioProducao, DuasReferenciasNovasTemNumerosSeguidosEOPedidoFicaMarcado) {
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("movInsMovPro", [](QWidget& w) {
    auto& d = dynamic_cast<TmovInsMovPro&>(w);
    EXPECT_EQ(d.windowTitle(), "Gerando Ordem de Produção");
    EXPECT_EQ(d.lDesPro->text(), "A Calca azul");
    EXPECT_EQ(d.eCodPedPro_pro->text(), "1");
    EXPECT_EQ(d.eDat_pro->text(), "03/06/2024");
    EXPECT_EQ(d.eCodOpePro_pro->Text(), "1");
    EXPECT_EQ(d.eCodCenCus_pro->Text(), "11");   // the technical sheet's, over the operation's own
    EXPECT_EQ(d.eCodPed_pro->text(), "PC-77");
    EXPECT_FALSE(d.eCodPed_pro->isHidden());
    EXPECT_FALSE(d.lCodPed_pro->isHidden());
    EXPECT_TRUE(d.ePraTer_pro->isHidden());
    return int(mrOk);
  });
  dialogos.EsperarModal("movInsMovPro", Confirmar());
  EXPECT_TRUE(GerarProducaoPedido(1, "Ped", false, numeros, "PC-77"));
  EXPECT_EQ(numeros, "1,2");
  EXPECT_EQ(Transferencias(), "1 2024-06-03 1/11 00 PC-77 1 4:11=1x4 urgente,12=2x3; "
                              "2 2024-06-03 3/30 00 PC-77 1 4:13=5x2");
  EXPECT_EQ(Pro(1), "1");
}

TEST_F(EnvioProducao, OperacaoMudadaTrazOCentroDeCustoDela) {
  TmovInsMovPro d;
  d.eCodCenCus_pro->SetText("11");
  d.eCodOpePro_pro->SetText("3");
  EXPECT_EQ(d.eCodCenCus_pro->Text(), "30");
  d.eCodOpePro_pro->SetText("99");   // no such operation: emptied
  EXPECT_EQ(d.eCodCenCus_pro->Text(), "");
}

TEST_F(EnvioProducao, VendaComAPrimeiraJaEnviadaPerguntaUmaVez) {
  JaEnviada(2);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("A Referência Calca azul|já foi enviada para produção,|o que você deseja fazer?", 3);
  dialogos.EsperarModal("movInsMovPro", Confirmar());
  EXPECT_TRUE(GerarProducaoPedido(2, "PedSai", false, numeros));
  EXPECT_EQ(numeros, "10");
  EXPECT_EQ(Transferencias(), "10 2024-06-03 3/30 00 - 2 4:22=5x1");
  ASSERT_EQ(dialogos.Pedidos().size(), 2u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Referência já está na produção");
  EXPECT_EQ(dialogos.Pedidos()[0].legendas,
            (QStringList{"Re-Enviar", "Não Enviar", "Re-Enviar Todos", "Enviar Não Enviados", "Cancelar"}));
}

TEST_F(EnvioProducao, ReEnviarLevaAReferenciaComADescricaoDoItem) {
  JaEnviada(2);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Referência já está na produção", 1);
  dialogos.EsperarModal("movInsMovPro", Confirmar());
  dialogos.EsperarModal("movInsMovPro", Confirmar(mrCancel));   // B: not confirmed
  EXPECT_TRUE(GerarProducaoPedido(2, "PedSai", false, numeros));
  EXPECT_EQ(Transferencias(), "10 2024-06-03 1/11 00 - 2 4:21=1x2 bordado");
}

TEST_F(EnvioProducao, CancelarNaoGravaNadaEMarcaOPedido) {
  JaEnviada(1);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Referência já está na produção", 2);
  EXPECT_TRUE(GerarProducaoPedido(1, "Ped", false, numeros));
  EXPECT_EQ(numeros, "");
  EXPECT_EQ(Transferencias(), "");
  EXPECT_EQ(Pro(1), "1");
}

TEST_F(EnvioProducao, SemOperacaoDeInicioAvisaETerminaAExecucao) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não foi encontrada na Ficha Técnica a operação de início de produção", 1);
  EXPECT_TRUE(GerarProducaoPedido(3, "Ped", false, numeros));   // C ends the run before D
  EXPECT_EQ(Transferencias(), "");
  EXPECT_EQ(Pro(3), "1");
}

TEST_F(EnvioProducao, QuantidadeZeroNaoGravaNada) {
  EXPECT_TRUE(GerarProducaoPedido(4, "Ped", false, numeros));
  EXPECT_EQ(Transferencias(), "");
  EXPECT_EQ(Pro(4), "1");
}

TEST_F(EnvioProducao, ReEnviarSemODireitoEhAcessoNegado) {
  JaEnviada(1);
  SemDireito("CadPed.GerVarPro");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Referência já está na produção", 4);
  dialogos.EsperarMensagem("Você não tem permissão de gerar varias Produções", 1);
  EXPECT_FALSE(GerarProducaoPedido(1, "Ped", false, numeros));
  EXPECT_EQ(dialogos.Pedidos()[1].titulo, "Acesso Negado");
  EXPECT_EQ(Transferencias(), "");
  EXPECT_EQ(Pro(1), "-");
}

TEST_F(EnvioProducao, PlanejamentoTomaAsDatasDaAgenda) {
  AgendaProducao agenda{{{1, QDate(2024, 7, 1)}, {3, QDate(2024, 7, 9)}}, 1};
  // Every operation of A, none shown; operation 2 is not scheduled: the
  // current row's date.
  EXPECT_TRUE(GerarProducaoPedido(2, "PedSai", true, numeros, {}, &agenda, "A"));
  EXPECT_EQ(numeros, "1,1");
  EXPECT_EQ(Transferencias(), "1 2024-07-01 1/11 00 - 2 4:21=1x2 bordado; 1 2024-07-09 2/20 00 - 2 4:21=1x2 bordado");
}

TEST_F(EnvioProducao, PlanejamentoSemAgendaUsaODiaLivreDoGrafico) {
  QWidget grafico;
  for (const QDate& d : {QDate(2024, 6, 3), QDate(2024, 6, 4)}) {
    auto* dia = new QFrame(&grafico);
    dia->setObjectName("pDat" + d.toString("ddMMyyyy"));
    dia->resize(60, 160);
    for (const char* op : {"1", "2"}) {
      auto* faixa = new QFrame(dia);
      faixa->setObjectName("pPro" + d.toString("ddMMyyyy") + "OpePro_" + op);
      const int usada = d.day() == 3 && QByteArray(op) == "2" ? 160 : 20;   // 2 is full today
      (new QFrame(faixa))->setGeometry(0, 0, 60, usada);
    }
  }
  EXPECT_TRUE(GerarProducaoPedido(2, "PedSai", true, numeros, {}, nullptr, "A", &grafico));
  EXPECT_EQ(Transferencias(), "1 2024-06-03 1/11 00 - 2 4:21=1x2 bordado; 1 2024-06-04 2/20 00 - 2 4:21=1x2 bordado");
  // B has no day at all: the run fails and writes nothing for it.
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não foi encontrado dia disponivel para produzir, verifique os dias na agenda", 1);
  EXPECT_FALSE(GerarProducaoPedido(2, "PedSai", true, numeros, {}, nullptr, "B", &grafico));
  EXPECT_EQ(numeros, "");
  EXPECT_EQ(Contar("select count(*) from transfer"), 2);
}

TEST_F(EnvioProducao, NumeroTomadoPorOutraEstacaoPassaAoSeguinte) {
  auto outra = OutraConexao();
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("movInsMovPro", [&](QWidget& w) {
    EXPECT_EQ(dynamic_cast<TmovInsMovPro&>(w).eCodPedPro_pro->text(), "1");
    // Meanwhile another workstation writes number 1 and commits.
    outra->ExecSQL("insert into transfer (codpedpro, codpedsai) values (1, 77)");
    return int(mrOk);
  });
  dialogos.EsperarModal("movInsMovPro", Confirmar());
  EXPECT_TRUE(GerarProducaoPedido(1, "Ped", false, numeros));
  EXPECT_EQ(numeros, "2,3");
  EXPECT_EQ(Texto("select string_agg(codpedpro::text, ' ' order by cod) from transfer"), "1 2 3");
}

TEST_F(EnvioProducao, FichaTecnicaDaReferencia) {
  conexao->ExecSQL("insert into commer (codmermas, codmersla, qua) values (2, 5, 1)");
  EXPECT_EQ(RetornaMercadoriaFichaTecnica("A"), 2);   // the composition's variant first
  EXPECT_EQ(RetornaMercadoriaFichaTecnica("B"), 5);   // then the operations'
  EXPECT_EQ(RetornaMercadoriaFichaTecnica("C"), 8);   // then the first product
  EXPECT_EQ(RetornaMercadoriaFichaTecnica("C' or '1'='1"), 0);
}

}  // namespace
