// The invoice items listing: the page header with the filters and the
// state legend, one line per merged item (its description wrapped under
// it), group headings and "Sub-Total : " per ticked order item, and the
// exit and entry totals.
#include <QCheckBox>
#include <QLineEdit>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/quebrar.h"
#include "foundation/ui/order.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/quebras.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/reports/relitenotfis.h"

namespace {

constexpr int kLarguraIteNotFis = 132;
constexpr int kLinhasMerIteNotFis = 6, kLarguraMerIteNotFis = 36;

// The group of a ticked order item: its field without table prefix or
// ordering word ("Qua desc" groups by Qua).
QString QuebraIteNotFis(const QString& item) {
  return item.section(u'|', 0, 0).section(u'.', -1).section(u' ', 0, 0) + u'=';
}

QStringList LinhasMerIteNotFis(const QString& mer) {
  QString linhas[kLinhasMerIteNotFis];
  QString* ponteiros[kLinhasMerIteNotFis];
  int larguras[kLinhasMerIteNotFis];
  for (int i = 0; i < kLinhasMerIteNotFis; ++i) ponteiros[i] = &linhas[i], larguras[i] = kLarguraMerIteNotFis;
  QuebrarTexto(mer, ponteiros, kLinhasMerIteNotFis, QStringLiteral(" "), larguras);
  QStringList r;
  for (const QString& l : linhas) r << l.trimmed();
  return r;
}

}  // namespace

struct TotaisIteNotFis {
  Decimal quaSai, valSai, quaEnt, valEnt;
};

