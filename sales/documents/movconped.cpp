#include "sales/documents/movconped.h"

#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/teclas_formulario.h"

namespace {

constexpr int kColVenConPed = 5;

QLineEdit* EditorConPed(QWidget* dono, const char* nome, bool leitura = true) {
  auto* e = new QLineEdit(dono);
  e->setObjectName(QLatin1String(nome));
  e->setReadOnly(leitura);
  return e;
}

QTableWidgetItem* CelulaFixaConPed(const QString& texto) {
  auto* c = new QTableWidgetItem(texto);
  c->setFlags(Qt::ItemIsEnabled);
  return c;
}

QString NConPed(const Decimal& d, int largura) { return FormatoNDecimal(d, largura); }

// The column's width: the field's display width × 9 + 3 pixels.
int LarguraCampoConPed(const char* campo) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(character_maximum_length, 10) from "
                                                   "information_schema.columns where table_name = 'mercador' and "
                                                   "column_name = $1"),
                                    {QLatin1String(campo)});
  return (r.Linhas() ? InteiroEm(r, 0, 0) : 10) * 9 + 3;
}

std::optional<Decimal> QuantidadeConPed(const QTableWidget* g, int l) {
  return Decimal::Ler(Celula(g, l, kColVenConPed).trimmed());
}

}  // namespace

tMovConPed::tMovConPed(QWidget* dono) : TForm(dono) {
  SetName(QStringLiteral("MovConPed"));
  SetCaption(QStringLiteral("Movimento de Consignação de Pedidos"));
  MontarTela();
  OnShow = [](TForm& f) { f.setWindowState(f.windowState() | Qt::WindowMaximized); };
}

void tMovConPed::MontarTela() {
  auto* raiz = new QVBoxLayout(this);
  auto* campos = new QFormLayout;
  raiz->addLayout(campos);
  eCod = EditorConPed(this, "eCod", false);
  bApl = new QPushButton(QStringLiteral("&Aplicar"), this);
  bApl->setObjectName(QStringLiteral("bApl"));
  auto* codigo = new QHBoxLayout;
  codigo->addWidget(eCod), codigo->addWidget(bApl);
  auto* rotuloCodigo = new QLabel(QStringLiteral("&Código:"), this);
  rotuloCodigo->setBuddy(eCod);
  campos->addRow(rotuloCodigo, codigo);
  eDat = EditorConPed(this, "eDat");
  campos->addRow(QStringLiteral("Data:"), eDat);
  eCodVen = EditorConPed(this, "eCodVen"), eVen = EditorConPed(this, "eVen");
  auto* vendedor = new QHBoxLayout;
  vendedor->addWidget(eCodVen), vendedor->addWidget(eVen);
  campos->addRow(QStringLiteral("Vendedor:"), vendedor);
  eCodCli = EditorConPed(this, "eCodCli"), eFan = EditorConPed(this, "eFan");
  auto* cliente = new QHBoxLayout;
  cliente->addWidget(eCodCli), cliente->addWidget(eFan);
  campos->addRow(QStringLiteral("Cliente:"), cliente);
  eValBru = EditorConPed(this, "eValBru");
  campos->addRow(QStringLiteral("Valor Total:"), eValBru);
  eValLiq = EditorConPed(this, "eValLiq");
  campos->addRow(QStringLiteral("Valor Líquido:"), eValLiq);
  eRom = EditorConPed(this, "eRom");
  campos->addRow(QStringLiteral("Romaneio:"), eRom);
  ePorDesVis = EditorConPed(this, "ePorDesVis", false);
  campos->addRow(QStringLiteral("Desconto: %"), ePorDesVis);
  ePorJurPra = EditorConPed(this, "ePorJurPra", false);
  campos->addRow(QStringLiteral("Juro: %"), ePorJurPra);
  lAvi = new QLabel(this);
  lAvi->setObjectName(QStringLiteral("lAvi"));
  raiz->addWidget(lAvi);
  sgIte = new QTableWidget(1, 8, this);
  sgIte->setObjectName(QStringLiteral("sgIte"));
  sgIte->horizontalHeader()->setVisible(false);
  sgIte->installEventFilter(this);
  DeixarTeclaAoControle(sgIte, Qt::Key_Return);
  raiz->addWidget(sgIte);
  auto* totais = new QFormLayout;
  eValBruNov = EditorConPed(this, "eValBruNov");
  totais->addRow(QStringLiteral("Valor Bruto:"), eValBruNov);
  eValLiqNov = EditorConPed(this, "eValLiqNov");
  totais->addRow(QStringLiteral("Valor Líquido:"), eValLiqNov);
  raiz->addLayout(totais);
  bCon = new QPushButton(QStringLiteral("C&onsignar"), this);
  bCon->setObjectName(QStringLiteral("bCon"));
  bCon->setEnabled(false);
  raiz->addWidget(bCon);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(300);
  Timer1->start();
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  AoEnter(eCod, [this] { bAplClick(); });
  connect(bApl, &QPushButton::clicked, this, [this] { bAplClick(); });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
}

void tMovConPed::bAplClick() {
  lAvi->clear();
  carregado = false;
  bool numero = false;
  const int cod = eCod->text().trimmed().toInt(&numero);
  venda_ = numero ? LerVendaConsignada(cod) : std::nullopt;
  MostrarVenda();
  if (!venda_) return;
  PreencherGrade();
  carregado = true;
  Timer1Timer();
  if (venda_->VenCon == 1) {
    lAvi->setText(QStringLiteral("Pedido já Consignado"));
    bCon->setEnabled(false);
    eCod->setFocus();
    eCod->selectAll();
    return;
  }
  bCon->setEnabled(true);
  sgIte->setFocus();
  sgIte->setCurrentCell(1, kColVenConPed);
}

