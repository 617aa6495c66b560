#include "finance/receivables/movrecrap.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/configuracao.h"
#include "business/grade_celulas.h"
#include "business/juros.h"
#include "business/recebimento.h"
#include "business/recibos.h"
#include "business/sql_meu.h"
#include "finance/receivables/grade_recebimento.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movrecrap.h"

namespace {

// The contract's open instalments; without the real-estate tables the
// contract and property joins are left out and the description is empty.
QString ConsultaContratoRap() {
  const bool imoveis = ExisteTabela(QStringLiteral("contrato")) && ExisteTabela(QStringLiteral("imovel"));
  return QStringLiteral("select parrec.cod, parrec.datven, coalesce(parrec.vlrpag, 0), ") +
         (imoveis ? QStringLiteral("imovel.desimo") : QStringLiteral("''")) +
         QStringLiteral(", receber.codcli, cliente.fan from receber ") +
         (imoveis ? QStringLiteral("left join contrato on receber.codmov = contrato.cod ") : QString()) +
         QStringLiteral("left join parrec on parrec.codrec = receber.cod ") +
         (imoveis ? QStringLiteral("left join imovel on imovel.cod = contrato.codimo ") : QString()) +
         QStringLiteral("left join cliente on cliente.cod = receber.codcli "
                        "where parrec.cod is not null and coalesce(parrec.pag, 0) <> 1\n/*w*/\norder by parrec.datven, parrec.cod");
}

}  // namespace

TmovRecRap::TmovRecRap(QWidget* dono) : TForm(dono), sql(ConsultaContratoRap()) {
  Ui::TmovRecRap ui;
  ui.setupUi(this);
  pCli = ui.pCli;
  eCodCli = ui.eCodCli;
  eCli = ui.eCli;
  eCodCon = ui.eCodCon;
  eDesImo = ui.eDesImo;
  sg = ui.sg;
  eTotGer = ui.eTotGer;
  eTotSel = ui.eTotSel;
  bExc = ui.bExc;
  bAdi = ui.bAdi;
  bRec = ui.bRec;
  bRecibo = ui.bRecibo;
  bCaixa = ui.bCaixa;
  KeyPreview = true;
  // Column widths in letters of the grid's font.
  const int m = QFontMetrics(sg->font()).horizontalAdvance(u'M');
  const int letras[] = {0, 0, 5, 15, 10, 9, 6, 9, 3};
  sg->setColumnWidth(0, 10);
  for (int c = 2; c < 9; ++c) sg->setColumnWidth(c, letras[c] * m + 2);
  sg->setColumnHidden(1, true);
  AtualizarTotais();

  connect(bExc, &QPushButton::clicked, this, [this] { ExcluirUltimoCliente(); });
  connect(bAdi, &QPushButton::clicked, this, [this] {
    adicionando_ = true;
    eCodCli->setReadOnly(false);
    eCodCli->clear();
    eCodCli->setFocus();
  });
  connect(bRec, &QPushButton::clicked, this, [this] { Receber(); });
  connect(bRecibo, &QPushButton::clicked, this, [this] { Recibo(QStringLiteral(">")); });
  connect(bCaixa, &QPushButton::clicked, this, [this] { Recibo(QStringLiteral(">>")); });
  OnShow = [this](TForm&) { (pCli->isHidden() ? static_cast<QWidget*>(bRec) : eCodCon)->setFocus(); };
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (TratarTecla(tecla)) {
      tecla = 0;
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = [this](TForm& f, QChar& c) {
    if (c == u'+' || c == u'-') {
      (c == u'+' ? bAdi : bExc)->click();
      c = QChar();
      return;
    }
    AnularEnter(f, c);
  };
}

bool TmovRecRap::TratarTecla(int tecla) {
  QWidget* foco = QApplication::focusWidget();
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  if (foco == sg || (foco && sg->isAncestorOf(foco))) {
    if (tecla == Qt::Key_Space) Marcar(sg->currentRow());
    if (enter) Receber();
    return tecla == Qt::Key_Space || enter;
  }
  if (enter && foco == eCodCon) {
    ListarContrato();
    return true;
  }
  if (enter && foco == eCodCli && adicionando_) {
    AdicionarCliente();
    return true;
  }
  return false;
}

void TmovRecRap::Esvaziar() {
  sg->setRowCount(0);
  AtualizarTotais();
}

bool TmovRecRap::Listada(const QString& cod) const {
  for (int i = 0; i < sg->rowCount(); ++i)
    if (Celula(sg, i, 1) == cod) return true;
  return false;
}

void TmovRecRap::AcrescentarLinhas(const QString& condicao, const QVariant& valor) {
  QString texto = sql;
  texto.replace(QStringLiteral("/*w*/"), condicao);
  const ResultadoPg r = ExecutarMeu(texto, {valor});
  const QDate hoje = Relogio::Hoje();
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString cod = TextoEm(r, i, 0);
    if (i == 0 && !adicionando_) eDesImo->setText(TextoEm(r, 0, 3));
    if (Listada(cod)) continue;
    const QDate venc = QDate::fromString(TextoEm(r, i, 1), Qt::ISODate);
    const Decimal valor = DecimalEm(r, i, 2);
    const Decimal juro = CalcularJuros(DiasCarencia[0], venc, hoje, valor, TaxaJuroMesConfigurada(),
                                       TaxaMultaConfigurada(), Decimal());
    const int l = sg->rowCount();
    sg->setRowCount(l + 1);
    const QStringList celulas = {QString(), cod, TextoEm(r, i, 4), TextoEm(r, i, 5),
                                 venc.toString(QStringLiteral("dd/MM/yyyy")), FormatoValorRec(valor, 9),
                                 FormatoValorRec(juro, 6), FormatoValorRec(valor + juro, 9), QStringLiteral("não")};
    for (int c = 0; c < celulas.size(); ++c) DefinirCelula(sg, l, c, celulas[c]);
  }
  AtualizarTotais();
}

