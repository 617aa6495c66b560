#include "sales/documents/movdisven.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/editbarr.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_movdisven.h"

namespace {

// The items of a customer's sales: ConRec other than 1 (with no fiscal
// document) is the current sale, ConRec 1 the last sales.
const char* const SqlItensDisque =
    "select pedsai.dat, mercador.mer, mercador.uni, itepedsa.quaven, itepedsa.valven, "
    "itepedsa.quaven * itepedsa.valven, pedsai.cod from itepedsa join pedsai on pedsai.cod = itepedsa.codped "
    "left join mercador on mercador.cod = itepedsa.codmer where pedsai.codcli = $1 and ";

void TitulosDisque(QTableWidget* g, const QStringList& titulos) {
  g->setColumnCount(int(titulos.size()));
  for (int c = 0; c < titulos.size(); ++c) DefinirTitulo(g, c, titulos[c]);
}

QString ValorDisque(const Decimal& v) { return FormatoF2(v.Arredondar(2).ParaDouble()); }

QString DataDisque(const QString& iso, const QString& formato) {
  const QDate d = QDate::fromString(iso, Qt::ISODate);
  return d.isValid() ? d.toString(formato) : iso;
}

// Fills the grid from the query: the columns in colunas, money in valores.
void PreencherDisque(QTableWidget* g, const ResultadoPg& r, const QList<int>& colunas, const QList<int>& valores,
                     int data = -1, const QString& formatoData = QString()) {
  g->setRowCount(r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l)
    for (int c = 0; c < colunas.size(); ++c) {
      const int origem = colunas[c];
      QString texto = TextoEm(r, l, origem);
      if (valores.contains(origem)) texto = ValorDisque(DecimalEm(r, l, origem));
      if (origem == data) texto = DataDisque(texto, formatoData);
      DefinirCelula(g, l, c, texto);
    }
}

}  // namespace

TMovDisVen::TMovDisVen(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TMovDisVen ui;
  ui.setupUi(this);
  eFon = ui.eFon;
  eCodCli = ui.eCodCli;
  eCli = ui.eCli;
  sgNovIte = ui.sgNovIte;
  bIns = ui.bIns;
  bExc = ui.bExc;
  bCon = ui.bCon;
  sgVenAtu = ui.sgVenAtu;
  bRec = ui.bRec;
  bCup = ui.bCup;
  pcVen = ui.pcVen;
  tsUltVen = ui.tsUltVen;
  tsPen = ui.tsPen;
  sgUltVen = ui.sgUltVen;
  sgPen = ui.sgPen;
  bRecPen = ui.bRecPen;
  bCupPen = ui.bCupPen;
  vLatLei = LatenciaLeitorConfigurada();
  TitulosDisque(sgNovIte, {QStringLiteral("Cod"), QStringLiteral("Mercadoria"), QStringLiteral("Und"),
                           QStringLiteral("Qtde"), QStringLiteral("Vlr"), QStringLiteral("Total")});
  sgNovIte->setColumnHidden(0, true);
  TitulosDisque(sgVenAtu, {QStringLiteral("Mercadoria"), QStringLiteral("Und"), QStringLiteral("Qtde"),
                           QStringLiteral("Vlr"), QStringLiteral("Total"), QStringLiteral("cod")});
  sgVenAtu->setColumnHidden(5, true);
  TitulosDisque(sgUltVen, {QStringLiteral("Data"), QStringLiteral("Mercadoria"), QStringLiteral("Und"),
                           QStringLiteral("Qtde"), QStringLiteral("Vlr"), QStringLiteral("Total")});
  // The product name column is as wide as the dictionary declares the name.
  const int largura = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer")) *
                      QFontMetrics(sgVenAtu->font()).averageCharWidth();
  if (largura > 0) {
    sgNovIte->setColumnWidth(1, largura);
    sgVenAtu->setColumnWidth(0, largura);
    sgUltVen->setColumnWidth(1, largura);
  }
  TitulosDisque(sgPen, {QStringLiteral("Cliente"), QStringLiteral("Valor"), QStringLiteral("Data"),
                        QStringLiteral("Telefone"), QStringLiteral("Venda")});
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &TMovDisVen::Timer1Timer);
  Timer1->start();
  connect(eFon, &QLineEdit::textEdited, this, &TMovDisVen::TelefoneDigitado);
  connect(eCodCli, &QLineEdit::textEdited, this, &TMovDisVen::CodigoDigitado);
  connect(bIns, &QPushButton::clicked, this, &TMovDisVen::Inserir);
  connect(bExc, &QPushButton::clicked, this, &TMovDisVen::Excluir);
  connect(bCon, &QPushButton::clicked, this, &TMovDisVen::Confirmar);
  connect(bRec, &QPushButton::clicked, this, [this] { Receber(VendaAtual()); });
  connect(bCup, &QPushButton::clicked, this, [this] { Cupom(VendaAtual()); });
  connect(bRecPen, &QPushButton::clicked, this, [this] { Receber(VendaPendente()); });
  connect(bCupPen, &QPushButton::clicked, this, [this] { Cupom(VendaPendente()); });
  connect(pcVen, &QTabWidget::currentChanged, this, [this](int i) {
    if (pcVen->widget(i) == tsPen) AtualizarPendentes();
  });
  OnCloseQuery = [this](TForm&) {
    if (novos_.empty()) return true;
    ExibirMensagem(QStringLiteral("Não pode fechar"), QStringLiteral("Confime os novos itens ou Exclua"), 1, 1);
    return false;
  };
  setWindowState(windowState() | Qt::WindowMaximized);
  LigarPropriedades(*this);
}

