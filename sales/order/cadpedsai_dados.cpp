// The sales order form: the data change of the sale shown, the item grid,
// the totals row and the computed header fields.
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/geral/permissoes.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbedit.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/formato_item.h"

namespace {
QString CodigoItemGradeVenda(int cod) { return QStringLiteral("%1").arg(cod, 10, 10, QLatin1Char('0')); }

Decimal LerGradeVenda(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? ConverterMoeda(i->text()) : Decimal();
}

// Where a row keeps its whole unit price, beside the rounded text it shows.
constexpr int kPrecoInteiroVenda = Qt::UserRole;

Decimal PrecoInteiroVenda(const QTableWidget* g, int linha) {
  const QTableWidgetItem* i = g->item(linha, 7);
  const std::optional<Decimal> inteiro = i ? Decimal::LerSimples(i->data(kPrecoInteiroVenda).toString()) : std::nullopt;
  return inteiro ? *inteiro : LerGradeVenda(g, linha, 7);
}

QString TextoGradeVenda(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}

void EscreverGradeVenda(QTableWidget* g, int linha, int coluna, const QString& texto) {
  QTableWidgetItem* i = g->item(linha, coluna);
  if (!i) {
    i = new QTableWidgetItem;
    g->setItem(linha, coluna, i);
  }
  i->setText(texto);
}

Decimal CampoDecimalVenda(const TDataSet* p, const char* nome) {
  const TField* f = p->FindField(QLatin1String(nome));
  return f ? f->AsCurrency() : Decimal();
}

// The item data set's columns the grid reads (0 to 19), found once per
// rebuild.
std::vector<const TField*> CamposItemVenda(const TDataSet& itens) {
  static const char* const colunas[] = {"cod",    "codped", "codmer", "codbar", "mer",    "uni",    "quaven",
                                        "valven", "porcom", "valcus", "tipsec", "pesliq", "pesbru", "codtam",
                                        "codpad", "pad",    "valdes", "coditepedsai", "desite", "numlot"};
  std::vector<const TField*> campos;
  for (const char* c : colunas) campos.push_back(itens.FieldByName(QLatin1String(c)));
  return campos;
}

// The row as the grid reads it: numbers in their plain form ("2.5"), the
// rest as shown.
QStringList ValoresItemVenda(const std::vector<const TField*>& campos) {
  static const std::set<int> numeros = {6, 7, 8, 9, 11, 12, 16};
  QStringList v;
  v.reserve(static_cast<qsizetype>(campos.size()));
  for (int c = 0; c < static_cast<int>(campos.size()); ++c) {
    const TField* f = campos[c];
    v << (f->IsNull() ? QString() : numeros.count(c) ? f->AsCurrency().TextoSimples() : f->AsString());
  }
  return v;
}

ValoresVenda ValoresDoCabecalhoVenda(const TDataSet* p) {
  ValoresVenda v;
  v.ValBru = CampoDecimalVenda(p, "ValBru"), v.PorDesVis = CampoDecimalVenda(p, "PorDesVis");
  v.ValDes = CampoDecimalVenda(p, "ValDes"), v.PorDesAta = CampoDecimalVenda(p, "PorDesAta");
  v.PorJurPra = CampoDecimalVenda(p, "PorJurPra"), v.ValJur = CampoDecimalVenda(p, "ValJur");
  v.ValDesTro = CampoDecimalVenda(p, "ValDesTro"), v.ValDesAdi = CampoDecimalVenda(p, "ValDesAdi");
  v.ValLiq = CampoDecimalVenda(p, "ValLiq"), v.ValCom = CampoDecimalVenda(p, "ValCom");
  return v;
}
}  // namespace

