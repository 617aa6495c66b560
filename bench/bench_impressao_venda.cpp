// A sale of 500 items printed to PDF through its layout: 100 references of
// 5 sizes in 10 sections, pivoted by size, sorted and grouped by section,
// each group with its header and total; by the older form, and by the newer
// one, whose printout also reads the 20 returned items of the sale's
// exchange document and totals the units.  Time per printout and the size
// of the PDF.  The schema is the shipped dictionary (sales and finance parts);
// the server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/impressao_venda.h"

namespace {

constexpr int ReferenciasImpressao = 100;
constexpr int TamanhosImpressao = 5;

void EscreverArquivoBenchImpressao(const QString& caminho, const QByteArray& conteudo) {
  QFile f(caminho);
  if (f.open(QIODevice::WriteOnly)) f.write(conteudo);
}

// A portrait A4 layout written to PDF: sizes header, section header, item
// row, section total and the closing values.
QByteArray LayoutBenchImpressao() {
  QByteArray s = "[Configuracao]\r\nVersao=2\r\n"
                 "[Configuracoes]\r\nAtivarPDF=1\r\nPageSize=9\r\nWidth=2100\r\nHeight=2970\r\nQuantidadeCopias=1\r\n"
                 "[pCabPag]\r\nHeight=20\r\n[pCabNiv1]\r\nHeight=18\r\n[pNiv1]\r\nHeight=16\r\n[pRodNiv1]\r\nHeight=18\r\n"
                 "[pFinRel]\r\nHeight=40\r\n";
  const char* rotulos[][4] = {{"pCabPag", "<<Tamanhos>>", "0", "200"},  {"pCabNiv1", "<<secmer>>", "0", "10"},
                              {"pNiv1", "<<codBar>>", "0", "10"},       {"pNiv1", "<<Mer>>", "0", "80"},
                              {"pNiv1", "<<Tamanhos>>", "0", "200"},    {"pNiv1", "<<QuaVen>>", "0", "420"},
                              {"pNiv1", "<<ValVen>>", "0", "500"},      {"pNiv1", "<<ValTot>>", "0", "600"},
                              {"pRodNiv1", "<<SomValSecMer>>", "0", "600"}, {"pFinRel", "<<ValBru>>", "0", "600"},
                              {"pFinRel", "<<Ven001>>", "20", "10"}};
  int n = 0;
  for (const auto& r : rotulos)
    s += QStringLiteral("[Label_%1]\r\nParent=%2\r\nCaption=%3\r\nTop=%4\r\nLeft=%5\r\nFont.Size=8\r\nFont.Name=Arial\r\n")
             .arg(++n, 3, 10, QLatin1Char('0'))
             .arg(QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2]), QLatin1String(r[3]))
             .toUtf8();
  return s;
}

struct AmbienteImpressaoVenda {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;

  AmbienteImpressaoVenda() {
    PastaSistema = pasta.path();
    PastaImpressao = pasta.path() + "/PastaDeImpressao";
    QDir().mkpath(PastaImpressao);
    QDir().mkpath(pasta.path() + "/ini");
    for (const char* parte : {"tabFin.ini", "tabVen.ini"})
      QFile::copy(QString(SISTEMA_FONTES) + "/resources/ini/" + parte, pasta.path() + "/ini/" + parte);
    EscreverArquivoBenchImpressao(pasta.path() + "/ini/ImpPedSai.ini", LayoutBenchImpressao());
    EscreverArquivoBenchImpressao(pasta.path() + "/ini/config.ini", "[Geral]\r\nImpPedSaiOrdSecMer=1\r\n");
    banco = std::make_unique<BancoBench>("bench_impressao_venda");
    Conexao = &banco->Conexao();
    IncorporarArquivosIni("Fin,Ven");
    ConferirTabelas("", false, nullptr, nullptr, "");
    TConexao& c = *Conexao;
    c.ExecSQL("insert into secmer (cod, secmer, tip) select g, 'SECAO ' || g, 0 from generate_series(1, 10) g");
    c.ExecSQL("insert into tamanho (tam, ord) values ('PP', 1), ('P', 2), ('M', 3), ('G', 4), ('GG', 5)");
    c.ExecSQL("insert into mercador (cod, codbar, mer, uni, codtam, codsecmer) "
              "select (r - 1) * $2::int + t, 'REF' || lpad(r::text, 4, '0'), 'Camiseta modelo ' || r, 'UN', "
              "(array['PP', 'P', 'M', 'G', 'GG'])[t], 1 + r % 10 "
              "from generate_series(1, $1::int) r, generate_series(1, $2::int) t",
              {ReferenciasImpressao, TamanhosImpressao});
    c.ExecSQL("insert into pedsai (cod, dat, codcli, valbru, valliq) values (1, current_date, 0, 0, 0)");
    c.ExecSQL("insert into itepedsa (codped, codmer, quaven, valven, porcom) "
              "select 1, g, 1 + g % 3, 10 + g % 7, 0 from generate_series(1, $1::int) g",
              {ReferenciasImpressao * TamanhosImpressao});
    c.ExecSQL("update pedsai set valbru = t.v, valliq = t.v from (select sum(quaven * valven) v from itepedsa "
              "where codped = 1) t where cod = 1");
    c.ExecSQL("insert into trodev (cod, dat, codcli, valliq) values (1, current_date, 0, 0)");
    c.ExecSQL("insert into itetrode (codtrodev, codmer, qua, val) select 1, g, 1, 10 from generate_series(1, 20) g");
    c.ExecSQL("update pedsai set codtrodev = 1 where cod = 1");
    RegCli.Cadastro[EmpresaAtual].Vendas = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    Pg.gCodUsuario = "1";
  }
  ~AmbienteImpressaoVenda() {
    Conexao = nullptr;
    banco.reset();
  }
};

// The form's printout of sale 1 into the layout's PDF, as its print
// command fills it (the form's own variant of the printout).
template <class Formulario>
void ImprimirQuinhentosItensEmPdf(benchmark::State& state) {
  Formulario f;
  f.p->Locate("cod", 1);
  f.CodPedAtu = 0;
  f.dspDataChange();
  DadosImpressaoVenda dados;
  dados.venda = f.p;
  dados.itens = f.sgIte;
  dados.totais = f.sgTot;
  dados.variante = f.Variante().Impressao;
  const QString pdf = PastaImpressao + "/s.pdf";
  for (auto _ : state) {
    tRelSof1 motor;
    motor.Arquivo = PastaSistema + "\\ini\\ImpPedSai.ini";
    motor.Carregar();
    ImprimeOrcSof(motor, dados, false);
  }
  state.counters["itens"] = f.sgIte->rowCount();
  state.counters["pdf_kb"] = static_cast<double>(QFileInfo(pdf).size()) / 1024.0;
}

void VendaDeQuinhentosItensEmPdf(benchmark::State& state) { ImprimirQuinhentosItensEmPdf<tcadPedSai>(state); }
void VendaNovaDeQuinhentosItensEmPdf(benchmark::State& state) { ImprimirQuinhentosItensEmPdf<tcadPedSaiNew>(state); }

BENCHMARK(VendaDeQuinhentosItensEmPdf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(VendaNovaDeQuinhentosItensEmPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbienteImpressaoVenda>(); });
}