int TMovDisVen::Cliente() const { return eCodCli->text().trimmed().toInt(); }

int TMovDisVen::VendaAtual() const { return sgVenAtu->rowCount() ? Celula(sgVenAtu, 0, 5).toInt() : 0; }

int TMovDisVen::VendaPendente() const {
  const int linha = sgPen->currentRow();
  return linha >= 0 && linha < sgPen->rowCount() ? Celula(sgPen, linha, 4).toInt() : 0;
}

void TMovDisVen::LimparCliente() {
  novos_.clear();
  MostrarNovosItens();
  sgVenAtu->setRowCount(0);
  sgUltVen->setRowCount(0);
  eCli->clear();
}

void TMovDisVen::TelefoneDigitado() {
  if (!eFon->isEnabled()) return;
  LimparCliente();
  eCodCli->setEnabled(false);
  eCodCli->clear();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from cliente where fon = $1 and fon <> '' order by cod limit 1"), {eFon->text()});
  if (r.Linhas()) MostrarCliente(InteiroEm(r, 0, 0));
}

void TMovDisVen::CodigoDigitado() {
  if (!eCodCli->isEnabled()) return;
  LimparCliente();
  eFon->setEnabled(false);
  eFon->clear();
  bool numero = false;
  const int cliente = eCodCli->text().trimmed().toInt(&numero);
  if (numero) MostrarCliente(cliente);
}

void TMovDisVen::MostrarCliente(int cliente) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, fan, fon from cliente where cod = $1"), {cliente});
  if (r.Linhas() == 0) return;
  if (!eCodCli->isEnabled()) eCodCli->setText(TextoEm(r, 0, 0));
  if (!eFon->isEnabled()) eFon->setText(TextoEm(r, 0, 2));
  eCli->setText(TextoEm(r, 0, 1));
  AtualizarListas();
}

void TMovDisVen::Timer1Timer() {
  if (!eCli->text().isEmpty()) return;
  eFon->setEnabled(true);
  eCodCli->setEnabled(true);
}

void TMovDisVen::AtualizarListas() {
  const int cliente = Cliente();
  if (cliente <= 0 || eCli->text().isEmpty()) return;
  const QString sql = QString::fromLatin1(SqlItensDisque);
  PreencherDisque(sgVenAtu,
                  ExecutarMeu(sql + QStringLiteral("coalesce(pedsai.conrec, 0) <> 1 and coalesce(pedsai.notfisimp, 0) = 0 "
                                                   "order by mercador.mer, itepedsa.cod"),
                              {cliente}),
                  {1, 2, 3, 4, 5, 6}, {3, 4, 5});
  PreencherDisque(sgUltVen,
                  ExecutarMeu(sql + QStringLiteral("pedsai.conrec = 1 order by pedsai.dat desc, pedsai.cod desc"), {cliente}),
                  {0, 1, 2, 3, 4, 5}, {3, 4, 5}, 0, QStringLiteral("dd/MM/yy"));
}

void TMovDisVen::AtualizarPendentes() {
  PreencherDisque(sgPen,
                  ExecutarMeu(QStringLiteral("select cliente.fan, pedsai.valliq, pedsai.dat, cliente.fon, pedsai.cod "
                                             "from pedsai left join cliente on cliente.cod = pedsai.codcli "
                                             "where coalesce(pedsai.conrec, 0) <> 1 order by pedsai.dat, pedsai.cod")),
                  {0, 1, 2, 3, 4}, {1}, 2, QStringLiteral("dd/MM/yyyy"));
}

