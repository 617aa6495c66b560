#include "production/orders/readings/geracao_transferencias.h"

#include <gtest/gtest.h>

#include "production/orders/transfers/tests/banco_transferencias.h"

namespace {

class GeracaoLeitura : public TransferenciasBanco {
protected:
  // The stage code 2 (producing) or 3 (end of production), from cell 10 into 20.
  static DestinoLeitura Destino(int codEta) { return {kDiaTransferencia, codEta, 10, 20, QStringLiteral("L7")}; }
  // "order/stage/origin/destination/sitdes/sta: product:quantity:batch ..." of every transfer, by code.
  QString Gravado() {
    return Texto(
        "select coalesce(string_agg(linha, ' | ' order by cod), '') from (select t.cod, t.codpedpro || '/' || "
        "t.codetades || '/' || t.codcelori || '/' || t.codceldes || '/' || coalesce(t.sitdes::text, '-') || '/' || "
        "t.sta || ' ' || to_char(t.dat, 'DD/MM') || ': ' || coalesce((select string_agg(i.codmer || ':' || "
        "i.qua::float8 || ':' || i.numlot, ' ' order by i.codmer) from itetra i where i.codtra = t.cod), '') "
        "as linha from transfer t) x");
  }
};

std::vector<LeituraMercadoria> Leituras(std::initializer_list<std::pair<int, int>> pares) {
  std::vector<LeituraMercadoria> v;
  for (const auto& [codMer, numPro] : pares) v.push_back({codMer, numPro});
  return v;
}

TEST_F(GeracaoLeitura, UmaTransferenciaPorOrdemEUmItemPorProdutoComAsEtiquetasContadas) {
  ASSERT_TRUE(GerarTransferenciasLeitura(Leituras({{3, 43}, {1, 42}, {2, 42}, {1, 42}, {3, 42}, {1, 42}}), Destino(2)));
  EXPECT_EQ(Gravado(), "42/2/10/20/1/0 10/03: 1:3:L7 2:1:L7 3:1:L7 | 43/2/10/20/1/0 10/03: 3:1:L7");
  EXPECT_EQ(Estoques(), "");
}

TEST_F(GeracaoLeitura, EtapaFinalSobeOsDoisEstoquesPelasContagens) {
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 10, 10)");
  ASSERT_TRUE(GerarTransferenciasLeitura(Leituras({{1, 42}, {2, 42}, {1, 42}}), Destino(3)));
  EXPECT_EQ(Gravado(), "42/3/10/20/2/0 10/03: 1:2:L7 2:1:L7");
  EXPECT_EQ(Estoques(), "1:12/12 2:1/1");
}

TEST_F(GeracaoLeitura, FalhaNoSegundoProdutoNaoDeixaNadaEUmaNovaGeracaoGravaUmaVez) {
  conexao->ExecSQL(
      "create function falha_item_lido() returns trigger language plpgsql as $$ begin "
      "if new.codmer = 2 then raise exception 'item recusado'; end if; return new; end $$");
  conexao->ExecSQL(
      "create trigger falha_item_lido before insert on itetra for each row execute function falha_item_lido()");
  dialogos.EsperarMensagem("item recusado", 1);
  const auto leituras = Leituras({{1, 41}, {1, 42}, {2, 42}});
  EXPECT_FALSE(GerarTransferenciasLeitura(leituras, Destino(3)));
  EXPECT_EQ(Gravado(), "");
  EXPECT_EQ(Estoques(), "");
  Preparar("drop trigger falha_item_lido on itetra");
  ASSERT_TRUE(GerarTransferenciasLeitura(leituras, Destino(3)));
  EXPECT_EQ(Gravado(), "41/3/10/20/2/0 10/03: 1:1:L7 | 42/3/10/20/2/0 10/03: 1:1:L7 2:1:L7");
  EXPECT_EQ(Estoques(), "1:2/2 2:1/1");
}

TEST_F(GeracaoLeitura, ListaVaziaNaoGravaNada) {
  EXPECT_TRUE(GerarTransferenciasLeitura({}, Destino(3)));
  EXPECT_EQ(Gravado(), "");
}

