// test-label: db
// Generating production orders from the demand grid without the form: the
// orders and their numbers, the items and their prices, the requisition of
// the composition's materials with their stock, and the failures.
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "production/orders/demand/geracao_producao.h"
#include "production/orders/transfers/tests/banco_transferencias.h"

namespace {

LinhaDemanda LinhaGeracao(int codMer, const char* codBar, const char* pro, int codPed = 11) {
  LinhaDemanda l;
  l.CodMer = codMer;
  l.CodBar = QString::fromLatin1(codBar);
  l.Mer = QStringLiteral("Camisa");
  l.Pro = *Decimal::LerSimples(QString::fromLatin1(pro));
  l.CodPed = codPed;
  l.CodPedSai = codPed;
  return l;
}

class GeracaoBanco : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into secmer (cod, secmer, tip) values (2, 'Insumos', 1);"
        "insert into mercador (cod, codbar, mer, uni, codsecmer, ativo) values"
        " (60, 'LIN', 'Linha', 'MT', 2, 1), (61, 'BOT', 'Botão', 'UN', 2, 1);"
        "insert into opeprome (codmerpro, codopepro, codcencus) values (1, 1, 10)");
  }
  // Answers every dialog with its proposal (and the table given), counting them.
  PerguntaOrdemProducao Aceitar(const QString& tabela = {}) {
    return [this, tabela](const PropostaOrdemProducao& p) -> std::optional<RespostaOrdemProducao> {
      propostas.push_back(p);
      return RespostaOrdemProducao{p.Dat, p.CodEtaDes, p.CodCelDes, p.CodPedPro, tabela};
    };
  }
  // "order:product:quantity@value" of every item written, by item code.
  QString Ordens() {
    return Texto(
        "select coalesce(string_agg(t.codpedpro || ':' || i.codmer || ':' || i.qua::float8 || '@' ||"
        " coalesce(i.val::float8::text, '-'), ' ' order by i.cod), '') from itetra i join transfer t on t.cod = i.codtra");
  }
  // "order:material:quantity" of every requisition line.
  QString Requisicoes() {
    return Texto(
        "select coalesce(string_agg(r.codpedpro || ':' || i.codmer || ':' || i.qua::float8, ' ' order by i.cod), '')"
        " from itereqma i join reqmat r on r.cod = i.codreqmat");
  }
  // A trigger refusing every write of the product into the table.
  void Recusar(const QString& tabela, int codMer, const QString& mensagem) {
    conexao->ExecSQL(QStringLiteral("create function recusa_%1() returns trigger language plpgsql as $$ begin"
                                    " if new.codmer = %2 then raise exception '%3'; end if; return new; end $$")
                         .arg(tabela)
                         .arg(codMer)
                         .arg(mensagem));
    conexao->ExecSQL(QStringLiteral("create trigger recusa_%1 before insert or update on %1 for each row"
                                    " execute function recusa_%1()")
                         .arg(tabela));
  }
  std::vector<PropostaOrdemProducao> propostas;
};

