// test-label: db
// Sending goods on to the next stage and taking finished goods out by an
// output requisition, on the stored rows, with the dialogs answered.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "production/orders/transfers/envio_etapa.h"
#include "production/orders/transfers/tests/banco_transferencias.h"
#include "testsupport/outra_estacao.h"

namespace {

class EnvioEtapaBanco : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    // Reference AAA runs through the three operations; BBB has none.
    Preparar("insert into opeprome (codmerpro, codopepro, codcencus, valuni) values "
             "(1, 1, 10, 1.5), (1, 2, 20, 2.25), (1, 3, 10, 3), (2, 1, 10, 1.5), (2, 2, 20, 2.25), (2, 3, 10, 3)");
  }
  void TearDown() override {
    Pg.gCodUsuario.clear();
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
    TransferenciasBanco::TearDown();
  }
  void ComGrade() { RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true; }
  // A requisition of the order already written: "product:quantity ...".
  void Requisitada(int codPedPro, const QString& itens) {
    const int cod = Contar(QStringLiteral("insert into reqmat (dat, entsai, codpedpro) values ('2026-03-02', 'S', %1) "
                                          "returning cod")
                               .arg(codPedPro));
    for (const QString& i : itens.split(u' ', Qt::SkipEmptyParts))
      conexao->ExecSQL(QStringLiteral("insert into itereqma (codreqmat, codmer, qua) values (%1, %2, %3)")
                           .arg(cod)
                           .arg(i.section(u':', 0, 0), i.section(u':', 1, 1)));
  }
  QString NovasTransferencias(int depoisDe) {
    return Texto(QStringLiteral("select coalesce(string_agg(codpedpro || '/' || coalesce(codcelori, 0) || '>' || "
                                "coalesce(codceldes, 0) || '@' || coalesce(codetades, 0) || ' s' || "
                                "coalesce(sitdes, -1), ' ' order by cod), '') from transfer where cod > %1")
                     .arg(depoisDe));
  }
  QString ItensRequisicoes() {
    return Texto("select coalesce(string_agg(i.codmer || ':' || i.qua::float8, ' ' order by i.cod), '') "
                 "from itereqma i join reqmat r on r.cod = i.codreqmat where r.dat = '2026-03-10'");
  }
  static GradeQuantidades Grade(std::vector<int> p, std::vector<int> m = {}) {
    GradeQuantidades g;
    g.referencia = QStringLiteral("AAA");
    g.tamanhos = QStringList{QStringLiteral("P"), QStringLiteral("M")};
    for (std::size_t l = 0; l < p.size(); ++l) g.linhas.push_back({{}, {}, {p[l], l < m.size() ? m[l] : 0}});
    return g;
  }
};

// The next operation: Transferencia stores CodEtaDes = sitDes + 1.
struct CasoProxima {
  const char* nome;
  int sitDes;
  const char* itens;
  int codEtaDes;   // 0: as stored
  std::optional<int> esperada;
};

class ProximaOperacaoTabela : public EnvioEtapaBanco, public ::testing::WithParamInterface<CasoProxima> {};

TEST_P(ProximaOperacaoTabela, PropoeAOperacaoSeguinte) {
  const CasoProxima& c = GetParam();
  const int cod = Transferencia(5, c.sitDes, 0, 0, QString::fromLatin1(c.itens));
  if (c.codEtaDes) conexao->ExecSQL(QStringLiteral("update transfer set codetades = %1 where cod = %2").arg(c.codEtaDes).arg(cod));
  EXPECT_EQ(ProximaOperacao(cod), c.esperada);
}