TEST_F(GeracaoLeitura, CabecalhoRecusadoPeloCampo) {
  const struct {
    CabecalhoLeitura cabecalho;
    const char* recusa;
  } casos[] = {
      {{"31/02/2026", "2", "10", "20", ""}, "campo Data"},
      {{"  /  /    ", "2", "10", "20", ""}, "campo Data"},
      {{"10/03/2026", "", "10", "20", ""}, "campo Etapa"},
      {{"10/03/2026", "9", "10", "20", ""}, "campo Etapa"},
      {{"10/03/2026", "2", "x", "20", ""}, "campo Origem"},
      {{"10/03/2026", "2", "10", "99", ""}, "campo Destino"},
  };
  for (const auto& c : casos) {
    const auto r = LerCabecalhoLeitura(c.cabecalho);
    ASSERT_TRUE(std::holds_alternative<RecusaTransferencia>(r)) << c.recusa;
    EXPECT_TRUE(std::get<RecusaTransferencia>(r).texto.contains(QString::fromLatin1(c.recusa))) << c.recusa;
  }
  const auto ok = LerCabecalhoLeitura({"10/03/2026", " 3", "10", "20", "L7"});
  ASSERT_TRUE(std::holds_alternative<DestinoLeitura>(ok));
  const auto& d = std::get<DestinoLeitura>(ok);
  EXPECT_EQ(d.dat, kDiaTransferencia);
  EXPECT_EQ(d.codEta, 3);
  EXPECT_EQ(d.lote, "L7");
}

// The check: "read;transferred" of each size whose counts differ.
class ConferenciaLeitura : public GeracaoLeitura {
protected:
  QString Conferir(const std::vector<LeituraMercadoria>& leituras, const QString& ordem = QStringLiteral("42"),
                   const QString& origem = QStringLiteral("10")) {
    const auto r = ConferirLeituras(leituras, ordem, origem);
    if (const auto* recusa = std::get_if<RecusaTransferencia>(&r)) return recusa->titulo + ": " + recusa->texto;
    const auto& g = std::get<GradeConferencia>(r);
    QStringList linhas{g.tamanhos.join(u',')};
    for (const auto& l : g.linhas) linhas << l.ref + u'=' + l.celulas.join(u',');
    return linhas.join(u' ');
  }
};

TEST_F(ConferenciaLeitura, TamanhosDiferentesOuIguais) {
  // Out of cell 10: order 42 sent 2 P and 1 M; another cell and another order do not count.
  Transferencia(42, 1, 0, 0, "1:2 2:1", 10, 20);
  Transferencia(42, 1, 0, 0, "1:5", 20, 10);
  Transferencia(43, 1, 0, 0, "1:5", 10, 20);
  EXPECT_EQ(Conferir(Leituras({{1, 42}, {2, 42}, {1, 42}})), " AAA=");
  // One M more read than sent.
  EXPECT_EQ(Conferir(Leituras({{1, 42}, {2, 42}, {1, 42}, {2, 42}})), "M AAA=2;1");
  // A P sent and never read: empty read part, which differs.
  Transferencia(42, 1, 0, 0, "1:3", 10, 20);
  EXPECT_EQ(Conferir(Leituras({{2, 42}})), "P AAA=;5");
  // Read but sent by nobody: the reference read comes first, the sizes of the
  // last reading's reference before the others.
  EXPECT_EQ(Conferir(Leituras({{3, 42}})), "P,M BBB=1;0, AAA=;5,;1");
}

TEST_F(ConferenciaLeitura, Recusas) {
  EXPECT_EQ(Conferir(Leituras({{1, 42}, {1, 43}})),
            "Não pode conferir: Exitem produtos de diversas ordens de produção, impossibilitando a conferência");
  EXPECT_EQ(Conferir(Leituras({{1, 42}}), QString()), "Não pode conferir: Preencha o campo O.P.");
  EXPECT_EQ(Conferir(Leituras({{1, 42}}), QStringLiteral("42"), QStringLiteral(" ")),
            "Não pode conferir: Preencha o campo Origem.");
  EXPECT_EQ(Conferir({}), "Não pode conferir: Não há leituras para conferir.");
}

}  // namespace