void TMovDisVen::MostrarNovosItens() {
  sgNovIte->setRowCount(int(novos_.size()));
  for (int l = 0; l < int(novos_.size()); ++l) {
    const NovoItemDisque& i = novos_[size_t(l)];
    const QString textos[] = {QString::number(i.cod), i.mer, i.uni, ValorDisque(i.qua), ValorDisque(i.val),
                              ValorDisque(i.Total())};
    for (int c = 0; c < 6; ++c) DefinirCelula(sgNovIte, l, c, textos[c]);
  }
}

void TMovDisVen::Inserir() {
  if (Cliente() <= 0 || eCli->text().isEmpty()) return;
  eFon->setEnabled(false);
  eCodCli->setEnabled(false);
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  const std::unique_ptr<TmovInsPro> dono(d.data());
  d->TipMov = QStringLiteral("CadPedSai");
  d->vMudValUni = VerificarPermissao(QStringLiteral("MudValUni"), QStringLiteral("CadPedSai"));
  const bool comissao = VerificarPermissao(QStringLiteral("MudPorCom"), QStringLiteral("CadPedSai"));
  const bool custo = VerificarPermissao(QStringLiteral("MudValCus"), QStringLiteral("CadPedSai"));
  d->ePorCom->setVisible(comissao);
  d->lPorCom->setVisible(comissao);
  d->eValCus->setVisible(custo);
  d->lValCus->setVisible(custo);
  d->eCodMer->Latencia = vLatLei;
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    if (d->ShowModal() != mrOk) break;
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const int cod = Celula(d->sgQua, 0, c).trimmed().toInt();
      const Decimal qua = ConverterMoeda(Celula(d->sgQua, 2, c));
      if (cod <= 0 || qua <= Decimal()) continue;
      const ResultadoPg r = ExecutarMeu(QStringLiteral("select mer, uni from mercador where cod = $1"), {cod});
      AcrescentarNovoItem(novos_, {cod, TextoEm(r, 0, 0), TextoEm(r, 0, 1), qua, ConverterMoeda(d->eVal->text())});
    }
    MostrarNovosItens();
  }
  if (novos_.empty()) {
    eFon->setEnabled(true);
    eCodCli->setEnabled(true);
  }
}

void TMovDisVen::Excluir() {
  const int linha = sgNovIte->currentRow() >= 0 ? sgNovIte->currentRow() : int(novos_.size()) - 1;
  if (linha < 0 || linha >= int(novos_.size())) return;
  novos_.erase(novos_.begin() + linha);
  MostrarNovosItens();
  if (!novos_.empty()) return;
  eFon->setEnabled(true);
  eCodCli->setEnabled(true);
}

void TMovDisVen::Confirmar() {
  if (novos_.empty() || Cliente() <= 0) return;
  const int venda = VendaAtual();
  if (venda > 0 && !PostarEstoqueDisque(venda)) return;
  if (ExibirMensagem(QStringLiteral("Confirmando venda"), QStringLiteral("Deseja confirmar"), 2, 2) != 1) return;
  if (!LancarDisqueVenda(Cliente(), venda, novos_)) return;
  novos_.clear();
  MostrarNovosItens();
  AtualizarListas();
  eFon->setEnabled(true);
  eCodCli->setEnabled(true);
}

void TMovDisVen::Receber(int venda) {
  if (venda <= 0) return;
  const QString receber = ReceberDisqueVenda(venda);
  if (!receber.isEmpty() && VerificarAcesso(QStringLiteral("cadrec"), false)) {
    QPointer<TForm> registro = CriarFormulario(QStringLiteral("TcadRec"));
    if (registro) {
      registro->setProperty("AbrirNoCodigo", receber);
      registro->ShowModal();
      delete registro.data();
    }
  }
  AtualizarListas();
  AtualizarPendentes();
}

void TMovDisVen::Cupom(int venda) {
  if (venda <= 0 || !PrepararCupomDisque(venda)) return;
  // The coupon itself is printed at the cash register; here the operator
  // is only warned when the fiscal printer is not ready.
  if (ExibirMensagem(QStringLiteral("Venda Confirmada"), QStringLiteral("Deseja Imprimir Cupom"), 2, 2) == 1 &&
      PortaImpressoraFiscal.isEmpty())
    ExibirMensagem(QStringLiteral("Impressora não Inicializada"), QStringLiteral("Reinicie o Sistema"), 1, 1);
  AtualizarListas();
}