void tcadPedSai::pCalcFields() {
  const CamposCalculadosVenda c = CalcularCamposVenda(ValoresDoCabecalhoVenda(p));
  p->FieldByName(QStringLiteral("ValDesVis"))->SetAsCurrency(c.ValDesVis);
  p->FieldByName(QStringLiteral("ValJurPra"))->SetAsCurrency(c.ValJurPra);
  p->FieldByName(QStringLiteral("ValDesAta"))->SetAsCurrency(c.ValDesAta);
  p->FieldByName(QStringLiteral("TotDes"))->SetAsCurrency(c.TotDes);
  p->FieldByName(QStringLiteral("TotJur"))->SetAsCurrency(c.TotJur);
  const TField* cli = p->FindField(QStringLiteral("codcli"));
  const int codCli = cli && !cli->IsNull() ? cli->AsInteger() : 0;
  QStringList cliente(5);
  if (relendoNaEntrada_ && clienteDaEntrada_ && clienteDaEntrada_->first == codCli) {
    cliente = clienteDaEntrada_->second;
  } else if (cli && !cli->IsNull()) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(coalesce(nullif(trim(fan), ''), raz)), trim(cgc), "
                                                     "trim(rua), trim(fon), trim(bai) from cliente where cod = $1"),
                                      {codCli});
    if (r.Linhas() > 0)
      for (int c = 0; c < cliente.size(); ++c) cliente[c] = TextoEm(r, 0, c);
  }
  if (relendoNaEntrada_) clienteDaEntrada_.emplace(codCli, cliente);
  int coluna = 0;
  for (const char* campo : {"Cli", "CGC", "Rua", "Fon", "Bair"})
    p->FieldByName(QLatin1String(campo))->SetAsString(cliente[coluna++]);
}

// A value field changed: the net value follows with two decimals and the
// commission with it, from the grid.
void tcadPedSai::pValBruChange() {
  if (ajustandoValores_ || !p->Editando()) return;
  ajustandoValores_ = true;
  ValoresVenda v = ValoresDoCabecalhoVenda(p);
  if (AjustarLiquidoVenda(v, LinhasDaGrade())) p->FieldByName(QStringLiteral("ValLiq"))->SetAsCurrency(v.ValLiq);
  p->FieldByName(QStringLiteral("ValCom"))->SetAsCurrency(v.ValCom);
  ajustandoValores_ = false;
}

void tcadPedSai::AtualizarStatus() {
  const auto inteiro = [this](const char* nome) {
    const TField* f = p->FindField(QLatin1String(nome));
    return f ? f->AsInteger() : 0;
  };
  vCodCli = inteiro("codcli");
  lNF->setVisible(inteiro("NotFisImp") == 1);
  lNF->setToolTip(QStringLiteral("Venda Enviada para Nota Fiscal"));
  lPed->setVisible(inteiro("CodPed") > 0);
  lPed->setToolTip(QStringLiteral("Código do Pedido: ") + QString::number(inteiro("CodPed")));
  lBaiEst->setVisible(inteiro("bai") == 1);
  lBaiEst->setToolTip(QStringLiteral("Produtos Entregues ao Cliente"));
  lFin->setVisible(inteiro("ConRec") == 1);
  lFin->setToolTip(QStringLiteral("Gerou o Financeiro"));
  lComPag->setVisible(inteiro("CodCom") > 0);
  lComPag->setToolTip(QStringLiteral("Comissão ao vendedor já paga"));
  lVC->setVisible(p->RecordCount() > 0 && inteiro("VenCon") != 1);
  lVC->setToolTip(QStringLiteral("Venda em Consignação"));
  const int troca = inteiro("CodTroDev");
  eValDesTro->setToolTip(troca != 0 ? QStringLiteral("Código da Troca: ") + QString::number(troca) : QString());
  const TField* cli = p->FindField(QStringLiteral("Cli"));
  eCli->setText(cli ? cli->AsString() : QString());
}

