// The count differences report's text: header with the filters and the
// titles, one line per document item, and the totals.
#include <QComboBox>
#include <algorithm>

#include "foundation/geral/edit_find.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "inventory/movement/linha_texto.h"
#include "inventory/movement/reldifbal.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

constexpr int kLarguraDifBal = 132;

}  // namespace

void tRelDifBal::Cabecalho() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle() + QStringLiteral(" - ") + cbBal->currentText(), 111, 126);
  r.ImprimeTexto(1, ++linha, QString(kLarguraDifBal, u'-'));
  const std::pair<tEditFind*, const char*> filtros[] = {{eCodMar, "Marca.........: "},
                                                        {eCodSecMer, "Seção.........: "},
                                                        {eCodSubSecMer, "Sub Seção.....: "},
                                                        {eCodMer, "Referencia....: "},
                                                        {eCodTabPre, "Tab. de Preços: "}};
  for (const auto& [campo, legenda] : filtros)
    if (!campo->Text().trimmed().isEmpty() && campo->IsValid())
      r.ImprimeTexto(1, ++linha, QString::fromUtf8(legenda) + campo->Descricao());
  const int visVal = rgVisVal->ItemIndex();
  static const QString linhasValor[] = {QStringLiteral("Valor.........: Nenhum"), QStringLiteral("Valor.........: Venda"),
                                        QStringLiteral("Valor.........: Custo")};
  r.ImprimeTexto(1, ++linha, linhasValor[std::clamp(visVal, 0, 2)]);
  r.ImprimeTexto(1, ++linha, QStringLiteral("Situação......: Faltou ou Sobrou quantidade no estoque do sistema."));
  r.ImprimeTexto(1, ++linha, QString(kLarguraDifBal, u'='));
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Referencia"));
  if (empresa.CadMer_Padrao) r.ImprimeTexto(15, linha, QStringLiteral("Pad"));
  if (empresa.CadMer_Tamanho) r.ImprimeTexto(21, linha, QStringLiteral("Tam"));
  if (visVal > 0) r.ImprimeTexto(25, linha, QStringLiteral("Vlr.Unit"));
  const bool valores = visVal > 0;
  const std::pair<int, const char*> titulos[] = {{35, "Balanço Ant"}, {44, "       Mov"}, {55, " Est Antes"},
                                                 {67, valores ? "     Valor" : ""}, {78, "Quant lida"},
                                                 {90, valores ? "     Valor" : ""}, {102, "Situação"},
                                                 {112, " Diferença"}, {123, valores ? "     Valor" : ""}};
  for (const auto& [coluna, titulo] : titulos)
    if (*titulo) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  ++linha;
  // The colour's title sits under "Pad".
  if (empresa.CadMer_Padrao) r.ImprimeTexto(15, linha, QStringLiteral("Cor"));
  r.ImprimeTexto(35, linha, datConAnterior_.isValid() ? datConAnterior_.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  r.ImprimeTexto(55, linha, QStringLiteral("do Balanço"));
  r.ImprimeTexto(78, linha, QStringLiteral("no Balanço"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraDifBal, u'-'));
}

void tRelDifBal::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraDifBal, nullptr);
  Cabecalho();
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool valores = rgVisVal->ItemIndex() > 0;
  Decimal lido, antes, diferenca, valorLido, valorAntes, valorDiferenca;
  int& linha = r.texto.LinhaAtualTexto;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const LinhaDifBal& d = linhas[i];
    const Decimal dif = d.estAntBal - d.quaBal;
    // The text output runs left to right: every line in column order.
    r.ImprimeTexto(1, ++linha, d.codBar);
    if (empresa.CadMer_Padrao) r.ImprimeTexto(15, linha, d.cor.left(5));
    if (empresa.CadMer_Tamanho) r.ImprimeTexto(21, linha, d.codTam);
    if (valores) r.ImprimeTexto(25, linha, NumeroTextoMovimento("%8n", d.valor));
    r.ImprimeTexto(35, linha, NumeroTextoMovimento("%10n", d.quaBalAnt));
    r.ImprimeTexto(44, linha, NumeroTextoMovimento("%10n", d.movimento));
    r.ImprimeTexto(55, linha, NumeroTextoMovimento("%10n", d.estAntBal));
    if (valores) r.ImprimeTexto(67, linha, NumeroTextoMovimento("%8n", d.valor * d.estAntBal));
    r.ImprimeTexto(78, linha, NumeroTextoMovimento("%10n", d.quaBal));
    if (valores) r.ImprimeTexto(90, linha, NumeroTextoMovimento("%8n", d.valor * d.quaBal));
    r.ImprimeTexto(102, linha, d.situacao);
    r.ImprimeTexto(112, linha, NumeroTextoMovimento("%10n", dif));
    if (valores) r.ImprimeTexto(123, linha, NumeroTextoMovimento("%8n", d.valor * dif));
    lido += d.quaBal, antes += d.estAntBal, diferenca += dif;
    valorLido += d.valor * d.quaBal, valorAntes += d.valor * d.estAntBal, valorDiferenca += d.valor * dif;
    if (r.texto.EjetarPagina && i + 1 < linhas.size()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  linha += 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Totais:"));
  r.ImprimeTexto(55, linha, NumeroTextoMovimento("%10n", antes));
  if (valores) r.ImprimeTexto(67, linha, NumeroTextoMovimento("%8n", valorAntes));
  r.ImprimeTexto(78, linha, NumeroTextoMovimento("%10n", lido));
  if (valores) r.ImprimeTexto(90, linha, NumeroTextoMovimento("%8n", valorLido));
  r.ImprimeTexto(102, linha, lido - antes >= Decimal() ? QStringLiteral("Faltou") : QStringLiteral("Sobrou"));
  r.ImprimeTexto(112, linha, NumeroTextoMovimento("%10n", diferenca));
  if (valores) {
    ++linha;
    r.ImprimeTexto(102, linha, valorDiferenca >= Decimal() ? QStringLiteral("Sobrou") : QStringLiteral("Faltou"));
    r.ImprimeTexto(123, linha, NumeroTextoMovimento("%8n", valorDiferenca));
  }
  r.finalizar(true);
}