// The sale's fields show only while a sale is found.
void tMovConPed::MostrarVenda() {
  const bool achou = venda_.has_value();
  const VendaConsignada v = achou ? *venda_ : VendaConsignada{};
  eDat->setText(achou ? v.dat.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  eCodVen->setText(achou ? QString::number(v.codVen) : QString());
  eVen->setText(v.ven);
  eCodCli->setText(achou ? QString::number(v.codCli) : QString());
  eFan->setText(v.fan);
  eValBru->setText(achou ? NConPed(v.ValBru, 0) : QString());
  eValLiq->setText(achou ? NConPed(v.ValLiq, 0) : QString());
  eRom->setText(v.rom);
  ePorDesVis->setText(achou ? v.PorDesVis.Formatar(2, false) : QString());
  ePorJurPra->setText(achou ? v.PorJurPra.Formatar(2, false) : QString());
  if (!achou) {
    sgIte->setRowCount(1);
    eValBruNov->clear(), eValLiqNov->clear();
    bCon->setEnabled(false);
  }
}

void tMovConPed::PreencherGrade() {
  const std::vector<ItemVendaConsignada> itens = LerItensVendaConsignada(venda_->cod);
  sgIte->clearContents();
  sgIte->setRowCount(int(itens.size()) + 1);
  const QStringList titulos{QString(), QStringLiteral("Cód. Barras"), QStringLiteral("Mercadoria"), QStringLiteral("Un"),
                            QStringLiteral("Ent"), QStringLiteral("Ven"), QStringLiteral("Vlr Uni"),
                            QStringLiteral("Vlr Tot")};
  for (int c = 0; c < titulos.size(); ++c) sgIte->setItem(0, c, CelulaFixaConPed(titulos[c]));
  sgIte->setColumnHidden(0, true);
  sgIte->setColumnWidth(1, LarguraCampoConPed("codbar"));
  sgIte->setColumnWidth(2, LarguraCampoConPed("mer"));
  sgIte->setColumnWidth(3, LarguraCampoConPed("uni"));
  for (const auto& [c, largura] : {std::pair{4, 39}, {5, 39}, {6, 84}, {7, 93}}) sgIte->setColumnWidth(c, largura);
  for (int l = 1; l <= int(itens.size()); ++l) {
    const ItemVendaConsignada& i = itens[size_t(l - 1)];
    const QStringList celulas{QString::number(i.cod), i.codBar, i.mer, i.uni, i.quaVen.TextoSimples().replace(u'.', u','),
                              i.quaVen.TextoSimples().replace(u'.', u','), NConPed(i.valVen, 9),
                              NConPed((i.quaVen * i.valVen).Arredondar(2), 10)};
    for (int c = 0; c < celulas.size(); ++c)
      sgIte->setItem(l, c, c == kColVenConPed ? new QTableWidgetItem(celulas[c]) : CelulaFixaConPed(celulas[c]));
  }
}

Decimal tMovConPed::PercentualDigitado(const QLineEdit* e) const {
  return Decimal::Ler(e->text().trimmed()).value_or(Decimal());
}

void tMovConPed::Timer1Timer() {
  if (!carregado || !venda_) return;
  Decimal bruto;
  for (int l = 1; l < sgIte->rowCount(); ++l) {
    const Decimal unitario = ConverterMoeda(Celula(sgIte, l, 6));
    const Decimal total = (QuantidadeConPed(sgIte, l).value_or(Decimal()) * unitario).Arredondar(2);
    const QString texto = NConPed(total, 10);
    if (Celula(sgIte, l, 7) != texto) sgIte->item(l, 7)->setText(texto);
    bruto += total;
  }
  eValBruNov->setText(NConPed(bruto, 10));
  eValLiqNov->setText(NConPed(LiquidoVendaConsignada(*venda_, bruto, PercentualDigitado(ePorDesVis),
                                                     PercentualDigitado(ePorJurPra)),
                              10));
}

void tMovConPed::bConClick() {
  if (!carregado || !venda_) return;
  ConsignacaoPedido c;
  c.cod = venda_->cod;
  for (int l = 1; l < sgIte->rowCount(); ++l) {
    const std::optional<Decimal> ven = QuantidadeConPed(sgIte, l);
    if (!ven) {
      ExibirMensagem(QStringLiteral("Valores Incorretos"), QStringLiteral("Linha: ") + QString::number(l), 1, 1);
      return;
    }
    c.itens.push_back({Celula(sgIte, l, 0).toInt(), *ven});
  }
  Timer1Timer();
  c.bruto = ConverterMoeda(eValBruNov->text());
  c.liquido = ConverterMoeda(eValLiqNov->text());
  c.porDesVis = PercentualDigitado(ePorDesVis);
  c.porJurPra = PercentualDigitado(ePorJurPra);
  if (ConsignarPedido(c)) bCon->setEnabled(false);
}

// Enter in the grid moves one row down.
bool tMovConPed::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == sgIte && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && sgIte->currentRow() + 1 < sgIte->rowCount()) {
      sgIte->setCurrentCell(sgIte->currentRow() + 1, kColVenConPed);
      return true;
    }
  }
  return TForm::eventFilter(objeto, evento);
}