void tcadPedSai::dspDataChange() {
  if (!p->Active()) return;
  AtualizarStatus();
  const int cod = p->IsEmpty() ? 0 : p->FieldByName(QStringLiteral("cod"))->AsInteger();
  if (cod != CodPedAtu) {
    CodPedAtu = cod;
    RecarregarItens();
    conferencia_.NovaVenda();
    SomarItems();
    // An automatic return is the only exchange row an item writes.
    if (!relendoNaEntrada_ || UsarDevolucaoAutomatica) RecarregarTroca();
    if (tDesAdi) AbrirDespesasDaVenda();
  }
  if (!relendoNaEntrada_) CondicaoPagamento();
}

void tcadPedSai::RecarregarVendaMostrada(int codItem) {
  {
    const QScopedValueRollback<bool> relendo(relendoVenda_, true);
    p->Refresh();
  }
  CodPedAtu = 0;
  itemAposRecarga_ = codItem;
  dspDataChange();
  itemAposRecarga_ = 0;
}

void tcadPedSai::RecarregarAposItemDaEntrada(int codItem) {
  const QScopedValueRollback<bool> naEntrada(relendoNaEntrada_, true);
  RecarregarVendaMostrada(codItem);
}

void tcadPedSai::RecarregarItens() {
  const int linhaAntes = sgIte->currentRow(), colunaAntes = sgIte->currentColumn();
  {
    // The rows come and go while the grid is rebuilt: the selected item's
    // panels follow once, below.
    const QScopedValueRollback<bool> montando(montandoLinhasItens_, true);
    MontarLinhasItens();
  }
  // The rows are new: the selected item's taxes are read again.
  codItemImpostos_ = -1;
  const int linha = itemAposRecarga_ > 0 ? LinhaDoItem(itemAposRecarga_) : -1;
  if (linha >= 0)
    sgIte->setCurrentCell(linha, 4);
  else if (linhaAntes >= 0)
    emit sgIte->currentCellChanged(-1, -1, linhaAntes, colunaAntes);
}

void tcadPedSai::SeguirItemSelecionado(const std::function<void(int)>& reacao) {
  connect(sgIte, &QTableWidget::currentCellChanged, this, [this, reacao](int linha) {
    if (!montandoLinhasItens_) reacao(linha);
  });
}

void tcadPedSai::MontarLinhasItens() {
  // The rows are written over the ones shown: a cell whose text stays the
  // same is left alone, so a turn redraws only what it changed.
  sgIte->selectionModel()->clear();
  AbrirItensVenda(CodPedAtu);
  std::vector<std::array<QString, 21>> linhas;
  // A row whose values are as the last rebuild read them keeps its texts.
  const QStringList formatos{vForQua, vForValUniVen, vForValUniCus};
  if (formatos != formatosDasLinhas_) textosDasLinhas_.clear();
  formatosDasLinhas_ = formatos;
  std::map<int, std::pair<QStringList, std::array<QString, 21>>> lidas;
  // The whole unit price of each row: the grid shows it rounded, the sale
  // charges it whole.
  std::vector<Decimal> precos;
  if (CodPedAtu != 0) tItePed->First();
  const std::vector<const TField*> campos =
      CodPedAtu != 0 ? CamposItemVenda(*tItePed) : std::vector<const TField*>{};
  for (; CodPedAtu != 0 && !tItePed->Eof(); tItePed->Next()) {
    const QStringList v = ValoresItemVenda(campos);
    const int pai = v[17].toInt();
    if (pai <= 0) {
      const int cod = v[0].toInt();
      const auto anterior = textosDasLinhas_.find(cod);
      linhas.push_back(anterior != textosDasLinhas_.end() && anterior->second.first == v ? anterior->second.second
                                                                                          : TextosItemGrid(v));
      precos.push_back(Decimal::LerSimples(v[7]).value_or(Decimal()));
      lidas[cod] = {v, linhas.back()};
      continue;
    }
    // A sub-item adds its price to its parent's row.
    const QString codigoPai = CodigoItemGradeVenda(pai);
    const auto linha = std::find_if(linhas.begin(), linhas.end(), [&](const auto& l) { return l[0] == codigoPai; });
    if (linha == linhas.end()) continue;
    Decimal& preco = precos[std::size_t(linha - linhas.begin())];
    preco += Decimal::LerSimples(v[7]).value_or(Decimal());
    (*linha)[7] = FormatarValorItem(vForValUniVen, preco);
    (*linha)[8] =
        FormatarValorItem(QStringLiteral("%9n"), TotalLinhaVenda({ConverterMoeda((*linha)[6]), preco, Decimal()}));
  }
  textosDasLinhas_ = std::move(lidas);
  sgIte->setRowCount(static_cast<int>(linhas.size()));
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    for (int c = 0; c < 21; ++c) EscreverGradeVenda(sgIte, l, c, linhas[l][c]);
    sgIte->item(l, 7)->setData(kPrecoInteiroVenda, precos[std::size_t(l)].TextoSimples());
  }
  OrdenarGrade();
}

