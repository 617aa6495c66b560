// The sales order form: exchanges inside the sale.  The tab "Produtos da
// Devolução" shows the returned items of the sale's exchange; the menu
// loads a customer's exchange and removes it.  The writes are the
// procedures of troca_venda.h, each one transaction.
#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <memory>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "sales/documents/acompanhamento_item.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/formularios_troca.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/troca_venda.h"

namespace {
constexpr int ColunasGradeTroca = 18;

int CampoTrocaVenda(const TDataSet* p, const char* nome) {
  const TField* f = p->FindField(QLatin1String(nome));
  return f ? f->AsInteger() : 0;
}

QString CelulaTroca(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}

void EscreverCelulaTroca(QTableWidget* g, int linha, int coluna, const QString& texto) {
  auto* i = new QTableWidgetItem(texto);
  if (coluna >= 6 && coluna <= 8) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  g->setItem(linha, coluna, i);
}

QString CodigoLinhaTroca(int cod) { return QStringLiteral("%1").arg(cod, 10, 10, QLatin1Char('0')); }
}  // namespace

void tcadPedSai::CriarAbaTroca() {
  tsTroDev = new QWidget(PageControl1);
  tsTroDev->setObjectName(QStringLiteral("tsTroDev"));
  auto* coluna = new QVBoxLayout(tsTroDev);
  sgIteTroDev = new QTableWidget(0, ColunasGradeTroca, tsTroDev);
  sgIteTroDev->setObjectName(QStringLiteral("sgIteTroDev"));
  sgIteTroDev->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgIteTroDev->setSelectionMode(QAbstractItemView::SingleSelection);
  sgIteTroDev->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QStringList titulos;
  for (int c = 0; c < ColunasGradeTroca; ++c) titulos << QString();
  const std::pair<int, const char*> nomes[] = {{3, "Ref"},       {4, "Mercadoria"}, {5, "Uni"}, {6, "Quant."},
                                               {7, "Vlr Unit"},  {8, "Vlr Total"},  {15, "Tam"}, {16, "Cód"},
                                               {17, "Padrão"}};
  for (const auto& [c, t] : nomes) titulos[c] = QString::fromUtf8(t);
  sgIteTroDev->setHorizontalHeaderLabels(titulos);
  for (int c : {0, 1, 2, 9, 10, 11, 12, 13, 14}) sgIteTroDev->setColumnHidden(c, true);
  sgTotTroDev = new QTableWidget(1, ColunasGradeTroca, tsTroDev);
  sgTotTroDev->setObjectName(QStringLiteral("sgTotTroDev"));
  sgTotTroDev->horizontalHeader()->hide();
  sgTotTroDev->verticalHeader()->hide();
  sgTotTroDev->setMaximumHeight(30);
  for (int c = 0; c < ColunasGradeTroca; ++c) sgTotTroDev->setColumnHidden(c, sgIteTroDev->isColumnHidden(c));
  auto* botoes = new QHBoxLayout;
  SpeedButton17 = new QPushButton(QStringLiteral("&Inserir"), tsTroDev);
  SpeedButton17->setObjectName(QStringLiteral("SpeedButton17"));
  SpeedButton19 = new QPushButton(QStringLiteral("E&xcluir"), tsTroDev);
  SpeedButton19->setObjectName(QStringLiteral("SpeedButton19"));
  botoes->addWidget(SpeedButton17);
  botoes->addWidget(SpeedButton19);
  botoes->addStretch();
  coluna->addLayout(botoes);
  coluna->addWidget(sgIteTroDev);
  coluna->addWidget(sgTotTroDev);
  PageControl1->addTab(tsTroDev, QStringLiteral("Produtos da Devolução"));
  FormatarGradesTroca();
  connect(SpeedButton17, &QPushButton::clicked, this, [this] { SpeedButton17Click(); });
  connect(SpeedButton19, &QPushButton::clicked, this, [this] { SpeedButton19Click(); });

  bCarTro = BotaoBarra("bCarTro", QStringLiteral("Troca"), [this] { CarregarTroca1Click(); });
  bRemTro = BotaoBarra("bRemTro", QStringLiteral("Remover"), [this] { RemoverTroca1Click(); });
  bRemTro->setToolTip(QStringLiteral("Remove a troca"));
  CarregarTroca1 = ComandoMovimento("CarregarTroca1", QStringLiteral("Carregar Troca"), [this] { CarregarTroca1Click(); });
  RemoverTroca1 = ComandoMovimento("RemoverTroca1", QStringLiteral("Remover Troca"), [this] { RemoverTroca1Click(); });
  const bool leitura = FormularioRegistrado(QLatin1String(ClasseLeituraDocumento));
  bCarTro->setVisible(leitura);
  if (CarregarTroca1) CarregarTroca1->setVisible(leitura);
}