INSTANTIATE_TEST_SUITE_P(Casos, ProximaOperacaoTabela,
                         ::testing::Values(CasoProxima{"meio", 0, "1:4", 0, 2}, CasoProxima{"segunda", 1, "1:4", 0, 3},
                                           CasoProxima{"ultima_repete", 2, "1:4 2:1", 0, 3},
                                           CasoProxima{"item_sem_operacao", 2, "1:4 3:1", 0, std::nullopt},
                                           CasoProxima{"desconhecida_segunda", 0, "1:4", 9, 2}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EnvioEtapaBanco, PropostaComODireitoTrazDestinoEValorESemEleNao) {
  const int cod = Transferencia(5, 0, 0, 0, QStringLiteral("1:4"));
  // Whoever opens the transfer form holds its right; CadTraPro.ValSer is
  // granted by a fresh installation.
  Pg.gCodUsuario = QStringLiteral("2");
  PropostaEnvio p = PropostaDeEnvio(cod);
  EXPECT_EQ(p.codCelOri, 10);
  EXPECT_EQ(p.celOri, "Corte");
  EXPECT_EQ(p.dat, kDiaTransferencia);
  EXPECT_EQ(p.codOpe, 2);
  EXPECT_EQ(p.ope, "Costura");
  EXPECT_EQ(p.codCelDes, 20);
  EXPECT_EQ(p.valUni, Decimal::DeBruto(22500));
  MudarDireito("CadTraPro.ValSer", 0);
  p = PropostaDeEnvio(cod);
  EXPECT_EQ(p.codOpe, 2);
  EXPECT_FALSE(p.codCelDes);
  EXPECT_FALSE(p.valUni);
}

TEST_F(EnvioEtapaBanco, GradeMostraSoORestoDoQueSaiuDaCelula) {
  ComGrade();
  const int cod = Transferencia(5, 0, 0, 0, QStringLiteral("1:10 2:3"));
  Transferencia(5, 1, 0, 0, QStringLiteral("1:4"), 10, 20);   // 4 P already left cell 10
  Transferencia(6, 1, 0, 0, QStringLiteral("1:2"), 10, 20);   // another order's
  const auto g = GradeDeEnvio(cod);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->referencia, "AAA");
  EXPECT_EQ(g->tamanhos, (QStringList{"P", "M"}));
  ASSERT_EQ(g->linhas.size(), 1u);
  EXPECT_EQ(g->linhas[0].qua, (std::vector<int>{6, 3}));
}

TEST_F(EnvioEtapaBanco, EnvioParaFinalDeProducaoSobeOsDoisEstoques) {
  ComGrade();
  const int cod = Transferencia(5, 1, 0, 0, QStringLiteral("1:6 2:3"));
  const int ultimo = Contar("select max(cod) from transfer");
  const int nova = AcaoEnviarProximaEtapa(cod, [](const PropostaEnvio& p, std::optional<GradeQuantidades> g) {
    EXPECT_EQ(p.codOpe, 3);
    g->linhas[0].qua = {2, 1};
    return EnvioEtapa{p.dat, p.codOpe, 10, Decimal(7), g};
  });
  EXPECT_GT(nova, ultimo);
  EXPECT_EQ(NovasTransferencias(ultimo), "5/10>10@3 s2");
  EXPECT_EQ(Itens(nova), "1:2@7 2:1@7");
  EXPECT_EQ(Estoques(), "1:2/2 2:1/1");
  EXPECT_FALSE(conexao->InTransaction());
}

// A transfer of products 2 and 1, in that order, sent whole to the final
// operation while a sale at another workstation has moved product 1 and
// goes on to move 2: in the items' order the sending would hold 2 and wait
// on 1, and the two would deadlock.  In product order it waits on 1, the
// sale moves 2 and commits, the sending then finishes.
TEST_F(EnvioEtapaBanco, EnvioParaFinalEUmaVendaNosMesmosProdutosEsperamUmPeloOutro) {
  const int cod = Transferencia(5, 1, 0, 0, QStringLiteral("2:3 1:6"));
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 0, 0), (3, 2, 0, 0)");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest + 5, estatu = estatu + 5 where codest = 3 and codmer = 1");
  int nova = 0;
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"),
      [&] { nova = EnviarParaProximaEtapa(cod, {kDiaTransferencia, 3, 10, Decimal(7), std::nullopt}); },
      [&] {
        outra->ExecSQL("update iteest set estest = estest + 20, estatu = estatu + 20 "
                       "where codest = 3 and codmer = 2");
      }));
  ASSERT_GT(nova, 0);
  EXPECT_EQ(Itens(nova), "2:3@7 1:6@7");
  EXPECT_EQ(Estoques(), "1:11/11 2:23/23");
  EXPECT_FALSE(conexao->InTransaction());
}