std::array<QString, 21> tcadPedSai::TextosItemGrid(const QStringList& v) const {
  const Decimal qua = *Decimal::LerSimples(v[6].isEmpty() ? QStringLiteral("0") : v[6]);
  const auto dec = [&](int i) { return Decimal::LerSimples(v[i]).value_or(Decimal()); };
  // The batch follows the name, where the batch printout finds and strips it.
  QString mer = v[4];
  if (!v[19].trimmed().isEmpty()) mer += QStringLiteral(" Lote ") + v[19].trimmed();
  if (!v[18].isEmpty()) mer += QStringLiteral("\r") + v[18];
  return {CodigoItemGradeVenda(v[0].toInt()),
          v[1],
          v[2],
          v[3],
          mer,
          v[5],
          FormatarValorItem(vForQua, qua),
          FormatarValorItem(vForValUniVen, dec(7)),
          FormatarValorItem(QStringLiteral("%9n"), TotalLinhaVenda({qua, dec(7), Decimal()})),
          FormatarValorItem(QStringLiteral("%5n"), dec(8)),
          FormatarValorItem(vForValUniCus, dec(9)),
          FormatarValorItem(QStringLiteral("%9n"), qua * dec(9)),
          v[10],
          FormatarValorItem(QStringLiteral("%6n"), dec(11)),
          FormatarValorItem(QStringLiteral("%6n"), dec(12)),
          v[13],
          v[14],
          v[15],
          QString(),
          QString(),
          FormatarValorItem(QStringLiteral("%8n"), dec(16))};
}

void tcadPedSai::OrdenarGrade() {
  int coluna = 0;
  if (VerificarPermissao(QStringLiteral("OrdIteCodBar"), Variante().Area))
    coluna = 3;
  else if (VerificarPermissao(QStringLiteral("OrdIteMer"), Variante().Area))
    coluna = 4;
  sgIte->sortItems(coluna);
}

int tcadPedSai::LinhaDoItem(int codItem) const {
  const QString cod = CodigoItemGradeVenda(codItem);
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (TextoGradeVenda(sgIte, l, 0) == cod) return l;
  return -1;
}

std::vector<LinhaItemVenda> tcadPedSai::LinhasDaGrade() const {
  std::vector<LinhaItemVenda> r;
  for (int l = 0; l < sgIte->rowCount(); ++l)
    r.push_back({LerGradeVenda(sgIte, l, 6), PrecoInteiroVenda(sgIte, l), LerGradeVenda(sgIte, l, 9)});
  return r;
}