void tcadPedSai::RecarregarTroca() {
  if (!sgIteTroDev) return;
  sgIteTroDev->setRowCount(0);
  const int cod = p->Active() && !p->IsEmpty() ? CampoTrocaVenda(p, "cod") : 0;
  if (cod > 0) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select i.cod, i.codtrodev, i.codmer, coalesce(m.codbar, ''), coalesce(m.mer, ''), "
                       "coalesce(m.uni, ''), coalesce(i.qua, 0), coalesce(i.val, 0), coalesce(s.tip::text, ''), "
                       "coalesce(m.codtam::text, ''), coalesce(m.codpad::text, ''), coalesce(d.padmer, '') "
                       "from itetrode i join trodev t on t.cod = i.codtrodev left join mercador m on m.cod = i.codmer "
                       "left join secmer s on s.cod = m.codsecmer left join padmer d on d.cod = m.codpad "
                       "where t.codpedsai = $1 order by i.cod"),
        {cod});
    sgIteTroDev->setRowCount(r.Linhas());
    for (int i = 0; i < r.Linhas(); ++i) {
      const Decimal qua = DecimalEm(r, i, 6), val = DecimalEm(r, i, 7);
      const QString colunas[] = {CodigoLinhaTroca(InteiroEm(r, i, 0)), TextoEm(r, i, 1), TextoEm(r, i, 2),
                                 TextoEm(r, i, 3), TextoEm(r, i, 4), TextoEm(r, i, 5),
                                 FormatarValorItem(QStringLiteral("%6n"), qua),
                                 FormatarValorItem(QStringLiteral("%8n"), val),
                                 FormatarValorItem(QStringLiteral("%9n"), qua * val)};
      for (int c = 0; c < 9; ++c) EscreverCelulaTroca(sgIteTroDev, i, c, colunas[c]);
      EscreverCelulaTroca(sgIteTroDev, i, 12, TextoEm(r, i, 8));
      for (int c = 15; c < 18; ++c) EscreverCelulaTroca(sgIteTroDev, i, c, TextoEm(r, i, c - 6));
    }
    const int coluna = VerificarPermissao(QStringLiteral("OrdIteCodBar"), Variante().Area) ? 3 : 0;
    sgIteTroDev->sortItems(coluna);
  }
  SomarItemsTroca();
}

void tcadPedSai::SomarItemsTroca() {
  if (!sgTotTroDev) return;
  Decimal quantidade, total, custo, liquido, bruto;
  const auto ler = [&](int linha, int coluna) { return ConverterMoeda(CelulaTroca(sgIteTroDev, linha, coluna)); };
  for (int l = 0; l < sgIteTroDev->rowCount(); ++l) {
    const Decimal qua = ler(l, 6);
    quantidade += qua, total += ler(l, 8), custo += ler(l, 11);
    liquido += qua * ler(l, 13), bruto += qua * ler(l, 14);
  }
  EscreverCelulaTroca(sgTotTroDev, 0, 6, FormatarValorItem(QStringLiteral("%6n"), quantidade));
  EscreverCelulaTroca(sgTotTroDev, 0, 8, FormatarValorItem(QStringLiteral("%9n"), total));
  EscreverCelulaTroca(sgTotTroDev, 0, 11, FormatarValorItem(QStringLiteral("%9n"), custo));
  EscreverCelulaTroca(sgTotTroDev, 0, 13, FormatarValorItem(QStringLiteral("%9n"), liquido));
  EscreverCelulaTroca(sgTotTroDev, 0, 14, FormatarValorItem(QStringLiteral("%9n"), bruto));
}

// The guards of the exchange operations, read from the stored sale: the
// load and the removal without a final point, the item operations with.
bool tcadPedSai::GuardarTroca(const QString& cabecalho, bool comPonto) {
  const int cod = CampoTrocaVenda(p, "cod");
  if (ExecutarMeu(QStringLiteral("select 1 from pedsai where cod = $1"), {cod}).Linhas() == 0) return false;
  const QString texto = RecusaTrocaVenda(cod, comPonto);
  if (texto.isEmpty()) return true;
  ExibirMensagem(cabecalho, texto, 1, 1);
  return false;
}

void tcadPedSai::CarregarTroca1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  if (p->Editando()) p->Post();
  if (!GuardarTroca(QStringLiteral("Não pode Alterar"), false)) return;
  if (CampoTrocaVenda(p, "codtrodev") > 0) {
    ExibirMensagem(QStringLiteral("Não pode carregar troca"), QStringLiteral("Venda já tem troca"), 1, 1);
    return;
  }
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseLeituraDocumento)));
  auto* leitura = dynamic_cast<LeituraDocumentoVenda*>(f.get());
  if (!leitura) return;
  leitura->Preparar(8, false, CampoTrocaVenda(p, "codcli"), CampoTrocaVenda(p, "codven"));
  const int troca = leitura->MostrarModal() ? leitura->Documento() : 0;
  f.reset();
  if (troca > 0) CarregarTrocaDevolucao(troca);
}