// The second cell's item fails to be written: the new transfer, its first
// item and the stock that item raised all go back.
TEST_F(EnvioEtapaBanco, FalhaNaSegundaCelulaNaoDeixaTransferenciaNemEstoque) {
  ComGrade();
  const int cod = Transferencia(5, 1, 0, 0, QStringLiteral("1:6 2:3"));
  const int ultimo = Contar("select max(cod) from transfer");
  conexao->ExecSQL("create function falha_segunda_celula() returns trigger language plpgsql as $$ begin "
                   "if new.codmer = 2 then raise exception 'gravação recusada'; end if; return new; end $$");
  conexao->ExecSQL("create trigger falha_segunda_celula before insert on itetra for each row "
                   "execute function falha_segunda_celula()");
  dialogos.EsperarMensagem("Item não foi inserido na nova transferência", 1);
  EXPECT_EQ(EnviarParaProximaEtapa(cod, {kDiaTransferencia, 3, 10, Decimal(7), Grade({2}, {1})}), 0);
  EXPECT_EQ(NovasTransferencias(ultimo), "");
  EXPECT_EQ(Estoques(), "");
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(EnvioEtapaBanco, CelulaSemProdutoRecusaAntesDeGravarQualquerCoisa) {
  ComGrade();
  conexao->ExecSQL("insert into tamanho (tam, ord) values ('G', 3)");
  const int cod = Transferencia(5, 1, 0, 0, QStringLiteral("1:6"));
  const int ultimo = Contar("select max(cod) from transfer");
  GradeQuantidades g = Grade({1});
  g.tamanhos << QStringLiteral("G");
  g.linhas[0].qua = {1, 0, 2};
  dialogos.EsperarMensagem("Não existe produto da referência AAA na cor  no tamanho G", 1);
  EXPECT_EQ(EnviarParaProximaEtapa(cod, {kDiaTransferencia, 3, 10, Decimal(1), g}), 0);
  EXPECT_EQ(NovasTransferencias(ultimo), "");
  EXPECT_EQ(Estoques(), "");
}

TEST_F(EnvioEtapaBanco, SemGradeCopiaCadaItemInteiroEARequisicaoSaiVazia) {
  const int cod = Transferencia(5, 1, 0, 0, QStringLiteral("1:4 3:2"));
  EXPECT_FALSE(GradeDeEnvio(cod));
  const int nova = EnviarParaProximaEtapa(cod, {kDiaTransferencia, 2, 20, Decimal(5), std::nullopt});
  EXPECT_EQ(Itens(nova), "1:4@5 3:2@5");
  EXPECT_EQ(Estoques(), "");   // not an end-of-production operation
  const ResultadoRequisicao r = GerarRequisicaoSaida(cod, std::nullopt, std::nullopt);
  EXPECT_GT(r.codReqMat, 0);
  EXPECT_FALSE(r.restam);
  EXPECT_EQ(ItensRequisicoes(), "");
}

// One cell: brought in by the transfer, requisitioned before, typed.
struct CasoRequisicao {
  const char* nome;
  int transferido, requisitado, digitado;
  bool aceito, restam;
};

class RequisicaoTabela : public EnvioEtapaBanco, public ::testing::WithParamInterface<CasoRequisicao> {};

TEST_P(RequisicaoTabela, ConfereODisponivelDeCadaCelula) {
  const CasoRequisicao& c = GetParam();
  ComGrade();
  const int cod = Transferencia(5, 2, 0, 0, QStringLiteral("1:%1").arg(c.transferido));
  if (c.requisitado) Requisitada(5, QStringLiteral("1:%1").arg(c.requisitado));
  const auto g = GradeDeRequisicao(cod);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->linhas[0].qua[0], c.transferido - c.requisitado);
  const ConferenciaRequisicao r = ConferirRequisicao(cod, Grade({c.digitado}));
  EXPECT_EQ(r.recusa.isEmpty(), c.aceito) << r.recusa.toStdString();
  if (!c.aceito)
    EXPECT_EQ(r.recusa, QStringLiteral("O produto AAA na cor  no tamanho P tem apenas %1 peças disponíveis")
                            .arg(c.transferido - c.requisitado));
  if (c.aceito) EXPECT_EQ(r.restam, c.restam);
}