void tcadPedSai::SomarItems() {
  Decimal quantidade, valor, custo, pesLiq, pesBru;
  std::vector<std::pair<QString, Decimal>> referencias;
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    const Decimal q = LerGradeVenda(sgIte, l, 6);
    quantidade += q;
    valor += LerGradeVenda(sgIte, l, 8);
    custo += LerGradeVenda(sgIte, l, 11);
    pesLiq += q * LerGradeVenda(sgIte, l, 13);
    pesBru += q * LerGradeVenda(sgIte, l, 14);
    referencias.emplace_back(TextoGradeVenda(sgIte, l, 3), q);
  }
  EscreverGradeVenda(sgTot, 0, 6, FormatarValorItem(vForQua, quantidade));
  EscreverGradeVenda(sgTot, 0, 8, FormatarValorItem(QStringLiteral("%9n"), valor));
  EscreverGradeVenda(sgTot, 0, 11, FormatarValorItem(QStringLiteral("%9n"), custo));
  EscreverGradeVenda(sgTot, 0, 13, FormatarValorItem(QStringLiteral("%9n"), pesLiq));
  EscreverGradeVenda(sgTot, 0, 14, FormatarValorItem(QStringLiteral("%9n"), pesBru));
  if (CodPedAtu == 0) return;
  if (vVolAut) {
    if (ExecutarMeu(QStringLiteral("update volpedsa set pesbru = $2, pesliq = $3 where codpedsai = $1"),
                    {CodPedAtu, QVariant::fromValue(pesBru), QVariant::fromValue(pesLiq)})
            .Linhas() == 0 &&
        ExecutarMeu(QStringLiteral("select 1 from volpedsa where codpedsai = $1"), {CodPedAtu}).Linhas() == 0)
      ExecutarMeu(QStringLiteral("insert into volpedsa (codpedsai, pesbru, pesliq) values ($1, $2, $3)"),
                  {CodPedAtu, QVariant::fromValue(pesBru), QVariant::fromValue(pesLiq)});
  }
  ValoresVenda v = ValoresDoCabecalhoVenda(p);
  const ValoresVenda antes = v;
  const QString aviso = conferencia_.Conferir(v, LinhasDaGrade());
  if (!aviso.isEmpty()) ExibirMensagem(QStringLiteral("Valor de Venda Errado"), aviso, 1, 1);
  if (v.ValBru != antes.ValBru || v.ValLiq != antes.ValLiq || v.ValCom != antes.ValCom) Somar();
  QStringList resumo = ResumoReferencias(referencias);
  lbSom->setText(resumo.join(QLatin1Char('\n')));
}

void tcadPedSai::Somar() {
  try {
    const ValoresVenda v = TotalizarVenda(ValoresDoCabecalhoVenda(p), LinhasDaGrade());
    const bool editava = p->Editando();
    if (!editava) p->Edit();
    ajustandoValores_ = true;
    // Values the items decide: written even where the user may not type.
    for (const char* nome : {"ValBru", "ValCom", "ValLiq"}) p->FieldByName(QLatin1String(nome))->ReadOnly = false;
    p->FieldByName(QStringLiteral("ValBru"))->SetAsCurrency(v.ValBru);
    p->FieldByName(QStringLiteral("ValCom"))->SetAsCurrency(v.ValCom);
    p->FieldByName(QStringLiteral("ValLiq"))->SetAsCurrency(v.ValLiq);
    ajustandoValores_ = false;
    if (!editava) p->Post();
  } catch (const std::exception&) {
    ajustandoValores_ = false;
    if (p->Editando()) p->Cancel();
    ExibirMensagem(QStringLiteral("Erro ao alterar Valor da Venda"),
                   QStringLiteral("Ocorreu um erro ao alterar o vlr da venda, estorne a venda e corrija o valor"), 1, 1);
  }
}

void tcadPedSai::CondicaoPagamento() {
  QString texto;
  if (CodPedAtu > 0) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select string_agg((pp.dat - coalesce(case when $2 then p.datprefat end, p.dat))::text, '/' "
                       "order by pp.dat, pp.cod) from parped pp join pedsai p on p.cod = pp.codped "
                       "where pp.codped = $1 and pp.tip = 'V'"),
        {CodPedAtu, vParPedSaiDatFat});
    texto = r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
  }
  if (!texto.isEmpty()) texto += QStringLiteral(" dias");
  if (texto == QLatin1String("0 dias")) texto = QStringLiteral("A Vista");
  lConPag->setText(texto);
}