// The typed contract is bound as a value, never spliced into the query.
void TmovRecRap::ListarContrato() {
  sg->setFocus();
  Esvaziar();
  adicionando_ = false;
  eCodCli->setReadOnly(true);
  bool numero = false;
  const int contrato = eCodCon->text().trimmed().toInt(&numero);
  const ResultadoPg r = numero ? ExecutarMeu(QStringLiteral("select codcli from receber where codmov = $1 "
                                                            "and codcli is not null order by cod limit 1"),
                                             {contrato})
                               : ResultadoPg();
  if (r.Linhas() == 0) {
    eCodCli->clear();
    eCli->clear();
    eDesImo->clear();
    ExibirMensagem(QStringLiteral("Contrato Inexistente"), QStringLiteral("Favor conferir se este contrato existe"), 1, 1);
    eCodCon->setFocus();
    return;
  }
  eCodCli->setText(TextoEm(r, 0, 0));
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select fan from cliente where cod = $1"), {TextoEm(r, 0, 0).toInt()});
  eCli->setText(c.Linhas() > 0 ? TextoEm(c, 0, 0) : QString());
  AcrescentarLinhas(QStringLiteral("and receber.codmov = $1"), contrato);
  if (sg->rowCount() > 0) sg->setCurrentCell(0, 2);
}

void TmovRecRap::AdicionarCliente() {
  bool numero = false;
  const int cliente = eCodCli->text().trimmed().toInt(&numero);
  if (numero) {
    const ResultadoPg c = ExecutarMeu(QStringLiteral("select fan from cliente where cod = $1"), {cliente});
    eCli->setText(c.Linhas() > 0 ? TextoEm(c, 0, 0) : QString());
    AcrescentarLinhas(QStringLiteral("and receber.codcli = $1 and receber.tipcodmov between 101 and 103"), cliente);
  }
  adicionando_ = false;
  eCodCli->setReadOnly(true);
  sg->setFocus();
}

void TmovRecRap::AtualizarTotais() {
  Decimal geral, selecionado;
  for (int i = 0; i < sg->rowCount(); ++i) {
    const Decimal total = ConverterMoeda(Celula(sg, i, 7));
    geral += total;
    if (Celula(sg, i, 0) == QLatin1String(">")) selecionado += total;
  }
  eTotGer->setText(FormatoValorRec(geral, 9));
  eTotSel->setText(FormatoValorRec(selecionado, 9));
}

void TmovRecRap::Marcar(int linha) {
  if (linha < 0 || linha >= sg->rowCount() || Celula(sg, linha, 1).isEmpty()) return;
  DefinirCelula(sg, linha, 0, Celula(sg, linha, 0) == QLatin1String(">") ? QString() : QStringLiteral(">"));
  AtualizarTotais();
}

void TmovRecRap::Receber() {
  const int linha = sg->currentRow();
  if (linha < 0 || linha >= sg->rowCount() || Celula(sg, linha, 1).isEmpty()) return;
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) return;
  eCodCon->setFocus();
  QString contas;
  for (int i = 0; i < sg->rowCount(); ++i)
    if (Celula(sg, i, 0) == QLatin1String(">")) contas += Celula(sg, i, 1) + u'|';
  const bool marcouAgora = contas.isEmpty();
  if (marcouAgora) {
    Marcar(linha);
    contas = Celula(sg, linha, 1) + u'|';
  }
  if (!ReceberParcelas(contas, false) && marcouAgora) Marcar(linha);
  Esvaziar();
}

void TmovRecRap::Recibo(const QString& marca) {
  const int linha = sg->currentRow();
  if (linha < 0 || linha >= sg->rowCount() || Celula(sg, linha, 1).isEmpty()) return;
  QStringList codigos;
  for (int i = 0; i < sg->rowCount(); ++i)
    if (Celula(sg, i, 0) == marca) codigos << Celula(sg, i, 1);
  if (codigos.isEmpty()) {
    DefinirCelula(sg, linha, 0, marca);
    AtualizarTotais();
    codigos << Celula(sg, linha, 1);
  }
  GerarTextoReciboReceber(codigos.join(u'|'));
}

void TmovRecRap::ExcluirUltimoCliente() {
  const int ultima = sg->rowCount() - 1;
  if (ultima < 0) return;
  const QString cliente = Celula(sg, ultima, 2);
  while (sg->rowCount() > 0 && Celula(sg, sg->rowCount() - 1, 2) == cliente) sg->setRowCount(sg->rowCount() - 1);
  AtualizarTotais();
}