INSTANTIATE_TEST_SUITE_P(Casos, RequisicaoTabela,
                         ::testing::Values(CasoRequisicao{"acima_do_resto", 10, 4, 7, false, false},
                                           CasoRequisicao{"abaixo_restam", 10, 4, 5, true, true},
                                           CasoRequisicao{"tudo", 10, 4, 6, true, false},
                                           CasoRequisicao{"primeira_acima", 10, 0, 11, false, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The whole action: refused and shown again, then written with its stock,
// the requisition form opened on it, and the remaining pieces asked.
TEST_F(EnvioEtapaBanco, AcaoRequisicaoPedeDeNovoGravaAbreEPerguntaPeloResto) {
  RegistrarFormulario(QStringLiteral("tcadReqMat"), [](QWidget* dono) -> TForm* { return new TForm(dono); });
  ComGrade();
  const int cod = Transferencia(5, 2, 0, 0, QStringLiteral("1:10 2:2"));
  Requisitada(5, QStringLiteral("1:4"));
  conexao->ExecSQL("update mercador set valcus = 12.5 where cod = 1");
  conexao->ExecSQL("insert into iteest (codmer, codest, estest, estatu) values (1, 3, 20, 20), (2, 3, 5, 5)");
  std::vector<std::vector<int>> digitados{{7, 0}, {5, 1}};
  int mostrados = 0;
  QString aberta;
  dialogos.EsperarMensagem("tem apenas 6 peças disponíveis", 1);
  dialogos.EsperarModal("TForm", [&](QWidget& w) {
    aberta = w.property("AbrirNoCodigo").toString();
    return 1;
  });
  dialogos.EsperarMensagem("Ainda restam peças para enviar, deseja continuar enviando", 2);
  AcaoRequisicaoSaida(cod, [&](std::optional<GradeQuantidades>& g, std::optional<int>& destino) {
    // First the rest of each cell; after the refusal what was typed.
    EXPECT_EQ(g->linhas[0].qua, (mostrados ? digitados[0] : std::vector<int>{6, 2}));
    g->linhas[0].qua = digitados[mostrados++];
    destino = 20;
    return true;
  });
  EXPECT_EQ(mostrados, 2);
  const int nova = Contar("select max(cod) from reqmat");
  EXPECT_EQ(aberta, QString::number(nova));
  EXPECT_EQ(Texto(QStringLiteral("select entsai || ' ' || codpedpro || ' ' || codcencus || ' ' || dat from reqmat "
                                 "where cod = %1").arg(nova)),
            "S 5 20 2026-03-10");
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(codmer || ':' || qua::float8 || '@' || val::float8, ' ' "
                                 "order by cod) from itereqma where codreqmat = %1").arg(nova)),
            "1:5@12.5 2:1@0");
  EXPECT_EQ(Estoques(), "1:15/15 2:4/4");
}

// Another workstation requisitions the same pieces while this one's dialog
// was answered: the write waits for it and then refuses, keeping nothing.
TEST_F(EnvioEtapaBanco, RequisicaoReconfereSobBloqueioOQueOutraEstacaoTirou) {
  ComGrade();
  const int cod = Transferencia(5, 2, 0, 0, QStringLiteral("1:10"));
  ASSERT_TRUE(ConferirRequisicao(cod, Grade({8})).recusa.isEmpty());
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select 1 from transfer where codpedpro = 5 for update");
  outra->ExecSQL("insert into reqmat (cod, dat, entsai, codpedpro) values (900, '2026-03-10', 'S', 5)");
  outra->ExecSQL("insert into itereqma (codreqmat, codmer, qua) values (900, 1, 5)");
  dialogos.EsperarMensagem("tem apenas 5 peças disponíveis", 1);
  ResultadoRequisicao r{1, true};
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { r = GerarRequisicaoSaida(cod, std::nullopt, Grade({8})); }));
  EXPECT_EQ(r.codReqMat, 0);
  EXPECT_EQ(ItensRequisicoes(), "1:5");
  EXPECT_EQ(Estoques(), "");
  EXPECT_FALSE(conexao->InTransaction());
}

}  // namespace
