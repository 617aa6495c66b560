#include "finance/treasury/movban.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "finance/treasury/conciliacao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/registro.h"
#include "ui_movban.h"

namespace {

QString DinheiroMovBan(Decimal v) { return v.Formatar(2, true); }

void TitulosMovBan(QTableWidget* g, const QStringList& titulos) {
  g->setColumnCount(titulos.size());
  g->setHorizontalHeaderLabels(titulos);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
}

QTableWidgetItem* CelulaMovBan(const QString& texto, bool direita = false) {
  auto* c = new QTableWidgetItem(texto);
  if (direita) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return c;
}

}  // namespace

TmovBan::TmovBan(QWidget* dono) : TForm(dono) {
  Ui::TmovBan ui;
  ui.setupUi(this);
  eConta = ui.eConta, eBan = ui.eBan, eSal = ui.eSal, eCc = ui.eCc, eCat = ui.eCat;
  eDat = ui.eDat, edDocumento = ui.edDocumento, edTipo = ui.edTipo, eVlr = ui.eVlr, eSalAnt = ui.eSalAnt;
  lTipNom = ui.lTipNom, lDebCre = ui.lDebCre, lNom = ui.lNom, lPreDat = ui.lPreDat;
  lDica = ui.lDica, lHora = ui.lHora, lData = ui.lData;
  pMsg = ui.pMsg, pRodape = ui.pRodape, pPendentes = ui.pPendentes;
  gTipos = ui.gTipos, gPendentes = ui.gPendentes;
  btlancar = ui.btlancar, BitBtn3 = ui.BitBtn3, bPendentes = ui.bPendentes, bRelatorio = ui.bRelatorio;
  bEstorna = ui.bEstorna, bConfirma = ui.bConfirma, bEstornaSaldo = ui.bEstornaSaldo, bSair = ui.bSair;
  KeyPreview = true;
  TitulosMovBan(gTipos, {QStringLiteral("Código"), QStringLiteral("Tipo")});
  TitulosMovBan(gPendentes, {QStringLiteral("Lançamento"), QStringLiteral("Documento"), QStringLiteral("Valor"),
                             QStringLiteral("Tipo")});
  for (QPushButton* b : {bEstorna, bConfirma, bEstornaSaldo}) b->hide();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, [this] { Tique(); });
  Timer1->start();
  Tique();

  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(true); });
  connect(btlancar, &QPushButton::clicked, this, [this] { btlancarClick(); });
  connect(edTipo, &QLineEdit::textChanged, this, [this] { edTipoChange(); });
  connect(edTipo, &QLineEdit::editingFinished, this, [this] { edTipoChange(); });
  connect(edDocumento, &QLineEdit::textChanged, this, [this] { edTipoChange(); });
  connect(eVlr, &QLineEdit::textEdited, this, [this](const QString& t) {
    // The workstation's separator, whichever of the two keys was typed.
    QString s = t;
    if (SeparadorDecimal == u',') s.replace(u'.', u',');
    if (s.contains(SeparadorDecimal)) s.remove(u' ');
    if (s != t) eVlr->setText(s);
  });
  connect(eDat, &QLineEdit::returnPressed, this, [this] {
    if (QDate::fromString(eDat->text(), QStringLiteral("dd/MM/yyyy")).isValid()) edDocumento->setFocus();
  });
  connect(edDocumento, &QLineEdit::returnPressed, edTipo, [this] { edTipo->setFocus(); });
  connect(edTipo, &QLineEdit::returnPressed, eVlr, [this] { eVlr->setFocus(); });
  connect(eVlr, &QLineEdit::returnPressed, btlancar, [this] { btlancar->setFocus(); });
  connect(bPendentes, &QPushButton::clicked, this, [this] { AlternarPendentes(); });
  connect(bEstorna, &QPushButton::clicked, this, [this] { Estornar(); });
  connect(bConfirma, &QPushButton::clicked, this, [this] { ConfirmarSaldo(); });
  connect(bEstornaSaldo, &QPushButton::clicked, this, [this] { EstornarSaldo(); });
  connect(bRelatorio, &QPushButton::clicked, this, [this] { AbrirRelatorio(); });
  connect(bSair, &QPushButton::clicked, this, [this] { Close(); });
  OnShow = [this](TForm&) { Mostrar(); };
}

void TmovBan::Mostrar() {
  BitBtn3Click(false);
  if (LivCai) {
    AbrirPendentes();
    bPendentes->setEnabled(false);
  } else {
    bPendentes->setEnabled(true);
  }
}

void TmovBan::Tique() {
  const QDateTime agora = Relogio::Agora();
  lHora->setText(agora.toString(QStringLiteral("hh:mm")));
  lData->setText(agora.toString(QStringLiteral("dd-MM-yyyy")));
  if (QWidget* foco = focusWidget()) lDica->setText(foco->toolTip());
}

void TmovBan::AtualizarTipos() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, rtrim(tipcc) from tipcc order by cod"));
  gTipos->setRowCount(r.Linhas());
  for (int i = 0; i < r.Linhas(); ++i) {
    gTipos->setItem(i, 0, CelulaMovBan(TextoEm(r, i, 0), true));
    gTipos->setItem(i, 1, CelulaMovBan(TextoEm(r, i, 1)));
  }
}