TEST_F(GeracaoBanco, ComCoresAsVariantesDaReferenciaFormamUmaOrdem) {
  (*modulos)->CadMer_Padrao = true;
  const std::vector<LinhaDemanda> g{LinhaGeracao(1, "AAA", "5"), LinhaGeracao(2, "AAA", "0"), LinhaGeracao(2, "AAA", "3")};
  const ResultadoGeracao r = GerarOrdensProducao(g, Aceitar());
  ASSERT_TRUE(r.Gravado) << r.Erro.toStdString();
  EXPECT_EQ(propostas.size(), 1u);
  EXPECT_EQ(Ordens(), QStringLiteral("1:1:5@- 1:2:3@-"));
  ASSERT_EQ(r.Ordens.size(), 1u);
  EXPECT_EQ(r.Ordens[0].CodPedPro, 1);   // no transfer yet: number 1
  EXPECT_EQ(Texto("select sta || ':' || sitdes || ':' || codetades || ':' || codceldes || ':' || codpedsai || ':' || dat"
                  " from transfer"),
            QStringLiteral("0:0:1:10:11:2026-03-10"));
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(GeracaoBanco, SemCoresNemTamanhosCadaLinhaUmaOrdemNumerada) {
  Transferencia(7, 0);
  const ResultadoGeracao r =
      GerarOrdensProducao({LinhaGeracao(1, "AAA", "2"), LinhaGeracao(2, "AAA", "4")}, Aceitar());
  ASSERT_TRUE(r.Gravado);
  ASSERT_EQ(propostas.size(), 2u);
  EXPECT_EQ(propostas[0].CodPedPro, 8);
  EXPECT_EQ(propostas[1].CodPedPro, 9);
  EXPECT_EQ(Ordens(), QStringLiteral("8:1:2@- 9:2:4@-"));
  // The variant without operations of its own takes the technical sheet's.
  EXPECT_EQ(propostas[1].CodEtaDes, 1);
}

TEST_F(GeracaoBanco, RequisicaoDosMateriaisComEstoqueBaixado) {
  Preparar("insert into commer (codmermas, codmersla, qua) values (1, 60, 0.25)");
  ASSERT_TRUE(GerarOrdensProducao({LinhaGeracao(1, "AAA", "10"), LinhaGeracao(3, "BBB", "1")}, Aceitar()).Gravado);
  EXPECT_EQ(Requisicoes(), QStringLiteral("1:60:2.5"));
  EXPECT_EQ(Texto("select entsai || ':' || pen || ':' || dat from reqmat"), QStringLiteral("S:1:2026-03-10"));
  // Only the material moves: nothing of the produced goods.
  EXPECT_EQ(Estoques(), QStringLiteral("60:-2.5/-2.5"));
}

TEST_F(GeracaoBanco, ComposicaoParaPecasInteirasItemComODigitado) {
  Preparar("insert into commer (codmermas, codmersla, qua) values (1, 60, 0.25)");
  ASSERT_TRUE(GerarOrdensProducao({LinhaGeracao(1, "AAA", "4.6")}, Aceitar()).Gravado);
  EXPECT_EQ(Ordens(), QStringLiteral("1:1:4.6@-"));
  EXPECT_EQ(Requisicoes(), QStringLiteral("1:60:1.25"));
}

TEST_F(GeracaoBanco, RequisicaoVemComAPrimeiraVarianteQueTemComposicao) {
  (*modulos)->CadMer_Tamanho = true;
  Preparar("insert into commertam (codmermas, codmersla, qua) values (2, 60, 1)");
  ASSERT_TRUE(GerarOrdensProducao({LinhaGeracao(1, "AAA", "2"), LinhaGeracao(2, "AAA", "3")}, Aceitar()).Gravado);
  EXPECT_EQ(Contar("select count(*) from reqmat"), 1);
  EXPECT_EQ(Requisicoes(), QStringLiteral("1:60:3"));
}

TEST_F(GeracaoBanco, PrecoDaCelulaPelaTabelaDigitada) {
  Preparar("insert into itetabpr (codtabpre, codmer, valven) values (3, 1, 12.5)");
  const std::vector<LinhaDemanda> g{LinhaGeracao(1, "AAA", "1"), LinhaGeracao(3, "BBB", "1")};
  ASSERT_TRUE(GerarOrdensProducao(g, Aceitar(QStringLiteral("3"))).Gravado);
  EXPECT_EQ(Ordens(), QStringLiteral("1:1:1@12.5 2:3:1@-"));
  conexao->ExecSQL("delete from itetra");
  conexao->ExecSQL("delete from transfer");
  ASSERT_TRUE(GerarOrdensProducao(g, Aceitar(QStringLiteral("abc"))).Gravado);
  EXPECT_EQ(Ordens(), QStringLiteral("1:1:1@- 2:3:1@-"));
}

TEST_F(GeracaoBanco, MaterialQueNaoBaixaFicaForaDaRequisicao) {
  Preparar(
      "insert into commer (codmermas, codmersla, qua) values (1, 60, 1), (1, 61, 2)");
  Recusar(QStringLiteral("iteest"), 61, QStringLiteral("estoque bloqueado"));
  const ResultadoGeracao r = GerarOrdensProducao({LinhaGeracao(1, "AAA", "2")}, Aceitar());
  ASSERT_TRUE(r.Gravado) << r.Erro.toStdString();
  EXPECT_EQ(Requisicoes(), QStringLiteral("1:60:2"));
  ASSERT_EQ(r.FalhasEstoque.size(), 1);
  EXPECT_TRUE(r.FalhasEstoque[0].contains(QStringLiteral("estoque bloqueado")));
  EXPECT_EQ(Ordens(), QStringLiteral("1:1:2@-"));
}

TEST_F(GeracaoBanco, FalhaNoMeioNaoDeixaNada) {
  Preparar(
      "insert into commer (codmermas, codmersla, qua) values (1, 60, 1)");
  Recusar(QStringLiteral("itetra"), 3, QStringLiteral("item recusado"));
  const ResultadoGeracao r =
      GerarOrdensProducao({LinhaGeracao(1, "AAA", "2"), LinhaGeracao(3, "BBB", "1")}, Aceitar());
  EXPECT_FALSE(r.Gravado);
  EXPECT_TRUE(r.Erro.contains(QStringLiteral("item recusado")));
  EXPECT_TRUE(r.Ordens.empty());
  EXPECT_EQ(Contar("select count(*) from transfer") + Contar("select count(*) from reqmat"), 0);
  EXPECT_EQ(Estoques(), QString());
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(GeracaoBanco, NumeroTomadoPorOutraEstacaoPassaAoProximoLivre) {
  auto outra = OutraConexao();
  PerguntaOrdemProducao aceitar = Aceitar();
  const ResultadoGeracao r = GerarOrdensProducao({LinhaGeracao(1, "AAA", "2")}, [&](const PropostaOrdemProducao& p) {
    outra->ExecSQL(QStringLiteral("insert into transfer (codpedpro, sta) values (%1, 0)").arg(p.CodPedPro));
    return aceitar(p);
  });
  ASSERT_TRUE(r.Gravado);
  ASSERT_EQ(r.Ordens.size(), 1u);
  EXPECT_EQ(propostas[0].CodPedPro, 1);
  EXPECT_EQ(r.Ordens[0].CodPedPro, 2);
}

TEST_F(GeracaoBanco, NumeroDigitadoEMantido) {
  const ResultadoGeracao r = GerarOrdensProducao({LinhaGeracao(1, "AAA", "2")}, [](const PropostaOrdemProducao& p) {
    return std::optional<RespostaOrdemProducao>(RespostaOrdemProducao{p.Dat, 3, 20, 500, {}});
  });
  ASSERT_TRUE(r.Gravado);
  EXPECT_EQ(Texto("select codpedpro || ':' || sitdes || ':' || codceldes from transfer"), QStringLiteral("500:2:20"));
  // An end-of-production operation chosen here still moves no finished goods.
  EXPECT_EQ(Estoques(), QString());
}

TEST_F(GeracaoBanco, CancelarDeixaSoAVarianteEAProximaPerguntaDeNovo) {
  (*modulos)->CadMer_Padrao = true;
  PerguntaOrdemProducao aceitar = Aceitar();
  int perguntas = 0;
  const ResultadoGeracao r = GerarOrdensProducao(
      {LinhaGeracao(1, "AAA", "2"), LinhaGeracao(2, "AAA", "3"), LinhaGeracao(4, "AAA", "1")},
      [&](const PropostaOrdemProducao& p) -> std::optional<RespostaOrdemProducao> {
        if (++perguntas == 1) return std::nullopt;
        return aceitar(p);
      });
  ASSERT_TRUE(r.Gravado);
  EXPECT_EQ(perguntas, 2);
  EXPECT_EQ(Ordens(), QStringLiteral("1:2:3@- 1:4:1@-"));
}

TEST_F(GeracaoBanco, NadaConfirmadoNadaGravado) {
  const ResultadoGeracao r = GerarOrdensProducao(
      {LinhaGeracao(1, "AAA", "2")}, [](const PropostaOrdemProducao&) { return std::optional<RespostaOrdemProducao>(); });
  EXPECT_FALSE(r.Gravado);
  EXPECT_TRUE(r.Erro.isEmpty());
  EXPECT_EQ(Contar("select count(*) from transfer"), 0);
}

}  // namespace