void tcadPedSai::CarregarTrocaDevolucao(int codTroca) {
  const int venda = CampoTrocaVenda(p, "cod");
  if (VerificarPermissao(QStringLiteral("TroMesSubSec"), Variante().Area) &&
      !ConferirSubSecoesTroca(venda, codTroca, [](int troca) {
        if (!VerificarAcesso(QStringLiteral("cadTroDev"), false)) return;
        std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseRegistroTrocas)));
        if (auto* registro = dynamic_cast<RegistroTrocas*>(f.get())) registro->MostrarTroca(troca);
      }))
    return;
  ::CarregarTrocaDevolucao(venda, codTroca);
  p->Refresh();
  CodPedAtu = -1;
  dspDataChange();
}

void tcadPedSai::RemoverTroca1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  if (p->Editando()) p->Post();
  if (!GuardarTroca(QStringLiteral("Não pode Alterar"), false)) return;
  if (ExibirMensagem(QStringLiteral("Removendo troca"), QStringLiteral("Deseja remover a troca?"), 2, 2) != 1) return;
  RemoverTrocaVenda(CampoTrocaVenda(p, "cod"), LerTabelaConfig(QStringLiteral("ManTroDev"), QStringLiteral("0")));
  p->Refresh();
  CodPedAtu = -1;
  dspDataChange();
}

void tcadPedSai::SpeedButton17Click() {
  PageControl1->setCurrentWidget(tsTroDev);
  sgIteTroDev->setFocus();
  const bool nova = NovaVendaPendente();
  if (!nova && (!p->Active() || p->IsEmpty() || !GuardarTroca(QStringLiteral("Não pode Inserir"), true))) return;
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d);
  for (QWidget* w : {static_cast<QWidget*>(d->lPorCom), static_cast<QWidget*>(d->ePorCom),
                     static_cast<QWidget*>(d->lValCus), static_cast<QWidget*>(d->eValCus)})
    w->hide();
  d->TipMov = QStringLiteral("CadPedSai");
  bool perguntada = false;
  if (!VerificarPermissao(QStringLiteral("SolNumTab"), Variante().Area)) {
    NumTab = QString::number(TabelaPrecoPadrao);
  } else if (!nova) {
    if (!PerguntarTabelaPreco()) {
      delete d;
      return;
    }
    perguntada = true;
  }
  d->NumTab = NumTab;
  d->PorRea = perguntada ? PorRea : Decimal();
  const std::unique_ptr<AcompanhamentoItem> ultimasVendas = AbrirUltimasVendas(*d, QStringLiteral("CadTroDev"));
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    if (d->ShowModal() != mrOk) break;
    if (NovaVendaPendente() && !LancarCabecalhoVenda(false)) {
      ExibirMensagem(QStringLiteral("Erro ao inserir item"), UltimaMensagemErro, 1, 1);
      continue;
    }
    std::vector<ItemTroca> itens;
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const QTableWidgetItem* codigo = d->sgQua->item(0, c);
      const QTableWidgetItem* qua = d->sgQua->item(2, c);
      if (!codigo || !qua || codigo->text().trimmed().isEmpty()) continue;
      itens.push_back({codigo->text().trimmed().toInt(), ConverterMoeda(qua->text()), ConverterMoeda(d->eVal->text()),
                       ConverterMoeda(d->eValCus->text())});
    }
    std::vector<int> codigos;
    if (InserirItensTroca(CampoTrocaVenda(p, "cod"), itens, codigos)) {
      p->Refresh();
      RecarregarTroca();
      if (!codigos.empty())
        for (int l = 0; l < sgIteTroDev->rowCount(); ++l)
          if (CelulaTroca(sgIteTroDev, l, 0) == CodigoLinhaTroca(codigos.back())) sgIteTroDev->selectRow(l);
    }
    SomarItemsTroca();
  }
  delete d;
  SomarItemsTroca();
}

void tcadPedSai::SpeedButton19Click() {
  if (!p->Active() || p->IsEmpty() || !GuardarTroca(QStringLiteral("Não pode Excluir"), true)) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2, 2) != 1)
    return;
  sgIteTroDev->setFocus();
  const int linha = sgIteTroDev->currentRow();
  if (sgIteTroDev->rowCount() == 0 || linha < 0) return;
  ExcluirItemTroca(CampoTrocaVenda(p, "cod"), CelulaTroca(sgIteTroDev, linha, 0).toInt());
  p->Refresh();
  RecarregarTroca();
}

// A new sale takes its customer's pending exchange: the only one, or the
// first of the sale's date.
void tcadPedSai::CarregarTrocaPendente() {
  if (!VerificarPermissao(QStringLiteral("CarTroAut"), Variante().Area)) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select t.cod, t.dat = p.dat from trodev t join pedsai p on p.codcli = t.codcli where p.cod = $1 "
                     "and coalesce(t.codpedsai, 0) = 0 order by t.cod"),
      {CampoTrocaVenda(p, "cod")});
  int troca = r.Linhas() == 1 ? InteiroEm(r, 0, 0) : 0;
  for (int i = 0; troca == 0 && i < r.Linhas(); ++i)
    if (TextoEm(r, i, 1) == QLatin1String("t")) troca = InteiroEm(r, i, 0);
  if (troca > 0) CarregarTrocaDevolucao(troca);
}