void TRelIteNotFis::CabecalhoPagina() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  r.ImprimeTexto(1, ++linha, QString(kLarguraIteNotFis, u'-'));
  QStringList filtros;
  filtros << QStringLiteral("Período.....: ") + eDat->Descricao();
  if (!eCodNotFisIni->text().trimmed().isEmpty())
    filtros << QStringLiteral("Nota Fiscal.: ") + eCodNotFisIni->text().trimmed() + QStringLiteral(" a ") +
                   eCodNotFisFin->text().trimmed();
  if (!eCodCli->isHidden() && !eCodCli->Text().trimmed().isEmpty())
    filtros << QStringLiteral("Cliente.....: ") + eCodCli->Descricao();
  if (!eCFO->text().trimmed().isEmpty()) filtros << QStringLiteral("CFOPs.......: ") + eCFO->text().trimmed();
  const std::pair<tEditFind*, const char*> campos[] = {{eCodCatCfo, "Cat. CFOPs..: "}, {eCodMar, "Marca.......: "},
                                                       {eCodSecMer, "Seção.......: "}, {eCodSubSecMer, "SubSeção....: "},
                                                       {eCodMer, "Produto.....: "}};
  for (const auto& [campo, legenda] : campos)
    if (!campo->Text().trimmed().isEmpty()) filtros << QString::fromUtf8(legenda) + campo->Descricao();
  filtros << QStringLiteral(
      "Legenda Sit.: 0:Em Digitação, 1:Favor re-enviar, 2:Falha na Validação, 3:Autorizado o Uso, 4:Inutilizada, "
      "5:Cancelada, 6:Denegada");
  for (const QString& f : filtros) r.ImprimeTexto(1, ++linha, f);
  r.ImprimeTexto(1, ++linha, QString(kLarguraIteNotFis, u'='));
  ++linha;
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  r.ImprimeTexto(1, linha, QStringLiteral("Referência"));
  r.ImprimeTexto(14, linha, QStringLiteral("Produto"));
  if (empresa.CadMer_Tamanho) r.ImprimeTexto(50, linha, QStringLiteral("Tam"));
  if (empresa.CadMer_Padrao) r.ImprimeTexto(56, linha, QStringLiteral("Cor"));
  const std::pair<int, const char*> titulos[] = {{64, "    Nota"},      {74, "CFOP"},        {79, "Emissão"},
                                                 {90, "E/S"},           {93, "   Qtde"},      {105, "  Vlr.Uni."},
                                                 {116, "     Vlr.Tot."}, {130, "Sit"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  r.ImprimeTexto(1, ++linha, QString(kLarguraIteNotFis, u'-'));
}

void TRelIteNotFis::ImprimirLinha(TotaisIteNotFis& t) {
  tRelSof1& r = *relatorio_;
  int& linha = r.texto.LinhaAtualTexto;
  const auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
  const QStringList mer = LinhasMerIteNotFis(campo("mer")->AsString());
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const Decimal qua = campo("qua")->AsCurrency(), valTot = campo("valtot")->AsCurrency();
  const bool entrada = campo("ent")->AsInteger() != 0;
  ++linha;
  r.ImprimeTexto(1, linha, campo("codbar")->AsString().left(13));
  r.ImprimeTexto(14, linha, mer.value(0));
  if (empresa.CadMer_Tamanho) r.ImprimeTexto(50, linha, campo("codtam")->AsString().left(6));
  if (empresa.CadMer_Padrao) r.ImprimeTexto(56, linha, campo("codpad")->AsString().left(8));
  r.ImprimeTexto(64, linha, QString::asprintf("%8d", campo("cod")->AsInteger()));
  r.ImprimeTexto(74, linha, campo("cfo")->AsString().left(5));
  r.ImprimeTexto(79, linha, campo("datemi")->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
  r.ImprimeTexto(91, linha, entrada ? QStringLiteral("E") : QStringLiteral("S"));
  r.ImprimeTexto(93, linha, FormatarValorItem(QStringLiteral("%7n"), qua));
  r.ImprimeTexto(105, linha, FormatarValorItem(QStringLiteral("%10n"), campo("valuni")->AsCurrency()));
  r.ImprimeTexto(116, linha, FormatarValorItem(QStringLiteral("%13n"), valTot));
  r.ImprimeTexto(131, linha, campo("sitnfe")->IsNull() ? QString() : QString::number(campo("sitnfe")->AsInteger()));
  if (entrada) t.quaEnt += qua, t.valEnt += valTot;
  else t.quaSai += qua, t.valSai += valTot;
  for (int i = 1; i < mer.size(); ++i)
    if (!mer[i].isEmpty()) r.ImprimeTexto(14, ++linha, mer[i]);
}

void TRelIteNotFis::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, q);
  QStringList quebras;
  const QStringList itens = lbOrd->Itens();
  for (int i = 0; i < itens.size(); ++i)
    if (lbOrd->Checked(i)) quebras << QuebraIteNotFis(itens[i]);
  TotaisRel totais(1, std::vector<tSubTotRel>(static_cast<size_t>(std::max<qsizetype>(quebras.size(), 1))));
  CabecalhoPagina();
  const auto conferirPagina = [&] {
    if (!r.texto.EjetarPagina) return;
    r.EjectTexto();
    CabecalhoPagina();
  };
  TotaisIteNotFis t;
  for (q->First(); !q->Eof();) {
    if (!quebras.isEmpty()) AtualizarQuebras(r.texto, quebras, totais, *q, {QStringLiteral("ValTot")});
    ImprimirLinha(t);
    q->Next();
    if (!q->Eof()) conferirPagina();
    if (!quebras.isEmpty()) ImprimirSubTotais(r.texto, quebras, totais, *q, {QStringLiteral("%13n")}, {116});
  }
  int& linha = r.texto.LinhaAtualTexto;
  linha += 2;
  r.ImprimeTexto(1, linha, QString(kLarguraIteNotFis, u'-'));
  conferirPagina();
  const std::tuple<const Decimal&, const Decimal&, const char*> totaisFinais[] = {
      {t.quaSai, t.valSai, "Total de Saída:"}, {t.quaEnt, t.valEnt, "Total de Entrada:"}};
  for (const auto& [quantidade, valor, legenda] : totaisFinais) {
    if (quantidade <= Decimal()) continue;
    r.ImprimeTexto(1, ++linha, QString::fromUtf8(legenda));
    r.ImprimeTexto(93, linha, FormatarValorItem(QStringLiteral("%7n"), quantidade));
    r.ImprimeTexto(116, linha, FormatarValorItem(QStringLiteral("%13n"), valor));
    conferirPagina();
  }
  r.finalizar(true);
}
