// Figures of the purchase's supplier XML import: one NF-e of 500 items,
// every code already linked to a product of the register, imported as one
// purchase (supplier, header, items, estimated stock, tax rows) in one
// transaction.  Expected under 3 s per document.  The schema is the
// shipped dictionary (sales part).  The server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "purchasing/entry/xml_compra.h"

namespace {

constexpr int ItensPorNota = 500;

// The purchase test's document with its items replaced by ItensPorNota
// items of codes "B1".."B500".
QString NotaDeQuinhentosItens() {
  QFile f(QStringLiteral(SISTEMA_FONTES) + "/purchasing/entry/tests/dados/compra_6601-nfe.xml");
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString xml = QString::fromUtf8(f.readAll());
  const qsizetype inicio = xml.indexOf(QStringLiteral("<det nItem=\"1\">"));
  const qsizetype fim = xml.indexOf(QStringLiteral("<total>"));
  QString itens;
  for (int i = 1; i <= ItensPorNota; ++i)
    itens += QStringLiteral(
                 "<det nItem=\"%1\"><prod><cProd>B%1</cProd><cEAN>SEM GTIN</cEAN><xProd>ITEM %1</xProd>"
                 "<NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>3.5000000000</vUnCom>"
                 "<vProd>7.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>2.0000</qTrib>"
                 "<vUnTrib>3.5000000000</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig>"
                 "<CST>00</CST><modBC>3</modBC><vBC>7.00</vBC><pICMS>18.0000</pICMS><vICMS>1.26</vICMS></ICMS00>"
                 "</ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>7.00</vBC><pIPI>10.0000</pIPI>"
                 "<vIPI>0.70</vIPI></IPITrib></IPI></imposto></det>")
                 .arg(i);
  return xml.left(inicio) + itens + xml.mid(fim);
}

struct AmbienteXmlCompra : EsquemaBench {
  AmbienteXmlCompra() : EsquemaBench("bench_xml_compra", {"Fin", "Ven"}) {
    TConexao& c = *Conexao;
    c.ExecSQL("insert into imposto (cod, imp, ope) values (1, 'ICMS', ''), (3, 'IPI', 'C')");
    c.ExecSQL("insert into forneced (cod, raz, cgc) values (7, 'Alfa', '11.444.777/0001-61')");
    c.ExecSQL("insert into mercador (cod, codbar, mer, uni, ncm) select g, 'R' || g, 'Produto ' || g, 'UN', "
              "'7318.15.00' from generate_series(1, $1::int) g",
              {ItensPorNota});
    c.ExecSQL("insert into merfor (codfor, codmer, ref, codsittriicm, codsittriipi, codsittripiscof) "
              "select 7, g, 'B' || g, 0, 50, 1 from generate_series(1, $1::int) g",
              {ItensPorNota});
    CodEstoqueAtual = 1;
    RegCli.Cadastro[EmpresaAtual].Vendas = RegCli.Cadastro[EmpresaAtual].NotaFiscal = true;
    Pg.gCodUsuario = "1";
  }
};

void QuinhentosItensVinculados(benchmark::State& state) {
  TVAZaNFe componente;
  TNotasFiscais& notas = componente.NotasFiscais();
  notas.LoadFromString(NotaDeQuinhentosItens(), false);
  if (notas.Count() != 1 || notas.Items(0).NFe().Det.Count() != ItensPorNota) {
    state.SkipWithError("a nota não foi lida");
    return;
  }
  const ImportacaoXmlCompra importacao;
  for (auto _ : state) {
    state.PauseTiming();
    for (const char* tabela : {"imppeden", "itepeden", "parped", "pedent"})
      Conexao->ExecSQL(QStringLiteral("delete from ") + QLatin1String(tabela));
    state.ResumeTiming();
    if (!ImportarDocumentoXmlCompra(notas.Items(0).NFe(), importacao)) {
      state.SkipWithError("a importação falhou");
      return;
    }
  }
  state.counters["itens"] = ItensPorNota;
}

BENCHMARK(QuinhentosItensVinculados)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteXmlCompra>()); });
}