void TmovBan::BitBtn3Click(bool comSender) {
  AtualizarTipos();
  QString codigo;
  if (LivCai) {
    codigo = CodCcAtu.trimmed();
  } else {
    // The accounts' lookup answers into a code field named as the account.
    auto campo = std::make_unique<QLineEdit>(this);
    campo->setObjectName(QStringLiteral("eCodCc"));
    campo->hide();
    AbrirAuxiliarCampo(campo.get());
    codigo = campo->text().trimmed();
  }
  ReabrirAcessos();
  vNotPod = false;
  if (!codigo.isEmpty() &&
      !VerificarPermissao(QStringLiteral("Mov-%1").arg(codigo.toInt()), QStringLiteral("CadCc"),
                          QStringLiteral("Você não tem permissão para movimentar essa conta"))) {
    codigo.clear();
    vNotPod = true;
  }
  const bool existe =
      !codigo.isEmpty() &&
      ExecutarMeu(QStringLiteral("select 1 from cc where cod = $1"), {codigo.toInt()}).Linhas() > 0;
  if (existe) {
    conta_ = codigo.toInt();
    eDat->setText(Relogio::Hoje().toString(QStringLiteral("'  /'MM/yyyy")));
    MostrarConta();
    if (!LivCai) {
      if (pPendentes->isVisible()) RecarregarPendentes();
      else eDat->setFocus();
    }
  } else if (!comSender && conta_ == 0) {
    QTimer::singleShot(0, this, [this] { Close(); });
  }
}

void TmovBan::MostrarConta() {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.cod, rtrim(b.ban), rtrim(c.cc), rtrim(k.cat), coalesce(c.sal, 0) from cc c "
                     "left join banco b on b.cod = c.codban left join categori k on k.cod = c.codcat where c.cod = $1"),
      {conta_});
  if (r.Linhas() == 0) return;
  eConta->setText(TextoEm(r, 0, 0));
  eBan->setText(TextoEm(r, 0, 1));
  eCc->setText(TextoEm(r, 0, 2));
  eCat->setText(TextoEm(r, 0, 3));
  eSal->setText(DinheiroMovBan(DecimalEm(r, 0, 4)));
}

void TmovBan::edTipoChange() {
  for (QWidget* w : {static_cast<QWidget*>(eVlr), static_cast<QWidget*>(lNom), static_cast<QWidget*>(lPreDat)})
    w->setStyleSheet(QString());
  eVlr->setReadOnly(false);
  const QString tipo = edTipo->text().trimmed();
  const ResultadoPg r = tipo.isEmpty() ? ResultadoPg()
                                       : ExecutarMeu(QStringLiteral("select rtrim(tipcc), rtrim(debcre) from tipcc "
                                                                    "where cod = $1"),
                                                     {tipo.toInt()});
  const bool achou = !tipo.isEmpty() && r.Linhas() > 0;
  lTipNom->setVisible(achou);
  lDebCre->setVisible(achou);
  if (achou) {
    lTipNom->setText(TextoEm(r, 0, 0));
    lDebCre->setText(TextoEm(r, 0, 1));
  }
  bool numero = false;
  edDocumento->text().trimmed().toLongLong(&numero);
  const bool cheque = tipo == QStringLiteral("1") && numero;
  pMsg->setVisible(cheque);
  pRodape->setVisible(!cheque);
  if (!cheque) return;
  const ChequeEmitido c = LerChequeEmitido(conta_, edDocumento->text());
  if (!c.existe) {
    lNom->setText(QStringLiteral("Cheque não conciliado"));
    lPreDat->clear();
    return;
  }
  lNom->setText(c.nome);
  lPreDat->setText(QStringLiteral("Pré Datado: ") + c.datPre.toString(QStringLiteral("dd/MM/yyyy")));
  const QDate data = QDate::fromString(eDat->text(), QStringLiteral("dd/MM/yyyy"));
  if (c.datPre.isValid() && data.isValid() && c.datPre > data)
    for (QWidget* w : {static_cast<QWidget*>(eVlr), static_cast<QWidget*>(lNom), static_cast<QWidget*>(lPreDat)})
      w->setStyleSheet(QStringLiteral("color: red"));
  eVlr->setText(QString::asprintf("%13.2f", c.vlr.ParaDouble()).trimmed().replace(u'.', SeparadorDecimal));
  eVlr->setReadOnly(true);
}

void TmovBan::AlternarPendentes() {
  if (pPendentes->isVisible()) FecharPendentes();
  else AbrirPendentes();
}

void TmovBan::AbrirPendentes() {
  pPendentes->show();
  bEstorna->show();
  bConfirma->show();
  bEstornaSaldo->setVisible(VerificarPermissao(QStringLiteral("EstSal"), QStringLiteral("MovBan")));
  RecarregarPendentes();
  gPendentes->setFocus();
}

void TmovBan::FecharPendentes() {
  for (QWidget* w : {static_cast<QWidget*>(pPendentes), static_cast<QWidget*>(bEstorna),
                     static_cast<QWidget*>(bConfirma), static_cast<QWidget*>(bEstornaSaldo)})
    w->hide();
  eDat->setFocus();
}

void TmovBan::RecarregarPendentes() {
  const QList<LancamentoPendente> lista = LancamentosPendentes(conta_);
  gPendentes->setRowCount(lista.size());
  for (int i = 0; i < lista.size(); ++i) {
    const LancamentoPendente& p = lista[i];
    if (p.chequeAusente)
      ExibirMensagem(QStringLiteral("Alerta"), QStringLiteral("Cheque %1 não encontrado").arg(p.documento), 4, 1);
    auto* data = CelulaMovBan(p.data.toString(QStringLiteral("dd/MM/yy")));
    data->setData(Qt::UserRole, p.cod);
    gPendentes->setItem(i, 0, data);
    gPendentes->setItem(i, 1, CelulaMovBan(p.documento));
    gPendentes->setItem(i, 2, CelulaMovBan(DinheiroMovBan(p.mostrado), true));
    gPendentes->setItem(i, 3, CelulaMovBan(p.nomeTipo));
  }
  if (!lista.isEmpty()) gPendentes->selectRow(0);
  eSalAnt->setText(DinheiroMovBan(SaldoAnteriorPendentes(conta_)));
  MostrarConta();
}

void TmovBan::Estornar() {
  const int linha = gPendentes->currentRow();
  if (linha < 0 || !gPendentes->item(linha, 0)) return;
  if (ExibirMensagem(QStringLiteral("Estornar Lançamento"), QStringLiteral("Continuar?"), 2, 2) != 1) return;
  EstornoLancamento e;
  try {
    e = EstornarLancamento(gPendentes->item(linha, 0)->data(Qt::UserRole).toInt());
  } catch (const std::exception& falha) {
    // Rolled back already: the server's refusal (a wait on another
    // workstation given up, a lost connection) is told, nothing changed.
    ExibirMensagem(QStringLiteral("Lançamento não estornado"), TextoDaFalha(falha), 1, 1);
    RecarregarPendentes();
    return;
  }
  if (e.resultado == ResultadoEstorno::RecebimentoDinheiro)
    ExibirMensagem(QStringLiteral("Não pode estornar lançamento"),
                   QStringLiteral("Para estorno de recebimentos favor abrir a tela de Receitas e estornar a parcela"), 4, 1);
  else if (e.resultado == ResultadoEstorno::ChequeDepositadoAusente)
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor reindexar"), 1, 1);
  if (e.chequeEmitidoAusente)
    ExibirMensagem(QStringLiteral("Alerta"),
                   QStringLiteral("Cheque %1 não encontrado").arg(gPendentes->item(linha, 1)->text()), 4, 1);
  RecarregarPendentes();
  if (e.resultado == ResultadoEstorno::Estornado)
    ExibirMensagem(QStringLiteral("Estornar Lançamento"), QStringLiteral("Lançamento estornado"), 4, 1);
}

void TmovBan::ConfirmarSaldo() {
  int codigo = 0;
  QString resposta;
  PerguntarValor(QStringLiteral("Confirmar saldo até:"), QStringLiteral("Data"),
                 PropostaConfirmarSaldo(Relogio::Hoje()).toString(QStringLiteral("dd/MM/yyyy")), 1, codigo, resposta);
  const QDate ate = QDate::fromString(resposta.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (codigo != 1 || !ate.isValid()) return;
  ConfirmarSaldoAte(conta_, ate);
  RecarregarPendentes();
  FecharPendentes();
  ExibirMensagem(QStringLiteral("Confirma Saldo"), QStringLiteral("Saldo confirmado até ") + resposta.trimmed(), 4, 1);
}

void TmovBan::EstornarSaldo() {
  int codigo = 0;
  QString resposta;
  PerguntarValor(QStringLiteral("Estornar saldo a partir de:"), QStringLiteral("Data"),
                 Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")), 1, codigo, resposta);
  const QDate desde = QDate::fromString(resposta.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (codigo != 1 || !desde.isValid()) return;
  EstornarSaldoDesde(conta_, desde);
  RecarregarPendentes();
  FecharPendentes();
  ExibirMensagem(QStringLiteral("Estorna Saldo"), QStringLiteral("Lançamentos pendentes a partir de ") + resposta.trimmed(),
                 4, 1);
}

void TmovBan::AbrirRelatorio() {
  if (!FormularioRegistrado(QStringLiteral("TRelCc"))) return;
  std::unique_ptr<TForm> relatorio(CriarFormulario(QStringLiteral("TRelCc")));
  if (!relatorio) return;
  if (auto* campo = relatorio->findChild<QLineEdit*>(QStringLiteral("eCodCc"))) campo->setText(QString::number(conta_));
  relatorio->ShowModal();
}

void TmovBan::LimparEntrada() {
  if (!LivCai) {
    eDat->setFocus();
    edDocumento->clear();
    edTipo->clear();
    eVlr->clear();
  }
  lTipNom->hide();
  lDebCre->hide();
}
